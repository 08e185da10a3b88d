#pragma once
#include <QDialog>
#include <QString>
#include <array>

#include "platform/qt/Ui.h"

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

namespace context {
struct AppContext;
}

namespace editors {

// The identification message of one user macro; Tag holds the macro's index.
// OK stores the message straight into the model; OK and Cancel only hide it.
class UMacMessage : public QDialog, public platform::Activatable {
    Q_OBJECT
public:
    explicit UMacMessage(context::AppContext& ctx);

    void cmdCancel_Click();
    void cmdOK_Click();
    void Form_Activate() override;
    void Text1_Change();

    QString Tag;

    std::array<QLabel*, 2> Label1;
    QLineEdit* Text1;
    QLabel* lblLength;
    QPushButton* cmdOK;
    QPushButton* cmdCancel;
    QFrame* Line1;
    QLabel* Image1;

private:
    // The macro the Tag names; -1 when it names none.
    int macroIndex() const;
    void wire();

    context::AppContext& ctx_;
};

}  // namespace editors
