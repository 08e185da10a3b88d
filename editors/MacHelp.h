#pragma once
#include <QDialog>
#include <QString>

#include "context/QtItemList.h"
#include "platform/qt/Ui.h"

class QComboBox;
class QFrame;
class QPlainTextEdit;
class QPushButton;

namespace context {
struct AppContext;
}

namespace editors {

// The help of the macro editors with the list of all macro commands. The opener
// sets the caption and Tag ("Event" or "User"). Start-up fills Combo1 once for
// the whole run, so the window is only ever hidden, never destroyed: by OK and
// by closing it through its frame alike.
class MacHelp : public QDialog, public platform::Activatable {
    Q_OBJECT
public:
    explicit MacHelp(context::AppContext& ctx);

    void LoadEHelp();
    void LoadUHelp();
    void cmdOK_Click();
    void Form_Activate() override;

    QString Tag;

    QFrame* Picture1;
    QPlainTextEdit* Text1;
    QComboBox* Combo1;
    QPushButton* cmdOK;

    // What start-up fills the command list through.
    context::ComboItemList Combo1List;

private:
    void wire();
};

}  // namespace editors
