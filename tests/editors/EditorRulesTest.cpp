/*
 * Table-driven checks of three editor rule sets. Zone text reduces to eight '0'/'1' flags. A
 * stored forced-key value maps to a position. Code and timer selections map to headings, with
 * empty text outside their ranges.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editors/logic/CodeRules.h"
#include "editors/logic/TimerRules.h"
#include "editors/logic/ZoneRules.h"

namespace {

// Only the character '1' counts as on, and the result is cut or padded to eight. "1x1?1 1" has
// seven characters with '1' at 0, 2, 4 and 6, which gives "1010101" plus a padding '0'.
TEST(ZoneRules, AnythingButOneIsOffAndTheTextComesBackAsEightBits) {
    struct Case {
        std::string stored;
        std::string normal;
    };
    const std::vector<Case> cases = {
        {"10110001", "10110001"}, {"", "00000000"},          {"1", "10000000"},
        {"1x1?1 1", "10101010"},  {"111111111", "11111111"}, {"22222222", "00000000"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(editors::ZoneText(editors::ZoneChannels(c.stored)), c.normal) << c.stored;

    std::array<bool, editors::kZoneChannels> third{};
    third[2] = true;
    EXPECT_EQ(editors::ZoneText(third), "00100000");
}

// The cases show 0 to 5 selecting their own position, any other non-negative or unreadable text
// selecting 5, and a negative value giving -1. "03" reads as 3.
TEST(CodeRules, StoredForcedKeySelectsItsPosition) {
    struct Case {
        std::string stored;
        int index;
    };
    const std::vector<Case> cases = {
        {"0", 0}, {"3", 3}, {"5", 5},   {"6", 5},   {"9", 5},     {"32767", 5}, {"", 5},
        {"D", 5}, {"x", 5}, {"-1", -1}, {"-7", -1}, {"40000", 5}, {"03", 3},
    };
    for (const auto& c : cases)
        EXPECT_EQ(editors::ForcedKeyIndex(c.stored), c.index) << "'" << c.stored << "'";
}

TEST(CodeRules, KeypadHeadings) {
    EXPECT_EQ(editors::CodeHeading(0), "Control Code Port #1");
    EXPECT_EQ(editors::CodeHeading(8), "Time-Of-Day Control Number");
    EXPECT_EQ(editors::CodeHeading(9), "");
    EXPECT_EQ(editors::UnlockHeading(0), "Main Unlock Code");
    EXPECT_EQ(editors::UnlockHeading(1), "Secondary Unlock Code");
    EXPECT_EQ(editors::UnlockHeading(2), "");
}

// Timer selections 0 to 11 and 20 to 25 have headings. The gap 12 to 19, values past 25 and
// negatives give empty text.
TEST(TimerRules, HeadingOfEachTimerNumber) {
    struct Case {
        int sel;
        std::string heading;
    };
    const std::vector<Case> cases = {
        {0, "Port #1 Time Out"},
        {2, "System ID Timer"},
        {11, "Fan Control"},
        {12, ""},
        {19, ""},
        {20, "COR Drop To Courtesy Beep"},
        {22, "Pre Voice Delay"},
        {24, "DTMF Muting Time"},
        {25, "CTCSS Encoder Switch Timer"},
        {26, ""},
        {30, ""},
        {-1, ""},
        {-20, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(editors::TimersHeading(c.sel), c.heading) << c.sel;
}

}  // namespace
