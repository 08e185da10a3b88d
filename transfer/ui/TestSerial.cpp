/*
 * Shows the serial test dialog, which runs two checks on ports 1 to 4. The port test opens each
 * port in turn, marks it PASS or FAIL, and enables that port's ping button only when the open
 * succeeds. A ping opens its one port and passes only if the probe reply is ACK. ResetPortFlag is
 * called after each attempt, and results are cleared on every activation.
 */
#include "transfer/ui/TestSerial.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/qt/WindowKit.h"

#include "transfer/LinkFrame.h"

namespace transfer {
namespace {

const QColor kPassColour(0, 0, 0);
const QColor kFailColour(255, 0, 0);

// A passing text is drawn in black and a failing one in red. Only the label's WindowText colour
// changes; the rest of its palette stays as it was.
void showResult(QLabel* label, const QString& text, bool pass) {
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, pass ? kPassColour : kFailColour);
    label->setPalette(palette);
    label->setText(text);
}

}  // namespace

TestSerial::TestSerial(ControllerLink link, std::function<std::string(int)> getHelpText,
                       QWidget* parent)
    : QDialog(parent), link_(link), getHelpText_(std::move(getHelpText)) {
    buildControls();
    wireControls();
}

void TestSerial::buildControls() {
    platform::setUpDialog(*this, "TestSerial", " Test DAD-370 Serial Port Connection");

    Text1 = new QPlainTextEdit(this);
    Text1->setReadOnly(true);
    Text1->setMinimumHeight(120);

    Frame1 = new QGroupBox(" Port Test your Computer ", this);
    PortTest = new QPushButton("Find Active Serial Ports on this Computer", Frame1);
    Frame2 = new QGroupBox(" Ping Test the DAD-370 Controller ", this);
    auto* ports = new QGridLayout(Frame1);
    auto* pings = new QGridLayout(Frame2);
    ports->addWidget(PortTest, 0, 0);
    for (int i = 0; i < 4; ++i) {
        lblPort[i] = platform::makeTextLabel(Frame1);
        lblPort[i]->setMinimumWidth(160);
        ports->addWidget(lblPort[i], i + 1, 0);
        PingTest[i] = new QPushButton(QString("Ping Test Port %1").arg(i + 1), Frame2);
        lblPassFail[i] = platform::makeTextLabel(Frame2);
        lblPassFail[i]->setMinimumWidth(110);
        pings->addWidget(PingTest[i], i, 0);
        pings->addWidget(lblPassFail[i], i, 1);
    }
    cmdOK = new QPushButton("OK", this);

    auto* tests = new QHBoxLayout;
    tests->addWidget(Frame1);
    tests->addWidget(Frame2);
    auto* top = new QVBoxLayout(this);
    top->addWidget(Text1);
    top->addLayout(tests);
    top->addWidget(cmdOK, 0, Qt::AlignRight);
}

void TestSerial::wireControls() {
    connect(PortTest, &QPushButton::clicked, this, &TestSerial::PortTest_Click);
    for (int i = 0; i < 4; ++i)
        connect(PingTest[i], &QPushButton::clicked, this, [this, i] { PingTest_Click(i); });
    connect(cmdOK, &QPushButton::clicked, this, &TestSerial::cmdOK_Click);
}

// Every ping button is disabled here, so no ping can run until a port test has found its port
// open.
void TestSerial::clearResults() {
    for (int i = 0; i < 4; ++i) {
        lblPort[i]->clear();
        lblPassFail[i]->clear();
        PingTest[i]->setEnabled(false);
    }
}

// Results from an earlier opening are cleared. The help text is filled only when a getter was
// given.
void TestSerial::Form_Activate() {
    clearResults();
    if (getHelpText_)
        Text1->setPlainText(QString::fromStdString(getHelpText_(kHelpTopic)));
}

// The pacer waits kPortTestPauseMs (500 ms) before the first port and again after each one, so the
// four results appear one by one.
void TestSerial::PortTest_Click() {
    platform::Pacer& pacer = link_.pacer();
    clearResults();
    pacer.pump();
    pacer.sleep(kPortTestPauseMs);
    for (int n = 1; n <= 4; ++n) {
        const int i = n - 1;
        if (link_.OpenSerialPort(n)) {
            showResult(lblPort[i], QString("Port #%1 Open PASS").arg(n), true);
            PingTest[i]->setEnabled(true);
        } else {
            showResult(lblPort[i], QString("Port #%1 Open FAIL").arg(n), false);
            PingTest[i]->setEnabled(false);
            // A port that fails to open cannot be pinged, and its ping column says so.
            lblPassFail[i]->setText("Inactive Port");
        }
        link_.ResetPortFlag();
        pacer.pump();
        pacer.sleep(kPortTestPauseMs);
    }
}

void TestSerial::PingTest_Click(int index) {
    platform::Pacer& pacer = link_.pacer();
    lblPassFail[index]->clear();
    link_.ResetPortFlag();
    pacer.pump();
    pacer.sleep(kPingPauseMs);
    // When the port will not open, the ping label stays blank and the port flag is reset before
    // returning.
    if (!link_.OpenSerialPort(index + 1)) {
        link_.ResetPortFlag();
        return;
    }
    const bool pass = link_.ProbePort() == kACK;
    showResult(lblPassFail[index], pass ? "PASS" : "FAIL", pass);
    link_.ResetPortFlag();
}

void TestSerial::cmdOK_Click() {
    accept();
    link_.pacer().pump();
}

}  // namespace transfer
