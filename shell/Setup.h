#pragma once
#include <QDialog>
#include <array>

#include "platform/qt/Ui.h"

class QCheckBox;
class QFrame;
class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace context {
struct AppContext;
}

namespace shell {

// Setup: the two start-up switches (stored at exit, used at the next start)
// and the loading of the factory configuration in place of a file.
class Setup : public QDialog, public platform::Activatable {
    Q_OBJECT
public:
    explicit Setup(context::AppContext& ctx);

    // Public methods.
    void GetSettings();
    void StartTips();

    // Event handlers.
    void Form_Activate() override;
    void cmdExit_Click();
    void cmdDefaults_Click();

    static constexpr int kHelpTopic = 1;

    QGroupBox* SSFrame1;
    QGroupBox* Frame1;
    QPushButton* cmdDefaults;
    QFrame* Picture1;
    QPlainTextEdit* Text1;
    QGroupBox* SSFrame4;
    std::array<QCheckBox*, 2> chkTips;  // 0 start-up tips, 1 toolbar button help
    QPushButton* cmdExit;
    QLabel* Image1;

private:
    void build();
    void wire();

    context::AppContext& ctx_;
};

}  // namespace shell
