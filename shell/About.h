#pragma once
#include <QDialog>

#include "platform/qt/Ui.h"
#include "shell/PacedTimer.h"

class QLabel;
class QPushButton;

namespace shell {

struct AppContext;

// The editor's version: shown in the About box and stored with the settings.
inline constexpr const char* kEditorVersion = "1.07.06";

// The About box of the Help menu; during start-up, without its OK button, the
// splash screen, whose timer tells the start procedure that 2,000 ms have passed.
class About : public QDialog, public platform::Activatable {
    Q_OBJECT
public:
    explicit About(AppContext& ctx);

    void Form_Activate() override;
    void cmdOK_Click();
    void Timer1_Timer();

    QLabel* lblTitle;
    QLabel* lblVersion;
    QPushButton* cmdOK;
    PacedTimer Timer1;

private:
    AppContext& ctx_;
};

}  // namespace shell
