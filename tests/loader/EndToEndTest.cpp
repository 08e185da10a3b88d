// The loader against the boot-loader simulator program on a pseudo-terminal,
// through the real serial port and the real pacer (pauses shortened).
#include <gtest/gtest.h>

#include <QProcess>

#include "LoaderTestSupport.h"
#include "loader/ui/ISPMain.h"
#include "platform/core/SerialPort.h"
#include "platform/qt/QtPacer.h"
#include "support/qt/ScriptedUi.h"

namespace {

// One isp-sim process; its terminal is the loader's port 2, ports 1, 3 and 4 do not exist.
struct SimProcess {
    QProcess process;
    std::string slavePath;

    explicit SimProcess(const QStringList& args) {
        process.start(ISP_SIM_PATH, args);
        if (process.waitForStarted(5000) && process.waitForReadyRead(5000))
            slavePath = QString::fromUtf8(process.readLine()).trimmed().toStdString();
    }
    ~SimProcess() {
        process.terminate();
        if (!process.waitForFinished(5000))
            process.kill();
    }
    std::map<int, std::string> ports() const {
        return {{1, "/nonexistent/port1"},
                {2, slavePath},
                {3, "/nonexistent/port3"},
                {4, "/nonexistent/port4"}};
    }
};

// The real pacer with the captions' long pauses cut short. The 50 ms pause of an
// exchange stays, and on a busy machine it is stretched until the simulator (another
// process, which may not be scheduled in time) has answered: a ping is one read after
// the pause, and the test is about the protocol, not about the scheduler.
struct QuickPacer : platform::Pacer {
    static constexpr int kGraceMs = 1000;
    platform::QtPacer real;
    const platform::PortCtl& port;
    explicit QuickPacer(const platform::PortCtl& p) : port(p) {}
    void sleep(int ms) override {
        if (ms > loader::kExchangePauseMs) {
            real.sleep(ms / 50);
            return;
        }
        real.sleep(ms);
        if (port.pollHandle() >= 0)
            real.waitReadable(port.pollHandle(), kGraceMs);
    }
    void pump() override { real.pump(); }
    bool waitReadable(int handle, int maxMs) override { return real.waitReadable(handle, maxMs); }
    long long nowMs() const override { return real.nowMs(); }
    int after(int ms, std::function<void()> fn) override { return real.after(ms, std::move(fn)); }
    void cancel(int id) override { real.cancel(id); }
};

struct EndToEnd : ::testing::Test {
    loader_test::TempDir dir;
    std::string log = (dir.path / "accepted.log").string();

    // Runs the wizard from page 1 to the end of a programming run.
    void program(SimProcess& sim, const std::string& hexPath,
                 const std::function<void(loader::ISPMain&)>& run) {
        ASSERT_FALSE(sim.slavePath.empty());
        platform::SerialPort port(sim.ports());
        QuickPacer pacer(port);
        testing_support::ScriptedUi ui;
        loader::ISPMain w(port, pacer, ui);
        w.endProgram = [] {};
        loader::Main(w);
        w.Next_1_Click();
        w.cmdPortTest_Click();
        ASSERT_EQ(w.lblResults->text(), " Port 2 Ready.  Click NEXT to continue.");
        ui.openFiles.push_back(hexPath);
        w.Next_2_Click();
        ASSERT_TRUE(w.PicProgram->isVisible());
        run(w);
    }

    std::vector<std::string> logged() const { return loader_test::crlfLines(log); }
};

std::vector<std::string> fixedRecords() {
    return {loader::kCalibrationRecord, loader::kCalibrationRecord, loader::kEraseRecords[0],
            loader::kEraseRecords[1],   loader::kEraseRecords[2],   loader::kCalibrationRecord};
}

}  // namespace

TEST_F(EndToEnd, ProgramsAnObjcopyFileLineByLine) {
    SimProcess sim({"--log", QString::fromStdString(log)});
    const auto hex = loader_test::dataPath("firmware.hex").string();
    program(sim, hex, [](loader::ISPMain& w) {
        w.Command1_Click();
        EXPECT_EQ(w.Frame2->title(), "Update Complete");
        EXPECT_EQ(w.cmdExit->text(), "Finish");
    });
    auto expected = fixedRecords();
    for (const auto& line : loader_test::crlfLines(hex))
        expected.push_back(line);
    EXPECT_EQ(logged(), expected);
}

TEST_F(EndToEnd, EmptyLineInTheMiddleStopsTheLinesThere) {
    SimProcess sim({"--log", QString::fromStdString(log)});
    const auto lines = loader_test::crlfLines(loader_test::dataPath("firmware.hex"));
    ASSERT_GT(lines.size(), 10u);
    std::string text;
    for (std::size_t k = 0; k < lines.size(); ++k)
        text += (k == 10 ? "\n" : "") + lines[k] + "\n";  // LF alone, as Linux tools write
    program(sim, dir.write("gap.hex", text), [](loader::ISPMain& w) { w.Command1_Click(); });
    auto expected = fixedRecords();
    expected.insert(expected.end(), lines.begin(), lines.begin() + 10);
    EXPECT_EQ(logged(), expected);
}

TEST_F(EndToEnd, RefusedAndUnansweredRecordsStopTheRun) {
    const auto hex = loader_test::dataPath("firmware.hex").string();
    {
        SimProcess sim({"--log", QString::fromStdString(log), "--reject", "9"});
        program(sim, hex, [](loader::ISPMain& w) {
            w.Command1_Click();
            EXPECT_EQ(w.lblPrgm->text(), "Programming Stopped: Line 3 Not Accepted");
            EXPECT_EQ(w.cmdExit->text(), "Close");
        });
        EXPECT_EQ(logged().size(), 6u + 2u);
    }
    {
        SimProcess sim({"--stop-at", "8"});
        program(sim, hex, [](loader::ISPMain& w) {
            // Long enough for a loaded machine, short of the usual bound, so the
            // run's end shows that the shorter bound was kept.
            w.link().replyTimeoutMs = 1000;
            QElapsedTimer clock;
            clock.start();
            w.Command1_Click();
            EXPECT_LT(clock.elapsed(), loader::kReplyTimeoutMs);
            EXPECT_EQ(w.lblPrgm->text(), "Programming Stopped: Line 2 Not Accepted");
            EXPECT_TRUE(w.Command1->isEnabled());
        });
    }
}
