/*
 * Checks the ten VoiceWordText decoders, one for each second digit of a 9xxx voice step code. It
 * also checks that they agree with kVocabulary and with MacroCommandText. kDecoders indexes the
 * decoders by that digit, and stepCode builds the four-character code for a band and a two-digit
 * tail. Each decoder must know only whole codes of its own band, and it must give most words
 * exactly as kVocabulary stores them. For every voice step, it must also give the same text the
 * catalogue gives.
 */
#include <gtest/gtest.h>

#include <array>
#include <set>
#include <string>

#include "vocabulary/MacroCommands.h"
#include "vocabulary/VoiceSteps.h"
#include "vocabulary/VoiceWords.h"

using vocabulary::kInvalidEntry;

namespace {

using Decoder = std::string (*)(const std::string&);
const std::array<Decoder, 10> kDecoders = {vocabulary::VoiceWordText0, vocabulary::VoiceWordText1,
                                           vocabulary::VoiceWordText2, vocabulary::VoiceWordText3,
                                           vocabulary::VoiceWordText4, vocabulary::VoiceWordText5,
                                           vocabulary::VoiceWordText6, vocabulary::VoiceWordText7,
                                           vocabulary::VoiceWordText8, vocabulary::VoiceWordText9};

// stepCode(8, 5) gives "9805". The tail is always split into two digits, so tails below 10 keep a
// leading zero; lastTwo must lie in 0 to 99.
std::string stepCode(int band, int lastTwo) {
    return "9" + std::to_string(band) + std::to_string(lastTwo / 10) + std::to_string(lastTwo % 10);
}

// Sweeping all 100 tails of a band yields the known texts in code order, so front and back are the
// texts of the lowest and highest codes. The band counts add up to the 286 voice steps that the
// catalogue sweep counts.
TEST(VoiceWordText, EachDecoderKnowsItsBandFromLowestToHighestCode) {
    struct Band {
        int count;
        std::string lowest, highest;
    };
    const std::array<Band, 10> bands = {{
        {28, "Zero", "Ninety"},
        {2, "[Voice Time-Of-Day]", "[Voice Day-Of-Week]"},
        {40, "A", "Control"},
        {29, "D", "Full"},
        {25, "G", "It"},
        {26, "J", "Mike"},
        {40, "Miles", "Preset"},
        {29, "Q", "Sunday"},
        {46, "System", "Week"},
        {21, "Welcome", "Voice Version Variable"},
    }};
    int total = 0;
    for (int d = 0; d < 10; ++d) {
        std::vector<std::string> known;
        for (int n = 0; n < 100; ++n) {
            const std::string text = kDecoders[d](stepCode(d, n));
            if (text != kInvalidEntry)
                known.push_back(text);
        }
        ASSERT_EQ(static_cast<int>(known.size()), bands[d].count) << "decoder " << d;
        EXPECT_EQ(known.front(), bands[d].lowest) << "decoder " << d;
        EXPECT_EQ(known.back(), bands[d].highest) << "decoder " << d;
        total += bands[d].count;
    }
    EXPECT_EQ(total, 286);
}

// Each step describes the vocabulary word it speaks, except for the spelled-out
// numbers, the described specials and pauses, and five words written apart.
TEST(VoiceWordText, DescribesEveryVocabularyWordAsStoredExceptTheListedSteps) {
    // These are the codes whose decoded text differs from the stored word. The 11 listed here, 21
    // for 9000 to 9020 and 7 for 9030 to 9090 in steps of 10 make 39.
    std::set<std::string> different = {"9100", "9101", "9343", "9802", "9830", "9831",
                                       "9836", "9960", "9961", "9962", "9963"};
    for (int n = 0; n <= 20; ++n)
        different.insert(stepCode(0, n));
    for (int n = 30; n <= 90; n += 10)
        different.insert(stepCode(0, n));
    ASSERT_EQ(different.size(), 39u);
    for (const auto& entry : vocabulary::kVocabulary) {
        const std::string code = "9" + std::string(entry.code);
        // The second character picks the decoder, so "9854" goes to decoder 8.
        const std::string text = kDecoders[code[1] - '0'](code);
        if (different.contains(code))
            EXPECT_NE(text, entry.word) << code;
        else
            EXPECT_EQ(text, entry.word) << code;
    }
    // 9777 and 9999 decode although kVocabulary lacks them. This is why band 7 has 29 decoded
    // codes against 28 stored words, and band 9 has 21 against 20.
    EXPECT_EQ(vocabulary::VoiceWordText7("9777"), "Send");
    EXPECT_EQ(vocabulary::VoiceWordText9("9999"), "Voice Version Variable");
}

// Each decoder compares the whole string. A blank, a fifth or missing character, another band's
// code or a prefix other than 9 all give kInvalidEntry.
TEST(VoiceWordText, MatchesOnlyTheWholeStepCodeOfItsOwnBand) {
    struct Case {
        int decoder;
        std::string code, text;
    };
    const Case cases[] = {
        {0, "9000", "Zero"},
        {0, "9020", "Twenty"},
        {0, "9013", "Thirteen"},
        {0, "9090", "Ninety"},
        {0, "9021", kInvalidEntry},
        {0, "9095", kInvalidEntry},
        {0, "9000 ", kInvalidEntry},
        {0, "90000", kInvalidEntry},
        {0, "900", kInvalidEntry},
        {0, " 9000", kInvalidEntry},
        {0, "8000", kInvalidEntry},
        {1, "9100", "[Voice Time-Of-Day]"},
        {1, "9101", "[Voice Day-Of-Week]"},
        {1, "9102", kInvalidEntry},
        {2, "9210", "A"},
        {2, "9275", "Dad"},
        {2, "9296", "Control"},
        {2, "9211", kInvalidEntry},
        {2, "9297", kInvalidEntry},
        {3, "9210", kInvalidEntry},
        {3, "9343", "Ed (suffix)"},
        {7, "9776", kInvalidEntry},
        {8, "9854", "Tone"},
        {8, "9853", "Transceiver"},
        {8, "9801", "System"},
        {8, "9802", "S (plural)"},
        {8, "9830", "The(shortE)"},
        {8, "9831", "The(longE)"},
        {8, "9836", "Thunderstorms"},
        {8, "9876", "Use(noun)"},
        {8, "9828", "Thank-You"},
        {9, "9960", "Pause 1"},
        {9, "9963", "Pause 4"},
        {9, "9964", kInvalidEntry},
        {9, "9998", kInvalidEntry},
        {9, "9921", "X-Ray"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(kDecoders[c.decoder](c.code), c.text) << c.decoder << " \"" << c.code << '"';
}

// Across all 1000 voice step codes, MacroCommandText must give what the decoder for the second
// digit gives. A non-digit band and a fifth digit are refused.
TEST(VoiceWordText, IsWhatTheCatalogueGivesForEveryVoiceStep) {
    for (int d = 0; d < 10; ++d)
        for (int n = 0; n < 100; ++n)
            ASSERT_EQ(vocabulary::MacroCommandText(stepCode(d, n)), kDecoders[d](stepCode(d, n)));
    EXPECT_EQ(vocabulary::MacroCommandText("9A10"), kInvalidEntry);
    EXPECT_EQ(vocabulary::MacroCommandText("92100"), kInvalidEntry);
}

}  // namespace
