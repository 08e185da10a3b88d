/*
 * Table-driven checks of keypad entry. Typing through TypeKey replaces the display on the first
 * key, appends later keys up to a maximum length, and refuses keys once full. CheckEntry applies
 * per-check rules and sets message and title, and only the timer key set lacks letters.
 * WholeNumber16 accepts only signed whole numbers that fit in 16 bits.
 */
#include "editors/logic/KeyPadRules.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editors/logic/WholeNumber.h"

namespace {

using editors::KeyOutcome;

// One typing run: the starting display, the length limit, the keys pressed in order, the display
// expected afterwards, and one outcome per key.
struct TypingCase {
    std::string initial;
    int maxLength;
    std::string keys;
    std::string display;
    std::vector<KeyOutcome> outcomes;
};

TEST(KeyPadRules, TypingReplacesFirstThenAppendsUpToTheMaximum) {
    const std::vector<TypingCase> cases = {
        // The first key replaces the shown value, even one at or over the maximum.
        {"12", 2, "5", "5", {KeyOutcome::Replaced}},
        {"1234567", 4, "9", "9", {KeyOutcome::Replaced}},
        {"",
         7,
         "1A*#",
         "1A*#",
         {KeyOutcome::Replaced, KeyOutcome::Appended, KeyOutcome::Appended, KeyOutcome::Appended}},
        // Full: the key is refused and the display stays.
        {"",
         4,
         "12345",
         "1234",
         {KeyOutcome::Replaced, KeyOutcome::Appended, KeyOutcome::Appended, KeyOutcome::Appended,
          KeyOutcome::Refused}},
        {"", 2, "999", "99", {KeyOutcome::Replaced, KeyOutcome::Appended, KeyOutcome::Refused}},
    };
    for (const auto& c : cases) {
        std::string display = c.initial;
        // Starts true for each case. TypeKey clears it, which is why it must be false once any key
        // is typed.
        bool firstKey = true;
        std::vector<KeyOutcome> outcomes;
        for (char key : c.keys)
            outcomes.push_back(editors::TypeKey(display, firstKey, c.maxLength, key));
        EXPECT_EQ(display, c.display) << c.initial << " + " << c.keys;
        EXPECT_EQ(outcomes, c.outcomes) << c.initial << " + " << c.keys;
        EXPECT_FALSE(firstKey);
    }
}

TEST(KeyPadRules, OnlyTheTimerKeySetHidesTheLetterKeys) {
    EXPECT_FALSE(editors::KeySetHasLetters(editors::kTimerKeys));
    EXPECT_TRUE(editors::KeySetHasLetters(editors::kCodeKeys));
}

// Check 0 accepts anything. Check 2 needs a whole number from 60 to 1799. Check 10 needs exactly
// seven characters, counted as UTF-8 characters, not bytes. An empty display passes every check.
TEST(KeyPadRules, EntryChecks) {
    const std::string range = "Error! Entry must be between 60 and 1799";
    const std::string seven = "Error! Main Unlock Number Requires a 7 Digit Entry";
    struct Case {
        int check;
        std::string display;
        std::string message;  // empty: accepted
    };
    const std::vector<Case> cases = {
        {0, "", ""},
        {0, "12345678", ""},
        {2, "", ""},
        {2, "59", range},
        {2, "60", ""},
        {2, "0060", ""},
        {2, "1799", ""},
        {2, "1800", range},
        // Only a value taken over from the model can be no whole number.
        {2, "abc", range},
        {2, "6O", range},
        {2, "99999", range},
        {2, "-60", range},
        {10, "", ""},
        {10, "123456", seven},
        {10, "1234567", ""},
        {10, "*#AB0C9", ""},
        {10, "12345678", seven},
        // Seven characters taken over from a file, one of them two bytes long.
        {10, "123456\xC3\xA9", ""},
        {10, "12345\xC3\xA9", seven},
    };
    for (const auto& c : cases) {
        const auto verdict = editors::CheckEntry(c.check, c.display);
        EXPECT_EQ(verdict.accepted, c.message.empty()) << c.check << " " << c.display;
        EXPECT_EQ(verdict.message, c.message) << c.check << " " << c.display;
        if (!verdict.accepted) {
            // The title follows the check: check 2 gets "Macro Command" and the rest get "Unlock
            // Number".
            EXPECT_EQ(verdict.title, c.check == 2 ? "Macro Command" : "Unlock Number");
        }
    }
}

// Outer blanks and one leading sign are allowed, and the range is -32768 to 32767. Hex, decimals,
// inner blanks and overflow give nullopt.
TEST(WholeNumber, SixteenBitWholeNumbersOnly) {
    struct Case {
        std::string text;
        std::optional<int> value;
    };
    const std::vector<Case> cases = {
        {"0", 0},
        {"0060", 60},
        {" 5 ", 5},
        {" +23 ", 23},
        {"+7", 7},
        {"-1", -1},
        {"32767", 32767},
        {"-32768", -32768},
        {"32768", std::nullopt},
        {"", std::nullopt},
        {" ", std::nullopt},
        {"-", std::nullopt},
        {"1.5", std::nullopt},
        {"1 2", std::nullopt},
        {"x", std::nullopt},
        {"FF", std::nullopt},
        {"99999999999", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(editors::WholeNumber16(c.text), c.value) << "'" << c.text << "'";
}

}  // namespace
