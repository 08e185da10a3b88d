/*
 * Checks the Fill functions of OptionLists through RecordingList, an in-memory ItemList that logs
 * its clears and adds, and checks the tables behind them. A fill must empty its list first and
 * append the table's texts in code order, with each code as item data. Running it twice must give
 * the same result, and a fill must stop at an entry the list refuses, keeping the earlier entries.
 * The tone time, CW speed, forced key and CW character texts are also checked against the rules
 * they derive from.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "RecordingList.h"
#include "vocabulary/OptionLists.h"

using namespace vocabulary;
using vocabulary::testing::Entry;
using vocabulary::testing::RecordingList;

namespace {

// The stale entry proves that a fill clears, and filling twice proves the clear also runs on a
// refill. Item data must equal firstCode plus the position, so CW speeds start at code 1 and the
// others at 0.
TEST(OptionLists, EachFillEmptiesItsListAndAppendsTheTableInCodeOrder) {
    struct Case {
        const char* name;
        std::function<void(ItemList&)> fill;
        int firstCode, count;
        std::string first, last;
    };
    const Case cases[] = {
        {"CW characters", FillCWCharacters, 0, 47, "0", "#"},
        {"CW speeds", FillCWSpeeds, 1, 5, "10 WPM", "30 WPM"},
        {"tone frequencies", FillToneFrequencies, 0, 33, "0", "1244"},
        {"tone delays", FillToneDelays, 0, 10, "0", "450"},
        {"forced keys", FillForcedKeys, 0, 6, "*  Key", "D  Key"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RecordingList list;
        list.addItem("stale");
        c.fill(list);
        c.fill(list);  // refilling never duplicates
        ASSERT_EQ(static_cast<int>(list.entries.size()), c.count);
        EXPECT_EQ(list.entries.front().text, c.first);
        EXPECT_EQ(list.entries.back().text, c.last);
        for (int pos = 0; pos < c.count; ++pos)
            EXPECT_EQ(list.entries[pos].data, c.firstCode + pos) << list.entries[pos].text;
    }
}

// One call fills both lists with interleaved adds. The mute list has an extra "0" entry at code 0,
// so mute entry k equals cw entry k-1.
TEST(OptionLists, FillsTheTwoFrequencyListsSideBySide) {
    std::vector<std::string> log;
    RecordingList cw("cw", &log), mute("mute", &log);
    FillCWFrequencies(cw, mute);
    FillCWFrequencies(cw, mute);

    ASSERT_EQ(cw.entries.size(), 32u);
    ASSERT_EQ(mute.entries.size(), 33u);
    EXPECT_EQ(cw.entries[0], (Entry{"207", 1}));
    EXPECT_EQ(mute.entries[0], (Entry{"0", 0}));
    EXPECT_EQ(mute.entries[1], (Entry{"207", 1}));
    for (int code = 1; code <= 32; ++code)
        EXPECT_EQ(cw.entries[code - 1], mute.entries[code]);

    const std::vector<std::string> start = {"cw: clear",    "mute: clear",   "mute: add 0",
                                            "cw: add 207",  "mute: add 207", "cw: add 220",
                                            "mute: add 220"};
    // Both calls log the same number of operations, so the midpoint of the log is where the second
    // call began. Its first seven entries show that both clears come before any add.
    const auto second = log.begin() + log.size() / 2;
    EXPECT_EQ(std::vector<std::string>(second, second + start.size()), start);
    EXPECT_EQ(log.back(), "mute: add 1244");
}

TEST(OptionLists, ToneFrequenciesAreSuccessiveSemitonesAroundConcertA) {
    EXPECT_EQ(kToneFrequencies[14].text, "440");
    for (int code = 1; code <= 32; ++code) {
        // Code 14 is 440 and each code step is one semitone, a factor of 2^(1/12), so code 26
        // should read about 880. Shown texts are rounded, which the 0.6% slack allows for.
        const double exact = 440.0 * std::pow(2.0, (code - 14) / 12.0);
        const double shown = std::stod(std::string(kToneFrequencies[code].text));
        EXPECT_NEAR(shown, exact, exact * 0.006) << "code " << code;
    }
}

// For example, tone time code 3 reads "150", CW speed code 1 reads "10 WPM", and forced key code 1
// reads "#  Key" with two blanks.
TEST(OptionLists, TextsFollowTheirRules) {
    for (const auto& e : kToneTimes)
        EXPECT_EQ(e.text, std::to_string(50 * e.code));
    for (const auto& e : kCWSpeeds)
        EXPECT_EQ(e.text, std::to_string(5 + 5 * e.code) + " WPM");
    const std::string keys = "*#ABCD";
    for (const auto& e : kForcedKeys)
        EXPECT_EQ(e.text, keys.substr(e.code, 1) + "  Key");
    const std::string alphabet = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ/+ .;,:?-(#";
    ASSERT_EQ(alphabet.size(), kCWCharacters.size());
    for (const auto& e : kCWCharacters)
        EXPECT_EQ(e.text, alphabet.substr(e.code, 1)) << e.code;
    // Code 38 is a single blank, the character that command 3438 calls "CW Space".
    EXPECT_EQ(kCWCharacters[38].text, " ");
}

TEST(OptionLists, AFillStopsAtARefusedEntryKeepingTheEntriesBefore) {
    RecordingList list;
    // The fifth add throws. The last kept entry already has its data, so a fill sets each entry's
    // data before it adds the next one.
    list.failAtAdd = 4;
    EXPECT_THROW(FillForcedKeys(list), std::runtime_error);
    ASSERT_EQ(list.entries.size(), 4u);
    EXPECT_EQ(list.entries.back(), (Entry{"B  Key", 3}));
}

}  // namespace
