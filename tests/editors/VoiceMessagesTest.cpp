/*
 * Checks the voice-message helpers that turn a stored line of comma-separated word codes into
 * shown text and back, plus word editing and page indexing. The fixture fills a VoiceWords table
 * through LoadVoiceWords and hands it a NoList that discards every list call, so only the table is
 * kept. MessageText and MessageLine both look words up in that table, and the round-trip test runs
 * them over the whole vocabulary.
 */
#include "editors/logic/VoiceMessages.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "model/Config.h"
#include "vocabulary/VoiceWords.h"

namespace {

using editors::MessageLine;
using editors::MessageText;

class VoiceMessagesTest : public ::testing::Test {
protected:
    VoiceMessagesTest() { vocabulary::LoadVoiceWords(table, none, none, none); }

    // Accepts and drops each list call; newIndex answers 0.
    struct NoList : vocabulary::ItemList {
        void clear() override {}
        void addItem(const std::string&) override {}
        int newIndex() const override { return 0; }
        void setItemData(int, std::int32_t) override {}
    } none;
    vocabulary::VoiceWords table;
};

// Texts of two characters or fewer count 0 for both. Longer texts count their blanks for
// CountSpaces and their commas plus one for CountWords. So "A B" has one space and one word, "A B
// C " has three spaces and one word, and ",,," gives four words.
TEST(VoiceCounts, CountOnlyTextsLongerThanTwoCharacters) {
    struct Case {
        std::string text;
        int spaces, words;
    };
    const Case cases[] = {
        {"", 0, 0},    {"2", 0, 0},   {"21", 0, 0},          {"A ", 0, 0},     {",,", 0, 0},
        {"210", 0, 1}, {"A B", 1, 1}, {"210,250,270", 0, 3}, {"A B C ", 3, 1}, {",,,", 0, 4},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(editors::CountSpaces(c.text), c.spaces) << '"' << c.text << '"';
        EXPECT_EQ(editors::CountWords(c.text), c.words) << '"' << c.text << '"';
    }
}

// Each code becomes one word followed by a blank, so "210,250,270" shows "A B C ". A line of two
// characters or fewer shows nothing.
TEST_F(VoiceMessagesTest, StoredLinesShowTheirWordsEachFollowedByABlank) {
    struct Case {
        std::string line, shown;
    };
    const Case cases[] = {
        {"210,250,270", "A B C "},
        {"275,003,070,746", "Dad 3 70 Repeater "},
        {"100", "[TIME] "},
        {"", ""},
        {"2", ""},
        {"21", ""},
        // a code without a word keeps only its blank
        {"210,999,250", "A  B "},
        // codes are read by position: a four-digit code shifts every later one
        {"2100,250", "A  "},
        // fifteen codes show, sixteen are too many for a message
        {"000,001,002,003,004,005,006,007,008,009,010,011,012,013,014",
         "0 1 2 3 4 5 6 7 8 9 10 11 12 13 14 "},
        {"000,001,002,003,004,005,006,007,008,009,010,011,012,013,014,015", ""},
        // a short last code is read as far as the line goes
        {"210,25", "A  "},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MessageText(c.line, table), c.shown) << '"' << c.line << '"';
}

// Words are looked up by their blank-separated text and joined with commas. A word the table lacks
// leaves an empty field, so "A Nonsense C" stores "210,,270".
TEST_F(VoiceMessagesTest, BuiltTextsStoreTheirCodesJoinedByCommas) {
    struct Case {
        std::string text, line;
    };
    const Case cases[] = {
        {"A B C", "210,250,270"},
        {"[TIME] [Pause_1] 3", "100,960,003"},
        {"A", "210"},
        {"", ""},
        {"A Nonsense C", "210,,270"},
        {"0 1 2 3 4 5 6 7 8 9 10 11 12 13 14",
         "000,001,002,003,004,005,006,007,008,009,010,011,012,013,014"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MessageLine(c.text, table), c.line) << '"' << c.text << '"';
}

TEST_F(VoiceMessagesTest, EveryVocabularyWordSurvivesTheRoundTrip) {
    for (const auto& entry : vocabulary::kVocabulary) {
        const std::string code(entry.code);
        // MessageText ends each word with a blank, so the text is trimmed before MessageLine reads
        // it back.
        EXPECT_EQ(MessageLine(model::TrimBlanks(MessageText(code, table)), table), code);
    }
}

// AppendWord adds a blank only when the text is not empty. WithoutLastWord trims the outer blanks
// before dropping the last word, and gives nullopt when no more than one word is left to remove
// from.
TEST(VoiceWordEditing, PicksJoinWithOneBlankAndBackSpaceDropsTheLastWord) {
    EXPECT_EQ(editors::AppendWord("", "Alpha"), "Alpha");
    EXPECT_EQ(editors::AppendWord("Alpha", "Bravo"), "Alpha Bravo");

    EXPECT_EQ(editors::WithoutLastWord("Alpha Bravo Charlie"), "Alpha Bravo");
    EXPECT_EQ(editors::WithoutLastWord(" Alpha Bravo "), "Alpha");
    EXPECT_EQ(editors::WithoutLastWord("Alpha"), std::nullopt);
    EXPECT_EQ(editors::WithoutLastWord(""), std::nullopt);
}

TEST(VoicePages, PageAndRowNameTheMessage) {
    // The index is page × 5 + row: (1, 1) gives 6 and (3, 4) gives 19, so a page holds five
    // messages.
    EXPECT_EQ(editors::MessageIndex(0, 0), 0);
    EXPECT_EQ(editors::MessageIndex(1, 1), 6);  // message 7
    EXPECT_EQ(editors::MessageIndex(3, 4), 19);
}

}  // namespace
