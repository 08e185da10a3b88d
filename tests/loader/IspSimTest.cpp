/*
 * Tests IspSimulator by feeding it text one byte at a time and comparing what it answers: a ping
 * byte echoed back, silence for other text, and each record echoed with ".\n" when it is accepted
 * or "?\n" when it is refused. onAccepted logs only the accepted records, lower-case ones
 * included.
 */
#include <gtest/gtest.h>

#include "isp-sim/IspSimulator.h"

namespace {

// Joins the simulator's answer to each byte, so a record's reply appears only after its last
// character.
std::string feedAll(ispsim::IspSimulator& sim, const std::string& text) {
    std::string out;
    for (unsigned char c : text)
        out += sim.feed(c);
    return out;
}

}  // namespace

TEST(IspSimulator, AnswersPingsAndRecords) {
    ispsim::IspSimulator sim;
    std::vector<std::string> log;
    sim.onAccepted = [&](const std::string& r) { log.push_back(r); };
    const struct {
        std::string in, out;
    } cases[] = {
        {"U", "U"},
        {"noise\r\n", ""},
        {":00000001FF", ":00000001FF.\n"},
        {":10010000214601360121470136007EFE09D2190140",
         ":10010000214601360121470136007EFE09D2190140.\n"},
        {":00000001FE", ":00000001FE?\n"},
        {":0g", ":0g?\n"},
        {":0200000301c03a", ":0200000301c03a.\n"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(feedAll(sim, c.in), c.out) << c.in;
    EXPECT_EQ(
        log, (std::vector<std::string>{":00000001FF", ":10010000214601360121470136007EFE09D2190140",
                                       ":0200000301c03a"}));
}

// Record 2 is refused, and from record 3 on the simulator answers nothing, pings included.
// records() still counts the silent third record.
TEST(IspSimulator, RejectsRecordNAndFallsSilent) {
    ispsim::IspSimulator sim({.rejectRecord = 2, .stopAt = 3});
    EXPECT_EQ(feedAll(sim, ":00000001FF"), ":00000001FF.\n");
    EXPECT_EQ(feedAll(sim, ":00000001FF"), ":00000001FF?\n");
    EXPECT_EQ(feedAll(sim, ":00000001FF"), "");
    EXPECT_EQ(feedAll(sim, "U"), "");
    EXPECT_EQ(sim.records(), 3);
}
