/*
 * Tests that loader::Programmer erases and then programs a device through a BootLink. The device
 * is a boot-loader simulator answering on a scripted port, and time runs on a virtual clock.
 * RecordingDisplay turns every display call into a log entry, kept in call order.
 * ProgrammerFixture builds the programmer over the LinkFixture's link and pacer, and can silence
 * one chosen ping. The tests compare three things against exact expected sequences: the records
 * the simulator accepted, the display log, and the pacer's recorded sleeps.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "LoaderTestSupport.h"
#include "loader/Programmer.h"

using loader::RunEnd;
using testing_support::FakePort;

namespace {

// Everything a run shows, in order, plus the erase phase's figures on their own.
struct RecordingDisplay : loader::ProgramDisplay {
    // Every display call as text, in call order, so a test can compare a run's whole sequence at
    // once; prgm keeps the captions alone.
    std::vector<std::string> log;
    std::vector<std::string> prgm;
    std::vector<int> barValues;
    // -1 means setBarRange was never called since the recorder was last reset.
    int barMin = -1, barMax = -1;
    bool prgmShown = false, barShown = false;

    void setPrgmCaption(const std::string& text) override {
        prgm.push_back(text);
        log.push_back("caption " + text);
    }
    void showPrgmCaption() override {
        prgmShown = true;
        log.push_back("caption shown");
    }
    void setBarRange(int minimum, int maximum) override {
        barMin = minimum;
        barMax = maximum;
        log.push_back("range " + std::to_string(minimum) + "-" + std::to_string(maximum));
    }
    void setBarValue(int value) override {
        barValues.push_back(value);
        log.push_back("value " + std::to_string(value));
    }
    void setBarVisible(bool visible) override {
        // OR-ed, so a later hide does not clear it; the flag records whether the bar was ever
        // shown.
        barShown |= visible;
        log.push_back(visible ? "bar shown" : "bar hidden");
    }
    void setBusy(bool busy) override { log.push_back(busy ? "busy on" : "busy off"); }
    void showCompletion() override { log.push_back("completion"); }

    // Lets a test check whether an entry occurred at all, wherever it falls in the log.
    bool logged(const std::string& entry) const {
        return std::find(log.begin(), log.end(), entry) != log.end();
    }
};

struct ProgrammerFixture : loader_test::LinkFixture {
    RecordingDisplay display;
    // Declared after the base's link and pacer, which are built first, so the programmer gets live
    // references to them.
    loader::Programmer programmer{link, pacer, display};

    // Leaves the n-th ping byte (counted from 1) unanswered.
    void silencePing(int n) {
        // Wraps whatever handler is installed now, so it must be called after the SimulatedDevice
        // is built; building that device replaces port.onWrite. The dropped byte never reaches the
        // simulator, so no reply is queued for it.
        port.onWrite = [answer = port.onWrite, n, pings = 0](FakePort& p, int byte) mutable {
            // The counter only advances on ping bytes, because of short-circuiting; for n = 2 the
            // first ping is answered and the second is dropped.
            if (byte == loader::kPingByte && ++pings == n)
                return;
            answer(p, byte);
        };
    }
};

// Fills slots from 0 in order and leaves the rest default; lines.size() must not exceed the number
// of slots in HexLines.
loader::HexTable tableOf(const std::vector<std::string>& lines) {
    loader::HexTable table;
    std::copy(lines.begin(), lines.end(), table.HexLines.begin());
    table.HexLineCount = static_cast<std::int16_t>(lines.size());
    return table;
}

// What the device takes in a whole run: calibration, the erase phase, calibration, the lines.
std::vector<std::string> runRecords(const std::vector<std::string>& lines) {
    // Six fixed records come before the lines: the run's own calibration, then the erase phase's
    // calibration and three blocks, then the calibration before programming. Tests rely on this
    // count, as in 6 + c.sent below.
    std::vector<std::string> records = {loader::kCalibrationRecord, loader::kCalibrationRecord,
                                        loader::kEraseRecords[0],   loader::kEraseRecords[1],
                                        loader::kEraseRecords[2],   loader::kCalibrationRecord};
    records.insert(records.end(), lines.begin(), lines.end());
    return records;
}

const std::vector<std::string>& firmwareLines() {
    // Static, so the file is read once per process and shared by every test; the folder comes from
    // DAD370_TEST_DATA, or the working directory if it is unset.
    static const auto lines = loader_test::crlfLines(loader_test::dataPath("firmware.hex"));
    return lines;
}

}  // namespace

TEST_F(ProgrammerFixture, RunErasesThenSendsEveryLineWithItsPausesAndProgress) {
    loader_test::SimulatedDevice device(port);
    const auto& lines = firmwareLines();
    // The expected log and sleeps below are built for exactly 40 lines.
    ASSERT_EQ(lines.size(), 40u);
    const loader::RunResult result = programmer.ProgramDevice(tableOf(lines));
    EXPECT_EQ(result.end, RunEnd::Complete);
    EXPECT_FALSE(programmer.running());
    EXPECT_EQ(device.accepted, runRecords(lines));

    // The erase bar runs 0 to 100 with one figure per block: 33, 66, 100. The programming bar's
    // range then becomes 0 to the line count.
    std::vector<std::string> expected = {"busy on",
                                         "range 0-100",
                                         "caption shown",
                                         "value 0",
                                         "caption Device calibrating for programming",
                                         "bar shown",
                                         "caption Block #1 Erase in Process",
                                         "value 33",
                                         "caption Block #2 Erase in Process",
                                         "value 66",
                                         "caption Block #3 Erase in Process",
                                         "value 100",
                                         "bar hidden",
                                         "caption All Blocks Erased",
                                         "range 0-40",
                                         "value 0",
                                         "caption Programming Device",
                                         "bar shown"};
    // The bar shows the index of the line just sent, so it ends one short of its maximum.
    for (int k = 0; k < 40; ++k)
        expected.push_back("value " + std::to_string(k));
    // Completion is shown before busy is cleared.
    expected.insert(expected.end(), {"completion", "busy off"});
    EXPECT_EQ(display.log, expected);

    // ping, calibration | erase phase | the pause after it, ping, calibration | the lines
    std::vector<int> sleeps = {50, 50, 50, 50, 2000, 50, 800, 800, 50, 800, 50, 800, 2000, 50, 50};
    // One 50 ms sleep per line sent.
    sleeps.insert(sleeps.end(), 40, 50);
    EXPECT_EQ(pacer.sleeps, sleeps);
}

TEST_F(ProgrammerFixture, EraseSendsCalibrationThenThreeBlocks) {
    loader_test::SimulatedDevice device(port);
    // The erase phase can be run on its own, without a full run around it.
    ASSERT_TRUE(programmer.EraseBlocks());
    EXPECT_EQ(device.accepted,
              (std::vector<std::string>{loader::kCalibrationRecord, loader::kEraseRecords[0],
                                        loader::kEraseRecords[1], loader::kEraseRecords[2]}));
    EXPECT_EQ(display.prgm, (std::vector<std::string>{
                                "Device calibrating for programming", "Block #1 Erase in Process",
                                "Block #2 Erase in Process", "Block #3 Erase in Process"}));
    EXPECT_EQ(display.barValues, (std::vector<int>{0, 33, 66, 100}));
    EXPECT_EQ(display.barMax, 100);
    EXPECT_TRUE(display.prgmShown && display.barShown);
    // The same ten sleeps that form the middle of a full run.
    EXPECT_EQ(pacer.sleeps, (std::vector<int>{50, 50, 2000, 50, 800, 800, 50, 800, 50, 800}));
}

TEST_F(ProgrammerFixture, EraseStopsBeforeAnyEraseRecordWhenPingOrCalibrationFails) {
    // No simulator is attached, so the ping goes unanswered.
    EXPECT_FALSE(programmer.EraseBlocks());  // nobody answers the ping
    // Only the ping went out; the calibration is never sent after a failed ping.
    EXPECT_EQ(sent(), std::string(1, 85));

    // The fresh simulator refuses its first record, the calibration.
    loader_test::SimulatedDevice device(port, {.rejectRecord = 1});
    EXPECT_FALSE(programmer.EraseBlocks());
    EXPECT_EQ(sent(), std::string(1, 85) + loader::kCalibrationRecord);
    // The erase captions only start once the calibration is accepted.
    EXPECT_TRUE(display.prgm.empty());
}

TEST_F(ProgrammerFixture, EraseStopsAtARefusedBlock) {
    // Record 3 is block 2: the calibration and block 1 are accepted first.
    loader_test::SimulatedDevice device(port, {.rejectRecord = 3});
    EXPECT_FALSE(programmer.EraseBlocks());
    ASSERT_FALSE(display.prgm.empty());
    EXPECT_EQ(display.prgm.back(), "Block #2 Erase in Process");
    // The bar still shows block 1's figure, since it only advances after a block is accepted.
    EXPECT_EQ(display.barValues.back(), 33);
}

// Records are counted as the device receives them: 1 calibration, 2 to 5 the erase
// phase, 6 calibration, 7 on the lines of the file.
TEST_F(ProgrammerFixture, EveryFailedStepEndsTheRunWhereItStood) {
    const struct {
        const char* step;
        ispsim::Options device;
        int silentPing;
        RunEnd end;
        int line;
        std::size_t accepted;
        int barValue;  // the bar's last value, -1 for none
        bool busyShown;
        std::string caption;  // the status line left standing, "" for none
    } cases[] = {
        // clang-format off
        {"first ping",        {},                   1, RunEnd::DeviceNotReady,  0,  0, -1, false, ""},
        {"first calibration", {.rejectRecord = 1},  0, RunEnd::DeviceNotReady,  0,  0, -1, false, ""},
        {"erase ping",        {},                   2, RunEnd::EraseFailed,     0,  1, -1, true,  ""},
        {"erase calibration", {.rejectRecord = 2},  0, RunEnd::EraseFailed,     0,  1,  0, true,  ""},
        {"block 1",           {.rejectRecord = 3},  0, RunEnd::EraseFailed,     0,  2,  0, true,
         "Block #1 Erase in Process"},
        {"block 3",           {.rejectRecord = 5},  0, RunEnd::EraseFailed,     0,  4, 66, true,
         "Block #3 Erase in Process"},
        {"ping after erase",  {},                   3, RunEnd::LinesNotStarted, 0,  5,  0, true,
         "All Blocks Erased"},
        {"calibration after erase", {.rejectRecord = 6}, 0, RunEnd::LinesNotStarted, 0, 5, 0, true,
         "Programming Device"},
        {"line 1",            {.rejectRecord = 7},  0, RunEnd::LineRefused,     1,  6,  0, true,
         "Programming Stopped: Line 1 Not Accepted"},
        {"line 5",            {.rejectRecord = 11}, 0, RunEnd::LineRefused,     5, 10,  3, true,
         "Programming Stopped: Line 5 Not Accepted"},
        // Silence counts as refusal once the link's reply time-out has passed.
        {"silent from line 3", {.stopAt = 9},       0, RunEnd::LineRefused,     3,  8,  1, true,
         "Programming Stopped: Line 3 Not Accepted"},
        // clang-format on
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.step);
        // Resets the recorder in place; the programmer keeps its reference to this same object.
        display = {};
        // A new simulator per case replaces port.onWrite, so a silenced ping from an earlier case
        // does not carry over.
        loader_test::SimulatedDevice device(port, c.device);
        if (c.silentPing > 0)
            silencePing(c.silentPing);
        const loader::RunResult result = programmer.ProgramDevice(tableOf(firmwareLines()));
        EXPECT_EQ(result.end, c.end);
        EXPECT_EQ(result.line, c.line);
        EXPECT_EQ(device.accepted.size(), c.accepted);
        EXPECT_EQ(display.prgm.empty() ? "" : display.prgm.back(), c.caption);
        EXPECT_EQ(display.barValues.empty() ? -1 : display.barValues.back(), c.barValue);
        EXPECT_EQ(display.logged("busy on"), c.busyShown);
        // Busy is cleared on every exit, even where it was never set, as in the first two cases.
        EXPECT_EQ(display.log.back(), "busy off");
        EXPECT_FALSE(display.logged("completion"));
        EXPECT_FALSE(programmer.running());
    }
}

TEST_F(ProgrammerFixture, LinesGoUpToTheFirstEmptySlotOrTheTableEnd) {
    // The test expects kHexSlots to be 10001, matching the "full table" row.
    const std::vector<std::string> fullTable(loader::kHexSlots, ":00000001FF");
    const struct {
        const char* table;
        std::vector<std::string> lines;
        std::size_t sent;
        // In the middle-gap case, sending stops at the empty slot after 2 lines, yet the range is
        // the line count, 4, and the bar ends on index 1.
        int barMax, lastValue;
    } cases[] = {
        {"empty file", {}, 0, 0, 0},
        {"empty line in the middle", {":00000001FF", ":0100000001FE", "", ":00000001FF"}, 2, 4, 1},
        {"full table", fullTable, 10001, 10001, 10000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.table);
        display = {};
        loader_test::SimulatedDevice device(port);
        EXPECT_EQ(programmer.ProgramDevice(tableOf(c.lines)).end, RunEnd::Complete);
        // Six fixed records, from runRecords, come before the lines.
        EXPECT_EQ(device.accepted.size(), 6 + c.sent);
        EXPECT_EQ(display.barMax, c.barMax);
        EXPECT_EQ(display.barValues.back(), c.lastValue);
        EXPECT_TRUE(display.logged("completion"));
    }
}

TEST_F(ProgrammerFixture, ARunCalledDuringARunIsRefusedAndALaterRunGoesAhead) {
    // Record 3 is block 1, so the outer run ends with EraseFailed after two calibrations.
    loader_test::SimulatedDevice device(port, {.rejectRecord = 3});
    const loader::HexTable table = tableOf(firmwareLines());
    std::vector<RunEnd> nested;
    bool clicked = false;
    // The pacer calls this while a run waits, standing in for a click on Update during the run; it
    // fires once.
    pacer.onPump = [&] {
        if (!clicked) {
            clicked = true;
            nested.push_back(programmer.ProgramDevice(table).end);
        }
    };
    EXPECT_EQ(programmer.ProgramDevice(table).end, RunEnd::EraseFailed);
    // Stops the callback, so later waits no longer run the lambda.
    pacer.onPump = nullptr;
    EXPECT_EQ(nested, std::vector<RunEnd>{RunEnd::AlreadyRunning});
    // The refused call sent nothing: the device saw one run's records only.
    EXPECT_EQ(device.accepted,
              (std::vector<std::string>{loader::kCalibrationRecord, loader::kCalibrationRecord}));

    // After a failed run the Update button may be used again.
    device.accepted.clear();
    // The same simulator now accepts every record: its refusal was for the third record it
    // received overall.
    EXPECT_EQ(programmer.ProgramDevice(table).end, RunEnd::Complete);
    EXPECT_EQ(device.accepted, runRecords(firmwareLines()));
}
