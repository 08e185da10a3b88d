/*
 * Tests the command help list. FillCommandHelpList appends each line of kCommandHelpLines to a
 * recording list without clearing it or attaching item data, and throws on the first add the list
 * refuses. Further checks pin down the table itself: lines grouped by the first code digit,
 * families closed by a four-space separator, and each line in one of four code forms.
 */
#include <gtest/gtest.h>

#include <map>
#include <regex>
#include <string>

#include "RecordingList.h"
#include "vocabulary/CommandHelp.h"

using vocabulary::FillCommandHelpList;
using vocabulary::kCommandHelpLines;
using vocabulary::testing::RecordingList;

namespace {

// The 179 lines are appended in table order with no data and no clear. Spot checks fix both ends,
// including the closing blank line.
TEST(FillCommandHelpList, AppendsTheLinesInOrderWithoutData) {
    RecordingList combo;
    FillCommandHelpList(combo);

    EXPECT_EQ(combo.clears, 0);
    ASSERT_EQ(combo.entries.size(), 179u);
    for (std::size_t i = 0; i < combo.entries.size(); ++i) {
        EXPECT_EQ(combo.entries[i].text, kCommandHelpLines[i]);
        EXPECT_FALSE(combo.entries[i].data.has_value()) << i;
    }
    EXPECT_EQ(combo.entries[0].text, " 1110 = Port #1 Transmitter OFF");
    EXPECT_EQ(combo.entries[44].text, " 1450 = Schedular OFF");
    EXPECT_EQ(combo.entries[45].text, " 1451 = Scheduler ON");
    EXPECT_EQ(combo.entries[134].text, " 6001 - 6099 = Insert Time Delay (Seconds)");
    EXPECT_EQ(combo.entries[177].text, " 9XXX-9999 = Play Voice Word");
    EXPECT_EQ(combo.entries[178].text, "    ");
}

// An existing entry is kept and a second call appends all 179 lines again, so the repeat starts at
// index 180.
TEST(FillCommandHelpList, OnlyAppendsSoASecondCallRepeatsTheLines) {
    RecordingList combo;
    combo.addItem("kept");
    FillCommandHelpList(combo);
    FillCommandHelpList(combo);
    ASSERT_EQ(combo.entries.size(), 1u + 2 * 179u);
    EXPECT_EQ(combo.entries[0].text, "kept");
    EXPECT_EQ(combo.entries[180].text, kCommandHelpLines[0]);
}

// The recorder refuses the eleventh add. The exception passes out of the function, and the ten
// lines already added stay.
TEST(FillCommandHelpList, StopsAtARefusedLineKeepingTheLinesBefore) {
    RecordingList combo;
    combo.failAtAdd = 10;
    EXPECT_THROW(FillCommandHelpList(combo), std::runtime_error);
    EXPECT_EQ(combo.entries.size(), 10u);
}

// Nine separators, the last being the table's final line. The family resets at each separator and
// is taken from line[1], the first digit after the leading space.
TEST(CommandHelpLines, CloseEachFirstDigitFamilyWithFourBlanks) {
    std::vector<int> separators;
    for (int i = 0; i < vocabulary::kCommandHelpLineCount; ++i)
        if (kCommandHelpLines[i] == vocabulary::kHelpSeparator)
            separators.push_back(i);
    EXPECT_EQ(separators, (std::vector<int>{86, 89, 99, 108, 133, 165, 171, 176, 178}));

    // Between two separators every line starts with the same code digit.
    char family = 0;
    for (const auto line : kCommandHelpLines) {
        if (line == vocabulary::kHelpSeparator) {
            family = 0;
            continue;
        }
        ASSERT_GE(line.size(), 2u);
        if (family == 0)
            family = line[1];
        EXPECT_EQ(line[1], family) << line;
    }
}

// Every line other than a separator matches exactly one of the four forms and has no trailing
// space. The range form also accepts the spaced 6001 - 6099 line. The counts give 150 + 11 + 8 + 1
// = 170 lines, and with 9 separators that makes the table's 179.
TEST(CommandHelpLines, TakeOneOfFourCodeForms) {
    const std::map<std::string, std::regex> forms = {
        {"single", std::regex(R"( \d{4} = \S.*)")},
        {"range", std::regex(R"( \d{4}-\d{4} = \S.*| 6001 - 6099 = \S.*)")},
        {"pattern", std::regex(R"( 4[1-8]XX = \S.*)")},
        {"voice", std::regex(R"( 9XXX-9999 = \S.*)")},
    };
    std::map<std::string, int> counts;
    for (const auto line : kCommandHelpLines) {
        if (line == vocabulary::kHelpSeparator)
            continue;
        const std::string text(line);
        int matched = 0;
        for (const auto& [name, form] : forms) {
            if (std::regex_match(text, form)) {
                ++counts[name];
                ++matched;
            }
        }
        EXPECT_EQ(matched, 1) << text;
        EXPECT_NE(text.back(), ' ') << text;
    }
    EXPECT_EQ(counts, (std::map<std::string, int>{
                          {"single", 150}, {"range", 11}, {"pattern", 8}, {"voice", 1}}));
}

}  // namespace
