#pragma once
#include <QDialog>
#include <array>
#include <functional>
#include <string>

#include "platform/qt/Ui.h"
#include "transfer/ControllerLink.h"

class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace transfer {

// The serial test: which of ports 1 to 4 open, and on which of them the
// controller answers the probe.
class TestSerial : public QDialog, public platform::Activatable {
    Q_OBJECT
public:
    // getHelpText gives the help text of a topic (90 for this window).
    TestSerial(ControllerLink link, std::function<std::string(int)> getHelpText,
               QWidget* parent = nullptr);

    void Form_Activate() override;
    void PortTest_Click();
    void PingTest_Click(int index);
    void cmdOK_Click();

    static constexpr int kHelpTopic = 90;
    static constexpr int kPortTestPauseMs = 500;
    static constexpr int kPingPauseMs = 200;

    QPlainTextEdit* Text1;
    QGroupBox* Frame1;
    QPushButton* PortTest;
    std::array<QLabel*, 4> lblPort;
    QGroupBox* Frame2;
    std::array<QPushButton*, 4> PingTest;
    std::array<QLabel*, 4> lblPassFail;
    QPushButton* cmdOK;

private:
    void buildControls();
    void wireControls();
    void clearResults();

    ControllerLink link_;
    std::function<std::string(int)> getHelpText_;
};

}  // namespace transfer
