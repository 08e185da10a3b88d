/*
 * Tests the serial test window directly, calling its handlers rather than clicking, over the
 * fixture's scripted port and recording pacer. The window's help callback records each requested
 * topic and returns fixed text, so a test can see when activation fetches help. A port test tries
 * the four ports and enables a probe button only for a port that opens. A probe then writes to one
 * port and judges its answer after fixed pauses, showing the result as text and as a black or red
 * label colour.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

#include "TransferFixture.h"
#include "support/qt/ScriptedUi.h"
#include "transfer/ui/TestSerial.h"

namespace transfer_tests {
namespace {

using transfer::TestSerial;

const QColor kBlack(0, 0, 0);
const QColor kRed(255, 0, 0);

QColor colourOf(const QLabel* label) {
    return label->palette().color(QPalette::WindowText);
}

class SerialTest : public TransferFixture {
protected:
    SerialTest()
        : window(link, [this](int topic) {
              topics.push_back(topic);
              return std::string("help text");
          }) {}

    TestSerial window;
    std::vector<int> topics;
};

// The first activation, a port test and a probe fill in the labels. The second activation must
// clear all four rows and disable every probe, and each activation asks for topic 90.
TEST_F(SerialTest, ActivationClearsEveryResultAndDisablesTheProbes) {
    port.opens = [](int n) { return n == 1; };
    window.Form_Activate();
    window.PortTest_Click();
    window.PingTest_Click(0);
    window.Form_Activate();
    for (int i = 0; i < 4; ++i) {
        EXPECT_TRUE(window.lblPort[i]->text().isEmpty());
        EXPECT_TRUE(window.lblPassFail[i]->text().isEmpty());
        EXPECT_FALSE(window.PingTest[i]->isEnabled());
    }
    EXPECT_EQ(window.Text1->toPlainText(), "help text");
    EXPECT_EQ(topics, (std::vector<int>{90, 90}));
    EXPECT_EQ(window.windowTitle(), " Test DAD-370 Serial Port Connection");
}

TEST_F(SerialTest, PortTestShowsWhichPortsOpen) {
    port.opens = [](int n) { return n == 1; };
    window.Form_Activate();
    window.PortTest_Click();
    EXPECT_EQ(window.lblPort[0]->text(), "Port #1 Open PASS");
    EXPECT_EQ(colourOf(window.lblPort[0]), kBlack);
    EXPECT_TRUE(window.PingTest[0]->isEnabled());
    EXPECT_TRUE(window.lblPassFail[0]->text().isEmpty());
    for (int i = 1; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(window.lblPort[i]->text(), QString("Port #%1 Open FAIL").arg(i + 1));
        EXPECT_EQ(colourOf(window.lblPort[i]), kRed);
        EXPECT_FALSE(window.PingTest[i]->isEnabled());
        EXPECT_EQ(window.lblPassFail[i]->text(), "Inactive Port");
    }
    // Five 500 ms pauses are recorded for the port test over four ports, and the port test writes
    // no byte.
    EXPECT_EQ(pacer.sleeps, (std::vector<int>{500, 500, 500, 500, 500}));
    EXPECT_TRUE(port.written.empty()) << "the port test sends nothing";
}

TEST_F(SerialTest, ProbeShowsPassOnlyForAnAckWithin400Ms) {
    struct Case {
        const char* name;
        int answer;  // -1: none
        int afterMs;
        const char* text;
        QColor colour;
    } cases[] = {{"ACK", 6, 100, "PASS", kBlack},
                 {"late ACK", 6, 450, "FAIL", kRed},
                 {"other byte", 0x15, 100, "FAIL", kRed},
                 {"silence", -1, 0, "FAIL", kRed}};
    // Each case answers the probe byte 0x5A with a chosen byte after a delay. A 6 after 100 ms
    // passes; a 6 after 450 ms, a 0x15 after 100 ms, or no answer fails. The pauses are 200 then
    // 400 ms in every case. Index 2 probes port 3, because rows count from zero and ports from
    // one.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        port.onWrite = [&](testing_support::FakePort& p, int byte) {
            if (byte == 0x5A && c.answer >= 0)
                p.arrive(std::vector<int>{c.answer}, p.now() + c.afterMs);
        };
        pacer.sleeps.clear();
        window.PingTest_Click(2);
        EXPECT_EQ(port.number(), 3);
        EXPECT_EQ(window.lblPassFail[2]->text(), c.text);
        EXPECT_EQ(colourOf(window.lblPassFail[2]), c.colour);
        EXPECT_EQ(pacer.sleeps, (std::vector<int>{200, 400}));
        pacer.advance(1000);  // let a late answer arrive and be purged by the next probe
    }
}

// After a port test, the port stops opening. The probe then writes nothing and leaves row 1's
// result blank.
TEST_F(SerialTest, AProbeOnAPortThatNoLongerOpensShowsNothing) {
    window.PortTest_Click();
    port.opens = [](int) { return false; };
    port.written.clear();
    window.PingTest_Click(1);
    EXPECT_TRUE(window.lblPassFail[1]->text().isEmpty());
    EXPECT_TRUE(port.written.empty());
}

}  // namespace
}  // namespace transfer_tests
