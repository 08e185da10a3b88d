/*
 * Checks kVocabulary, the table of three-digit codes and words, and LoadVoiceWords. LoadVoiceWords
 * copies that table into a VoiceWords table and fills a voice, a call and a special list whose
 * item data are the codes. The three RecordingLists of the fixture share one log, so the order of
 * clears and adds across the lists can be checked. Lookups by code and by word must find only
 * exact stored text, both before and after the load. A refused add must leave the table filled no
 * further than the voice list.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "RecordingList.h"
#include "vocabulary/VoiceWords.h"

using vocabulary::CodeFromWord;
using vocabulary::kVocabulary;
using vocabulary::VoiceWords;
using vocabulary::WordFromCode;
using vocabulary::testing::Entry;
using vocabulary::testing::RecordingList;

namespace {

// Codes must be three digits and unique, and words must be unique and free of blanks. The per-band
// counts are keyed by the first code digit and total 284.
TEST(Vocabulary, HoldsEachCodeAndWordOnceInTheirBands) {
    std::set<std::string_view> codes, words;
    std::map<char, int> perBand;
    for (const auto& e : kVocabulary) {
        EXPECT_TRUE(codes.insert(e.code).second) << e.code;
        EXPECT_TRUE(words.insert(e.word).second) << e.word;
        ASSERT_EQ(e.code.size(), 3u);
        EXPECT_EQ(e.code.find_first_not_of("0123456789"), std::string_view::npos) << e.code;
        EXPECT_EQ(e.word.find(' '), std::string_view::npos) << e.word;
        ++perBand[e.code[0]];
    }
    EXPECT_EQ(perBand, (std::map<char, int>{{'0', 28},
                                            {'1', 2},
                                            {'2', 40},
                                            {'3', 29},
                                            {'4', 25},
                                            {'5', 26},
                                            {'6', 40},
                                            {'7', 28},
                                            {'8', 46},
                                            {'9', 20}}));
}

TEST(Vocabulary, OpensEachLetterWithItsOneLetterWordAndNamesTheNumbers) {
    std::map<std::string_view, std::string_view> byCode;
    for (const auto& e : kVocabulary)
        byCode[e.code] = e.word;
    // Each letter's run of words opens with the letter itself, so code 210 is "A" and 950 is "Z".
    const std::string letterCodes[] = {
        "210", "250", "270", "310", "340", "370", "410", "440", "470", "500", "530", "550", "580",
        "620", "650", "680", "720", "730", "770", "820", "870", "880", "890", "920", "930", "950"};
    for (int k = 0; k < 26; ++k)
        EXPECT_EQ(byCode[letterCodes[k]], std::string(1, char('A' + k)));
    for (const auto& e : kVocabulary) {
        // Band 0 words are the plain numbers, and stoi drops the leading zeros, so "010" must read
        // "10".
        if (e.code[0] == '0') {
            EXPECT_EQ(e.word, std::to_string(std::stoi(std::string(e.code)))) << e.code;
        }
    }
}

// Bands 2 to 9 by code (two words moved to keep alphabetical order), then the
// specials, then the numbers.
TEST(Vocabulary, KeepsItsInsertionOrder) {
    std::vector<std::string> order;
    for (const auto& e : kVocabulary)
        order.emplace_back(e.code);
    // Indices 207 to 213 show where codes 854 and 853 stand among their neighbours. Removing those
    // two codes leaves the first 250 codes sorted.
    EXPECT_EQ(kVocabulary[208].word, "Tone");
    EXPECT_EQ(kVocabulary[207].word, "Tomorrow");
    EXPECT_EQ(kVocabulary[209].word, "Tonight");
    EXPECT_EQ(kVocabulary[212].word, "Transceiver");
    EXPECT_EQ(kVocabulary[211].word, "Traffic");
    EXPECT_EQ(kVocabulary[213].word, "Transmit");
    std::vector<std::string> words(order.begin(), order.begin() + 250);
    std::erase(words, "854");
    std::erase(words, "853");
    EXPECT_TRUE(std::is_sorted(words.begin(), words.end()));
    EXPECT_EQ(words.front(), "210");
    EXPECT_EQ(words.back(), "954");
    // Positions 250 to 255 hold the six specials, then positions 256 to 283 hold the 28 numbers
    // "000" to "090".
    EXPECT_EQ(std::vector<std::string>(order.begin() + 250, order.begin() + 256),
              (std::vector<std::string>{"100", "101", "960", "961", "962", "963"}));
    EXPECT_TRUE(std::is_sorted(order.begin() + 256, order.end()));
    EXPECT_EQ(order[256], "000");
    EXPECT_EQ(order[283], "090");
}

class LoadVoiceWordsTest : public ::testing::Test {
protected:
    void load() { vocabulary::LoadVoiceWords(table, voice, call, special); }
    VoiceWords table;
    std::vector<std::string> log;
    // All three lists write to the same log, each entry prefixed with the list's name.
    RecordingList voice{"voice", &log}, call{"call", &log}, special{"special", &log};
};

TEST_F(LoadVoiceWordsTest, FillsTheThreeListsWithTheirCodes) {
    voice.addItem("stale");
    call.addItem("stale");
    special.addItem("stale");
    load();
    // Log entries 0 to 2 are the stale adds. Entries 3 to 5 show that all three lists are cleared,
    // in the order voice, call, special, before any word is added.
    EXPECT_EQ(std::vector<std::string>(log.begin() + 3, log.begin() + 6),
              (std::vector<std::string>{"voice: clear", "call: clear", "special: clear"}));

    // The voice list mirrors kVocabulary position by position, with each code as an integer, so
    // "090" gives data 90.
    ASSERT_EQ(voice.entries.size(), 284u);
    EXPECT_EQ(voice.entries.front(), (Entry{"A", 210}));
    EXPECT_EQ(voice.entries.back(), (Entry{"90", 90}));
    EXPECT_EQ(voice.entries[208], (Entry{"Tone", 854}));
    EXPECT_EQ(voice.entries[212], (Entry{"Transceiver", 853}));
    EXPECT_EQ(voice.entries[250], (Entry{"[TIME]", 100}));
    EXPECT_EQ(voice.entries[266], (Entry{"10", 10}));
    for (std::size_t i = 0; i < voice.entries.size(); ++i)
        EXPECT_EQ(voice.entries[i].text, kVocabulary[i].word);

    // The expected call list is the 26 one-letter words, selected as single characters at or above
    // 'A', followed by the digits 0 to 9 with their own values as data.
    std::vector<Entry> expectedCall;
    for (const auto& e : voice.entries)
        if (e.text.size() == 1 && e.text[0] >= 'A')
            expectedCall.push_back(e);
    for (int d = 0; d <= 9; ++d)
        expectedCall.push_back({std::to_string(d), d});
    EXPECT_EQ(call.entries, expectedCall);
    EXPECT_EQ(call.entries.size(), 36u);
    EXPECT_EQ(call.entries.front(), (Entry{"A", 210}));
    EXPECT_EQ(call.entries[25], (Entry{"Z", 950}));

    EXPECT_EQ(special.entries, (std::vector<Entry>{{"[TIME]", 100},
                                                   {"[DOW]", 101},
                                                   {"[Pause_1]", 960},
                                                   {"[Pause_2]", 961},
                                                   {"[Pause_3]", 962},
                                                   {"[Pause_4]", 963}}));
}

TEST_F(LoadVoiceWordsTest, FillsTheTableAndLeavesTheRestEmpty) {
    load();
    // The first kVocabularyWords slots follow the table order, and every slot after them, up to
    // kVoiceWordSlots, stays default.
    for (int i = 0; i < vocabulary::kVocabularyWords; ++i) {
        EXPECT_EQ(table[i].Code, kVocabulary[i].code);
        EXPECT_EQ(table[i].Word, kVocabulary[i].word);
    }
    for (int i = vocabulary::kVocabularyWords; i < vocabulary::kVoiceWordSlots; ++i)
        EXPECT_EQ(table[i], vocabulary::VoiceWord{}) << i;
}

TEST_F(LoadVoiceWordsTest, ASecondRunLeavesTheSameListsAndTable) {
    load();
    // The copies let the second load be compared whole, so a reload that appended or shifted
    // entries would fail.
    const auto firstTable = table;
    const auto firstVoice = voice.entries, firstCall = call.entries, firstSpecial = special.entries;
    load();
    EXPECT_EQ(table, firstTable);
    EXPECT_EQ(voice.entries, firstVoice);
    EXPECT_EQ(call.entries, firstCall);
    EXPECT_EQ(special.entries, firstSpecial);
}

TEST_F(LoadVoiceWordsTest, StopsAtARefusedEntry) {
    // The fourth voice add throws. The table then holds entry 2 but not entry 3, so the table is
    // filled no further than the voice list.
    voice.failAtAdd = 3;
    EXPECT_THROW(load(), std::runtime_error);
    EXPECT_EQ(voice.entries.size(), 3u);
    EXPECT_EQ(table[2].Code, kVocabulary[2].code);
    EXPECT_EQ(table[3], vocabulary::VoiceWord{});
}

TEST_F(LoadVoiceWordsTest, LookupsFindOnlyTheExactStoredText) {
    struct Case {
        std::string key, found;
    };
    // A code key must match the three stored digits exactly, so "10" and "0" find nothing while
    // "010" and "000" do. 212, 777 and 999 are not stored.
    const Case byCode[] = {
        {"275", "Dad"}, {"000", "0"},         {"090", "90"},     {"010", "10"},
        {"210", "A"},   {"960", "[Pause_1]"}, {"100", "[TIME]"}, {"0", ""},
        {"10", ""},     {"90", ""},           {" 210", ""},      {"210 ", ""},
        {"212", ""},    {"999", ""},          {"777", ""},       {"", ""},
    };
    // Word lookup is exact in case, spacing and spelling. "Send", which decoder 7 gives for 9777,
    // is not in the table.
    const Case byWord[] = {
        {"Thank-You", "828"},
        {"thank-you", ""},
        {"Thank You", ""},
        {"THANK-YOU", ""},
        {"Tone", "854"},
        {"Transceiver", "853"},
        {"10", "010"},
        {"0", "000"},
        {"[DOW]", "101"},
        {"Dad", "275"},
        {" Dad", ""},
        {"Send", ""},
        {"", ""},
    };

    // Before the fill every slot is empty and nothing is found.
    for (const auto& c : byCode)
        EXPECT_EQ(WordFromCode(table, c.key), "") << '"' << c.key << '"';
    for (const auto& c : byWord)
        EXPECT_EQ(CodeFromWord(table, c.key), "") << '"' << c.key << '"';

    load();
    for (const auto& c : byCode)
        EXPECT_EQ(WordFromCode(table, c.key), c.found) << '"' << c.key << '"';
    for (const auto& c : byWord)
        EXPECT_EQ(CodeFromWord(table, c.key), c.found) << '"' << c.key << '"';
    // Every stored code survives a round trip through its word, which relies on both codes and
    // words being unique.
    for (const auto& e : kVocabulary) {
        EXPECT_EQ(CodeFromWord(table, WordFromCode(table, std::string(e.code))), e.code);
    }
}

}  // namespace
