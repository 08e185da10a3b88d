/*
 * Checks MacroCommandText, which turns a macro command code string into its description or into
 * kInvalidEntry. Table-driven cases probe each family, and sweeps over all 10000 four-digit codes
 * test the catalogue as a whole. Each Case pairs a code with its expected text, and expectTexts
 * runs a whole array through the function, printing the offending code on failure. The sweeps
 * count the described codes per family and fix exactly which codes read "Reserved". They also
 * cross-check every single-code line of the command help list against the catalogue.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <set>
#include <string>

#include "vocabulary/CommandHelp.h"
#include "vocabulary/MacroCommands.h"

using vocabulary::kInvalidEntry;
using vocabulary::MacroCommandText;

namespace {

// Zero-pads n to four characters, so 7 becomes "0007". The 8-byte buffer holds any value from 0 to
// 9999 plus the terminator, and that is the only range the sweeps pass.
std::string fourDigits(int n) {
    char buf[8];
    std::snprintf(buf, sizeof buf, "%04d", n);
    return buf;
}

struct Case {
    std::string code;
    std::string text;
};

// Taking the array by reference lets N be deduced, so each test's whole cases array is checked
// without passing a size.
template <std::size_t N>
void expectTexts(const Case (&cases)[N]) {
    for (const auto& c : cases)
        EXPECT_EQ(MacroCommandText(c.code), c.text) << '"' << c.code << '"';
}

// Probes the edges of each family: the first and last valid code, the neighbours just outside,
// wrong lengths, a trailing blank and a non-digit first character. Every one of the probes outside
// a family must fall to kInvalidEntry rather than to the text of a nearby code.
TEST(MacroCommandText, DescribesTheCodesAtTheEdgesOfEachFamily) {
    const Case cases[] = {
        {"0000", "Empty"},
        {"000", kInvalidEntry},
        {"00000", kInvalidEntry},
        {"0001", kInvalidEntry},
        {"", kInvalidEntry},
        {"1110", "Port #1 Transmitter OFF"},
        {"1111", "Port #1 Transmitter ON"},
        {"1110 ", kInvalidEntry},
        {"111", kInvalidEntry},
        {"11101", kInvalidEntry},
        {"1450", "Schedular OFF"},
        {"1451", "Scheduler ON"},
        {"1330", "Reserved"},
        {"1331", "Reserved"},
        {"1881", "Reserved"},
        {"1190", kInvalidEntry},
        {"1900", kInvalidEntry},
        {"1112", kInvalidEntry},
        {"1010", kInvalidEntry},
        {"2000", "Play Time-Of-Day"},
        {"2001", "Play Day-Of-Week"},
        {"2002", kInvalidEntry},
        {"3001", "Play Voice Message #1 [No Interrupt with COR]"},
        {"3120", "Play Voice Message #20 [Interrupt with COR]"},
        {"3209", "Play Voice Message #9 [Interrupt with COR, Switch to CW]"},
        {"3000", kInvalidEntry},
        {"3021", kInvalidEntry},
        {"3121", kInvalidEntry},
        {"3221", kInvalidEntry},
        {"3300", "Play CW ID Message"},
        {"3301", kInvalidEntry},
        {"3400", "Play CW Character 0"},
        {"3435", "Play CW Character Z"},
        {"3436", "Play CW Character /"},
        {"3437", "Play CW Character AR"},
        {"3438", "CW Space"},
        {"3445", "Play CW Character ("},
        {"3446", "Play CW Character SK"},
        {"3447", kInvalidEntry},
        {"3600", kInvalidEntry},
        {"3608", "Load Port #1 Courtesy Tone #8"},
        {"3609", kInvalidEntry},
        {"3701", "Load Port #2 Courtesy Tone #1"},
        {"3800", "Play Port #1 Courtesy Tone"},
        {"3801", kInvalidEntry},
        {"3900", "Play Port #2 Courtesy Tone"},
        {"5000", "Audio Switch [RX1 To TX1] OFF"},
        {"5020", "Audio Switch [RX1 To TX1 - TX2] OFF"},
        {"5121", "Audio Switch [RX2 To TX1 - TX2] ON"},
        {"5321", "Audio Switch [Beep To TX1 - TX2] ON"},
        {"5030", kInvalidEntry},
        {"5400", kInvalidEntry},
        {"5002", kInvalidEntry},
        {"6161", "PTT #1/2 - [Voice To TX1/TX2] - Pre-Delay ON"},
        {"6160", "PTT #1/2 - [Voice To TX1/TX2] OFF"},
        {"6101", kInvalidEntry},
        {"6170", kInvalidEntry},
        {"6210", "Output Switch #1 OFF"},
        {"6262", "Output Switch #6 PULSE"},
        {"6213", kInvalidEntry},
        {"6270", kInvalidEntry},
        {"7000", "Port #2 Inactive"},
        {"7002", "Port #2 Receive Only"},
        {"7101", "DTMF Access ON"},
        {"7003", kInvalidEntry},
        {"7102", kInvalidEntry},
        {"8400", kInvalidEntry},
        {"8", kInvalidEntry},
        {"9", kInvalidEntry},
        {"A000", kInvalidEntry},
    };
    expectTexts(cases);
}

// Fast pulse codes (first character 4) and time delay codes (prefix 60) splice characters of the
// code into the text instead of looking it up. For "4105", the second character gives output #1
// and the next two give "05" pulses. Only the output digit is range-checked, with 0 and 9 refused.
// The pulse and second characters are taken as written, so a short code leaves them short or
// empty, and a fifth character is dropped, as "41234" shows.
TEST(MacroCommandText, BuildsTheFastPulseAndTimeDelayTextsFromTheCodesCharacters) {
    const Case cases[] = {
        {"4899", "Fast Pulse Output #8 with 99 Pulses"},
        {"4105", "Fast Pulse Output #1 with 05 Pulses"},
        {"4800", "Fast Pulse Output #8 with 00 Pulses"},
        {"410", "Fast Pulse Output #1 with 0 Pulses"},
        {"41", "Fast Pulse Output #1 with  Pulses"},
        {"41234", "Fast Pulse Output #1 with 23 Pulses"},
        {"41AB", "Fast Pulse Output #1 with AB Pulses"},
        {"4000", kInvalidEntry},
        {"4999", kInvalidEntry},
        {"4", kInvalidEntry},
        {"6099", "Time Delay for 99 Seconds"},
        {"6030", "Time Delay for 30 Seconds"},
        {"6000", "Time Delay for 00 Seconds"},
        {"60", "Time Delay for  Seconds"},
        {"6", kInvalidEntry},
    };
    expectTexts(cases);
}

// Prefixes 80 and 81 disable or enable event macros numbered 1 to 50, and 82 and 83 do the same
// for user macros numbered 1 to 40, so 8051 and 8241 fail. The cases show lenient number reading:
// a leading blank, a plus sign or a fraction passes when its value falls in range, while "-5" and
// letters do not.
TEST(MacroCommandText, ChecksTheMacroNumberAndKeepsItAsWritten) {
    const Case cases[] = {
        {"8001", "Disable Event Macro #01"},
        {"8005", "Disable Event Macro #05"},
        {"8050", "Disable Event Macro #50"},
        {"8150", "Enable Event Macro #50"},
        {"8201", "Disable User Macro #01"},
        {"8240", "Disable User Macro #40"},
        {"8340", "Enable User Macro #40"},
        {"8000", kInvalidEntry},
        {"8051", kInvalidEntry},
        {"8151", kInvalidEntry},
        {"8241", kInvalidEntry},
        {"8300", kInvalidEntry},
        {"8341", kInvalidEntry},
        // The number comes from characters 3 and 4, the text keeps up to three.
        {"801", "Disable Event Macro #1"},
        {"80", kInvalidEntry},
        {"80015", "Disable Event Macro #015"},
        {"80 7", "Disable Event Macro # 7"},
        {"807 ", "Disable Event Macro #7 "},
        {"81+5", "Enable Event Macro #+5"},
        {"81-5", kInvalidEntry},
        {"80AB", kInvalidEntry},
        {"80.5", kInvalidEntry},  // half rounds to the even 0
        {"80.6", "Disable Event Macro #.6"},
    };
    expectTexts(cases);
}

// Of all four-digit codes, exactly the catalogue's fixed codes and its built
// and voice families are described; everything else is an invalid entry.
TEST(MacroCommandText, DescribesExactly1682OfTheFourDigitCodes) {
    // Maps each family name to how many four-digit codes in that family got a real text.
    std::map<std::string, int> described;
    for (int n = 0; n <= 9999; ++n) {
        const std::string code = fourDigits(n);
        const std::string text = MacroCommandText(code);
        // An empty text would be neither a description nor kInvalidEntry, so the sweep stops at
        // the first one.
        ASSERT_FALSE(text.empty()) << code;
        if (text == kInvalidEntry)
            continue;
        // The family is chosen by prefix in this order, so only 60xx counts as a time delay and
        // codes like 6160 or 6210 land in fixed. For example, 4105 is fast pulse, 6030 time delay,
        // 8150 macro switch, 9013 voice step and 1110 fixed.
        const std::string family = code[0] == '4'           ? "fast pulse"
                                   : code.starts_with("60") ? "time delay"
                                   : code[0] == '8'         ? "macro switch"
                                   : code[0] == '9'         ? "voice step"
                                                            : "fixed";
        ++described[family];
    }
    // The counts follow from the family rules. Eight outputs times 100 pulse values give 800, and
    // 100 two-digit delays give 100. Macro switches give 50 + 50 + 40 + 40 = 180, and there are
    // 286 voice steps. Fixed holds the remaining 316, Empty and the 42 Reserved codes among them.
    const std::map<std::string, int> expected = {{"fixed", 316},
                                                 {"fast pulse", 800},
                                                 {"time delay", 100},
                                                 {"macro switch", 180},
                                                 {"voice step", 286}};
    EXPECT_EQ(described, expected);
}

// A reserved code is "1", a page digit, a function digit and a state of 0 or 1. The sweep must
// find exactly the set built below and no other code.
TEST(MacroCommandText, ReservesExactlyTheUnusedSwitchFunctions) {
    std::set<std::string> reserved;
    for (int n = 0; n <= 9999; ++n)
        if (MacroCommandText(fourDigits(n)) == "Reserved")
            reserved.insert(fourDigits(n));
    std::set<std::string> expected;
    // For example, bothStates(3, 3) adds "1330" and "1331", the two states of that function.
    auto bothStates = [&](int page, int function) {
        const std::string code = "1" + std::to_string(page) + std::to_string(function);
        expected.insert(code + "0");
        expected.insert(code + "1");
    };
    for (int f = 3; f <= 8; ++f)
        bothStates(3, f);
    bothStates(6, 7);
    bothStates(6, 8);
    for (int f = 4; f <= 8; ++f)
        bothStates(7, f);
    for (int f = 1; f <= 8; ++f)
        bothStates(8, f);
    // (6 + 2 + 5 + 8) functions times two states gives 42; this checks the expected set itself
    // before it is compared.
    EXPECT_EQ(expected.size(), 42u);
    EXPECT_EQ(reserved, expected);
}

// The help list has its own wording; where it names one code it agrees with
// the catalogue except on ten lines, and it never names an unused code.
TEST(MacroCommandText, AgreesWithTheHelpListsSingleCodeLines) {
    // Keyed by position in kCommandHelpLines, not by code. It holds what MacroCommandText returns
    // for the code of each of the ten help lines whose own text differs from the catalogue.
    const std::map<int, std::string> ownWording = {
        {113, "Audio Switch [RX1 To TX1 - TX2] OFF"},
        {114, "Audio Switch [RX1 To TX1 - TX2] ON"},
        {119, "Audio Switch [RX2 To TX1 - TX2] OFF"},
        {120, "Audio Switch [RX2 To TX1 - TX2] ON"},
        {125, "Audio Switch [Voice To TX1 - TX2] OFF"},
        {126, "Audio Switch [Voice To TX1 - TX2] ON"},
        {131, "Audio Switch [Beep To TX1 - TX2] OFF"},
        {132, "Audio Switch [Beep To TX1 - TX2] ON"},
        {145, "PTT #1/2 - [Voice To TX1/TX2] OFF"},
        {146, "PTT #1/2 - [Voice To TX1/TX2] - Pre-Delay ON"},
    };
    int singleLines = 0, agreeing = 0;
    for (int pos = 0; pos < vocabulary::kCommandHelpLineCount; ++pos) {
        const std::string line(vocabulary::kCommandHelpLines[pos]);
        // " dddd = text": a blank, four digits, " = ", the description.
        if (line.size() < 8 || line.compare(5, 3, " = ") != 0 ||
            line.find_first_not_of("0123456789", 1) != 5)
            continue;
        // Lines with several codes, ranges or headings fail the filter and are not counted. For
        // example, " 1110 = Port #1 Transmitter OFF" passes with code 1110 and its text starting
        // at index 8.
        ++singleLines;
        const std::string code = line.substr(1, 4);
        const std::string text = MacroCommandText(code);
        // A single-code help line must name a code in use, so its code is never invalid, Reserved
        // or Empty.
        EXPECT_NE(text, kInvalidEntry) << line;
        EXPECT_NE(text, "Reserved") << line;
        EXPECT_NE(text, "Empty") << line;
        // substr(8) skips the blank, the four digits and " = ".
        if (text == line.substr(8)) {
            ++agreeing;
            EXPECT_FALSE(ownWording.contains(pos)) << line;
        } else {
            // ASSERT stops the test here, because at() on the next line would throw for a position
            // that is not listed.
            ASSERT_TRUE(ownWording.contains(pos)) << line << " vs " << text;
            EXPECT_EQ(text, ownWording.at(pos)) << line;
        }
    }
    // 140 exact matches plus the 10 lines in ownWording account for all 150 single-code lines.
    EXPECT_EQ(singleLines, 150);
    EXPECT_EQ(agreeing, 140);
}

}  // namespace
