#pragma once
#include <QDialog>

#include "platform/qt/Ui.h"

class QCheckBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace context {
struct AppContext;
}

namespace shell {

// The start-up tip; its check box decides whether it shows at the next start.
class frmTip : public QDialog, public platform::Activatable {
    Q_OBJECT
public:
    explicit frmTip(context::AppContext& ctx);

    void Form_Activate() override;
    void cmdOK_Click();

    QLabel* lblHeading;
    QPlainTextEdit* Text1;
    QCheckBox* chkTip;
    QPushButton* cmdOK;

private:
    context::AppContext& ctx_;
};

}  // namespace shell
