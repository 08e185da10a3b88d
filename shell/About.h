#pragma once
#include <QDialog>

#include "platform/core/PacedTimer.h"
#include "platform/qt/Ui.h"

class QLabel;
class QPushButton;

namespace context {
struct AppContext;
}

namespace shell {

// The editor's version: shown in the About box and stored with the settings.
inline constexpr const char* kEditorVersion = "1.07.06";

// The About box of the Help menu; during start-up, without its OK button, the
// splash screen, whose timer tells the start procedure that 2,000 ms have passed.
class About : public QDialog, public platform::Activatable {
    Q_OBJECT
public:
    explicit About(context::AppContext& ctx);

    void Form_Activate() override;
    void cmdOK_Click();
    void Timer1_Timer();

    QLabel* lblTitle;
    QLabel* lblVersion;
    QPushButton* cmdOK;
    platform::PacedTimer Timer1;

private:
    context::AppContext& ctx_;
};

}  // namespace shell
