/*
 * Tests the boot-loader link through LinkFixture, whose FakePort and virtual pacer count every
 * wait in simulated milliseconds, so timings can be checked exactly. port.arrive queues bytes for
 * a given time, replyWith primes the device's answer, and port.calls records the order of port
 * operations. The cases pin the rule that accepts a record reply, the purge-then-write-then-read
 * order of an exchange, the reply bound, the single-read ping, the numbered fixed records and the
 * port scan.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "LoaderTestSupport.h"
#include "loader/BootLink.h"

using testing_support::FakePort;

namespace {

using loader_test::LinkFixture;

const std::string kRecord = ":10010000214601360121470136007EFE09D2190140";

}  // namespace

// ReplyAccepts needs the reply to begin with the record exactly as sent, letter case included, and
// a '.' from the echo's last character on. Case two shows the dot may even follow a CR LF, because
// stopping at the line feed is left to the reading in SendHexLine, as the next test shows.
TEST(ReplyRule, EchoThenDot) {
    const struct {
        std::string reply;
        bool accepted;
    } cases[] = {
        {kRecord + ".\n", true},
        {kRecord + "\r\n.\n", true},
        {kRecord + "\n", false},
        {":10010000214601360121470136007EFE09D2190141.\n", false},
        {":10010000214601360121470136007efe09d2190140.\n", false},
        {"." + kRecord + "\n", false},
        {kRecord.substr(0, 10) + ".\n", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(loader::ReplyAccepts(kRecord, c.reply), c.accepted) << c.reply;
    // The "." may be the echo's own last character: position L counts.
    EXPECT_TRUE(loader::ReplyAccepts(":0A.", ":0A.\n"));
}

TEST_F(LinkFixture, RecordExchangeWritesTheTextAloneAndReadsToTheLineFeed) {
    // These bytes are already waiting when the exchange starts. Without the purge the reply would
    // begin with them and fail the echo rule.
    port.arrive("stale bytes", 0);
    replyWith(kRecord + ".\n.");
    ASSERT_TRUE(link.SendHexLine(kRecord));
    EXPECT_EQ(sent(), kRecord);
    // Only the last three calls are compared. Input is purged before the write, so nothing older
    // than the record can reach the reply.
    const std::vector<std::string> order(port.calls.end() - 3, port.calls.end());
    EXPECT_EQ(order, (std::vector<std::string>{"LinkEnable", "PurgeInput", "WriteText"}));
    // The single sleep is the 50 ms exchange pause. The rest of the wait is reading, not sleeping.
    EXPECT_EQ(pacer.sleeps, std::vector<int>{50});
    // A line feed ends the reply: what follows belongs to nobody.
    replyWith(kRecord + "\n.");
    // Reading stops at the line feed before the '.', so the dot that follows is never seen.
    EXPECT_FALSE(link.SendHexLine(kRecord));
}

TEST_F(LinkFixture, BytesThatArrivedBeforeTheRecordAreDiscarded) {
    // A correct reply sits in the buffer 1 ms before the exchange, and the purge removes it.
    // Nothing answers after the write, so the exchange fails at the reply bound.
    port.arrive(kRecord + ".\n", 0);
    pacer.advance(1);
    EXPECT_FALSE(link.SendHexLine(kRecord));
}

TEST_F(LinkFixture, ASilentOrEndlessReplyTimesOutAfterFiveSeconds) {
    const long long start = pacer.nowMs();
    EXPECT_FALSE(link.SendCalibrate());
    // Elapsed time is the 50 ms pause plus kReplyTimeoutMs, with 5 ms of slack for the read steps.
    EXPECT_GE(pacer.nowMs() - start, 50 + loader::kReplyTimeoutMs);
    EXPECT_LE(pacer.nowMs() - start, 50 + loader::kReplyTimeoutMs + 5);

    // Echo and "." but never a line feed.
    replyWith(std::string(loader::kCalibrationRecord) + ".");
    // An echo with its '.' but no line feed keeps the read going until the same bound, not longer.
    const long long second = pacer.nowMs();
    EXPECT_FALSE(link.SendCalibrate());
    EXPECT_LE(pacer.nowMs() - second, 50 + loader::kReplyTimeoutMs + 5);
}

TEST_F(LinkFixture, PingNeedsTheEchoByTheSingleRead) {
    replyWith(std::string(1, 85));
    EXPECT_TRUE(link.PingDevice());
    EXPECT_EQ(port.written, std::vector<int>{85});

    replyWith(std::string(1, 84));
    EXPECT_FALSE(link.PingDevice());

    // Late by 20 ms: the ping fails, and the late byte is purged before the next exchange.
    port.arrive(std::vector<int>{85}, pacer.nowMs() + 70);
    EXPECT_FALSE(link.PingDevice());
    // Advancing 30 ms puts the late byte in the buffer before the calibration exchange. That
    // exchange succeeds only because its purge drops the byte.
    pacer.advance(30);
    replyWith(std::string(loader::kCalibrationRecord) + ".\n");
    EXPECT_TRUE(link.SendCalibrate());
}

TEST_F(LinkFixture, FixedRecordsAreWellFormedAndSentByNumber) {
    for (int n = 1; n <= 6; ++n) {
        // Erase numbers 1 to 6 select kEraseRecords[n - 1].
        const std::string record = loader::kEraseRecords[n - 1];
        EXPECT_TRUE(ispsim::RecordChecksumOk(record)) << record;
        replyWith(record + ".\n");
        EXPECT_TRUE(link.SendEraseCommand(n));
        EXPECT_EQ(sent(), record);
    }
    EXPECT_TRUE(ispsim::RecordChecksumOk(loader::kCalibrationRecord));
    // Numbers outside 1 to 6 fail without writing anything, so sent() stays empty.
    EXPECT_FALSE(link.SendEraseCommand(0));
    EXPECT_FALSE(link.SendEraseCommand(7));
    EXPECT_EQ(sent(), "");
}

TEST_F(LinkFixture, ScanFindsPortOneInAboutThreeSeconds) {
    loader_test::SimulatedDevice device(port);
    EXPECT_EQ(link.ScanPorts(), 1);
    EXPECT_EQ(scan.results,
              (std::vector<std::string>{"Query to Port 1", "Port 1 Active.  Ping Test Started",
                                        "Port 1 Ping Test Passed"}));
    // Exact virtual time, so any change to the scan's waits or the 50 ms exchange pause shows
    // here.
    EXPECT_EQ(pacer.nowMs(), 3050);
    // Port 1 is opened twice, and the scan leaves it open at 38400 baud and parity 0.
    EXPECT_EQ(port.openedNumbers, (std::vector<int>{1, 1}));
    EXPECT_TRUE(port.isOpen());
    EXPECT_GT(link.PortHandle(), 0);
    EXPECT_EQ(port.baud(), 38400);
    EXPECT_EQ(port.parity(), 0);
}

TEST_F(LinkFixture, ScanWithNoPortEndsClosedAfterEightSeconds) {
    port.opens = [](int) { return false; };
    EXPECT_EQ(link.ScanPorts(), -1);
    std::vector<std::string> expected;
    for (int n = 1; n <= 4; ++n) {
        expected.push_back("Query to Port " + std::to_string(n));
        expected.push_back("Query to Port " + std::to_string(n) + "   Port Not Active");
    }
    EXPECT_EQ(scan.results, expected);
    // Four ports with nothing open take 8000 ms, 2000 ms each, and the port ends closed.
    EXPECT_EQ(pacer.nowMs(), 8000);
    EXPECT_FALSE(port.isOpen());
}

TEST_F(LinkFixture, ScanMovesOnFromAPortThatDoesNotEcho) {
    loader_test::SimulatedDevice device(port);
    auto answer = port.onWrite;
    // Only port 2 answers, so port 1 opens but fails its ping.
    port.onWrite = [&](FakePort& p, int byte) {
        if (p.number() == 2)
            answer(p, byte);
    };
    EXPECT_EQ(link.ScanPorts(), 2);
    EXPECT_EQ(scan.results[2], "Port 1 Ping Test Failed");
    EXPECT_EQ(port.openedNumbers, (std::vector<int>{1, 1, 2}));
    // Port 1 was closed before port 2 was opened.
    const auto open2 = std::find(port.calls.begin(), port.calls.end(), "Open 2");
    // A "Close" must come before "Open 2" in the call log.
    EXPECT_NE(std::find(port.calls.begin(), open2, "Close"), open2);
}
