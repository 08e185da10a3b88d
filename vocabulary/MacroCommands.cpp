/*
 * Turns a macro step code into its one-line description by dispatching on the code's first one or
 * two characters. Codes beginning 1, 2, 3 or 5, most codes beginning 6, and codes beginning 70 or
 * 71 are looked up in a table of fixed texts, built from group rules on the first lookup and kept
 * afterwards. Pulse outputs (4) and time delays (60) are composed from the code's own digits.
 * Macro enable and disable codes (80 to 83) are checked against a number range, and codes
 * beginning 9 go to the voice-word decoders; anything else gives kInvalidEntry.
 */
#include "vocabulary/MacroCommands.h"

#include <array>
#include <cmath>
#include <map>
#include <string_view>

#include "model/CodePage.h"
#include "vocabulary/OptionLists.h"
#include "vocabulary/VoiceSteps.h"

namespace vocabulary {
namespace {

using CodeTable = std::map<std::string, std::string, std::less<>>;

// Switch functions 1PFS by page P and function F; an empty name is reserved.
constexpr std::array<std::array<std::string_view, 8>, 8> kSwitchFunctions = {{
    {"Port #1 Transmitter", "Port #1 COR And CTCSS", "Port #1 COR Or CTCSS",
     "Port #1 Turn On Delay", "Port #1 DTMF Pad Test", "Port #1 Courtesy Tone",
     "Port #1 DTMF Muting", "Port #1 Timeout"},
    {"Port #2 Transmitter", "Port #2 COR And CTCSS", "Port #2 COR Or CTCSS",
     "Port #2 Turn On Delay", "Port #2 DTMF Pad Test", "Port #2 Auto Disconnect",
     "Port #2 DTMF Muting", "Port #2 Timeout"},
    {"Port #2 Control Operator", "Port #2 Macro Control", "", "", "", "", "", ""},
    {"User Logic Input #1", "User Logic Input #2", "User Logic Input #3", "User Logic Input #4",
     "Scheduler", "Time Of Day Request", "Grandfather Clock", "Grandfather Clock Sleep"},
    {"User Output Switch #1", "User Output Switch #2", "User Output Switch #3",
     "User Output Switch #4", "User Output Switch #5", "User Output Switch #6", "DTMF Access",
     "Forced DTMF Entry"},
    {"Repeater ID #1 [Rest]", "Repeater ID #2 [Active]", "Squelch Tail Message",
     "Transmitter Drop Message", "Timed Message #1", "Timed Message #2", "", ""},
    {"Fan Control", "CTCSS Encoder Logic", "Echo-Link Control", "", "", "", "", ""},
    {"", "", "", "", "", "", "", ""},
}};

// Names for the audio switch codes 5SD0 and 5SD1, indexed by source digit S (0 to 3) and
// destination digit D (0 to 2).
constexpr std::array<std::string_view, 4> kAudioSources = {"RX1", "RX2", "Voice", "Beep"};
constexpr std::array<std::string_view, 3> kAudioDestinations = {"TX1", "TX2", "TX1 - TX2"};
// Suffixes of the output switch codes 62KS, indexed by S; each carries its leading blank because
// it is appended straight after the switch number.
constexpr std::array<std::string_view, 3> kSwitchStates = {" OFF", " ON", " PULSE"};

constexpr std::array<std::pair<std::string_view, std::string_view>, 17> kSingleCodes = {{
    {"2000", "Play Time-Of-Day"},
    {"2001", "Play Day-Of-Week"},
    {"3300", "Play CW ID Message"},
    {"3800", "Play Port #1 Courtesy Tone"},
    {"3900", "Play Port #2 Courtesy Tone"},
    {"6110", "PTT #1 OFF"},
    {"6111", "PTT #1 ON"},
    {"6120", "PTT #2 OFF"},
    {"6121", "PTT #2 ON"},
    {"6130", "PTT #1 - #2 OFF"},
    {"6131", "PTT #1 - #2 ON"},
    {"6140", "PTT #1 - [Voice To TX1] OFF"},
    {"6141", "PTT #1 - [Voice To TX1] - Pre-Delay ON"},
    {"6150", "PTT #2 - [Voice To TX2] OFF"},
    {"6151", "PTT #2 - [Voice To TX2] - Pre-Delay ON"},
    {"6160", "PTT #1/2 - [Voice To TX1/TX2] OFF"},
    {"6161", "PTT #1/2 - [Voice To TX1/TX2] - Pre-Delay ON"},
}};

constexpr std::array<std::pair<std::string_view, std::string_view>, 5> kPortModeCodes = {{
    {"7000", "Port #2 Inactive"},
    {"7001", "Port #2 Active"},
    {"7002", "Port #2 Receive Only"},
    {"7100", "DTMF Access OFF"},
    {"7101", "DTMF Access ON"},
}};

// Two decimal digits with a leading zero, so 7 gives "07"; it is meant for 0 to 99, which covers
// every caller here (1 to 20 and 0 to 46).
std::string twoDigits(int n) {
    return {char('0' + n / 10), char('0' + n % 10)};
}

// Every fixed code of the catalogue except "0000", built once from the rules
// of its groups.
CodeTable buildFixedCodes() {
    CodeTable t;
    // Page and function each run 1 to 8, giving 1PF0 for OFF and 1PF1 for ON. For example, P=2,
    // F=6 gives "1260" "Port #2 Auto Disconnect OFF", while the empty name at P=3, F=3 makes both
    // "1330" and "1331" "Reserved".
    for (int p = 1; p <= 8; ++p) {
        for (int f = 1; f <= 8; ++f) {
            const std::string code = "1" + std::to_string(p) + std::to_string(f);
            const std::string name(kSwitchFunctions[p - 1][f - 1]);
            t[code + "0"] = name.empty() ? "Reserved" : name + " OFF";
            t[code + "1"] = name.empty() ? "Reserved" : name + " ON";
        }
    }
    // The controller's own wording of this one state.
    t["1450"] = "Schedular OFF";

    for (const auto& [code, text] : kSingleCodes)
        t[std::string(code)] = text;

    // Each message from 1 to 20 gets three variants, so n=7 fills "3007", "3107" and "3207".
    for (int n = 1; n <= 20; ++n) {
        const std::string message = "Play Voice Message #" + std::to_string(n);
        t["30" + twoDigits(n)] = message + " [No Interrupt with COR]";
        t["31" + twoDigits(n)] = message + " [Interrupt with COR]";
        t["32" + twoDigits(n)] = message + " [Interrupt with COR, Switch to CW]";
    }

    // Characters are keyed 34CC by CW code: code 37 ("+") becomes "3437" "Play CW Character AR",
    // code 46 ("#") shows as SK, and code 38, the blank, is "CW Space".
    for (const auto& entry : kCWCharacters) {
        std::string shown(entry.text);
        if (shown == "+")
            shown = "AR";
        else if (shown == "#")
            shown = "SK";
        t["34" + twoDigits(entry.code)] =
            shown == " " ? std::string("CW Space") : "Play CW Character " + shown;
    }

    for (int n = 1; n <= 8; ++n) {
        t["360" + std::to_string(n)] = "Load Port #1 Courtesy Tone #" + std::to_string(n);
        t["370" + std::to_string(n)] = "Load Port #2 Courtesy Tone #" + std::to_string(n);
    }

    // For example, S=2, D=1 gives "5210" "Audio Switch [Voice To TX2] OFF" and "5211" with ON.
    for (int s = 0; s < 4; ++s) {
        for (int d = 0; d < 3; ++d) {
            const std::string code = "5" + std::to_string(s) + std::to_string(d);
            const std::string route = "Audio Switch [" + std::string(kAudioSources[s]) + " To " +
                                      std::string(kAudioDestinations[d]) + "]";
            t[code + "0"] = route + " OFF";
            t[code + "1"] = route + " ON";
        }
    }

    // Three states per switch 1 to 6, so "6212" is "Output Switch #1 PULSE"; no "62K3" entry is
    // made.
    for (int k = 1; k <= 6; ++k) {
        for (int s = 0; s < 3; ++s) {
            t["62" + std::to_string(k) + std::to_string(s)] =
                "Output Switch #" + std::to_string(k) + std::string(kSwitchStates[s]);
        }
    }

    for (const auto& [code, text] : kPortModeCodes)
        t[std::string(code)] = text;
    return t;
}

// A function-local static, so the table is built on the first lookup and shared by later calls.
// Every key has four characters, so "0000", codes of any other length and unknown codes give
// kInvalidEntry.
std::string lookupFixed(const std::string& code) {
    static const CodeTable fixedCodes = buildFixedCodes();
    const auto it = fixedCodes.find(code);
    return it == fixedCodes.end() ? std::string(kInvalidEntry) : it->second;
}

// Characters from a 0-based position on, as many as there are, up to count:
// characters of the text, so a letter outside ASCII is never cut in two.
std::string mid(const std::string& code, std::size_t from, std::size_t count) {
    return model::Utf8Mid(code, from, count);
}

// Reads a macro number leniently: the leading numeric part with blanks ignored
// (a sign and a decimal point allowed), 0 when there is none, rounded half to
// even. For two digits this is simply their value.
long macroNumber(const std::string& digits) {
    std::string s;
    for (char c : digits)
        if (c != ' ')
            s += c;
    std::size_t i = 0;
    double sign = 1;
    if (i < s.size() && (s[i] == '+' || s[i] == '-'))
        sign = s[i++] == '-' ? -1 : 1;
    double value = 0;
    for (; i < s.size() && s[i] >= '0' && s[i] <= '9'; ++i)
        value = value * 10 + (s[i] - '0');
    // A fraction is added digit by digit, so ".5" reaches 0.5 and rounds to 0 below.
    if (i < s.size() && s[i] == '.') {
        double scale = 0.1;
        for (++i; i < s.size() && s[i] >= '0' && s[i] <= '9'; ++i, scale /= 10)
            value += (s[i] - '0') * scale;
    }
    return std::lrint(sign * value);  // the default rounding mode sends halves to even
}

// kind is the code's second character, '0' to '3', and selects both the prefix and the limit:
// event macros ('0' disable, '1' enable) go up to 50, user macros ('2', '3') up to 40.
std::string macroSwitchText(const std::string& code, char kind) {
    static constexpr std::array<std::string_view, 4> kPrefixes = {
        "Disable Event Macro #", "Enable Event Macro #", "Disable User Macro #",
        "Enable User Macro #"};
    const long highest = kind <= '1' ? 50 : 40;
    // The number comes from characters 2 and 3. For example, "8045" gives 45, which is valid for
    // an event macro, while "8245" exceeds the user limit and "8100" gives 0; both of those are
    // rejected.
    const long number = macroNumber(mid(code, 2, 2));
    if (number < 1 || number > highest)
        return kInvalidEntry;
    // The number is shown as written, with its leading zero: "8105" gives "Enable Event Macro
    // #05".
    return std::string(kPrefixes[kind - '0']) + mid(code, 2, 3);
}

std::string voiceStepText(const std::string& code) {
    using Decoder = std::string (*)(const std::string&);
    static constexpr std::array<Decoder, 10> kDecoders = {
        VoiceWordText0, VoiceWordText1, VoiceWordText2, VoiceWordText3, VoiceWordText4,
        VoiceWordText5, VoiceWordText6, VoiceWordText7, VoiceWordText8, VoiceWordText9};
    // MacroCommandText has already checked that the second character is a digit; decoder D checks
    // it again along with the code's length.
    return kDecoders[code[1] - '0'](code);
}

bool inRange(char c, char low, char high) {
    return c >= low && c <= high;
}

}  // namespace

std::string MacroCommandText(const std::string& code) {
    if (code == "0000")
        return "Empty";

    // Both are taken by characters; firstTwo.size() == 2 below holds only when both characters are
    // single bytes, so firstTwo[1] is a whole character.
    const std::string first = mid(code, 0, 1);
    const std::string firstTwo = mid(code, 0, 2);
    if (first == "1" || first == "2" || first == "3" || first == "5")
        return lookupFixed(code);
    if (first == "4") {
        // The output number and pulse count are copied as they stand: "4312" gives "Fast Pulse
        // Output #3 with 12 Pulses".
        if (firstTwo.size() == 2 && inRange(firstTwo[1], '1', '8'))
            return "Fast Pulse Output #" + firstTwo.substr(1) + " with " + mid(code, 2, 2) +
                   " Pulses";
        return kInvalidEntry;
    }
    if (first == "6") {
        // "6015" gives "Time Delay for 15 Seconds"; the other codes beginning 6 (PTT and output
        // switch codes) come from the table.
        if (firstTwo == "60")
            return "Time Delay for " + mid(code, 2, 2) + " Seconds";
        return lookupFixed(code);
    }

    // Only these two prefixes reach the table; other codes beginning with 7 fall through to
    // kInvalidEntry.
    if (firstTwo == "70" || firstTwo == "71")
        return lookupFixed(code);
    if (firstTwo.size() == 2 && firstTwo[0] == '8' && inRange(firstTwo[1], '0', '3'))
        return macroSwitchText(code, firstTwo[1]);
    if (firstTwo.size() == 2 && firstTwo[0] == '9' && inRange(firstTwo[1], '0', '9'))
        return voiceStepText(code);
    return kInvalidEntry;
}

}  // namespace vocabulary
