// Every rule that reads, cuts or counts model text at a position, each given text
// with letters outside ASCII: positions and lengths are characters, never bytes
// of the UTF-8 form.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "NoList.h"
#include "RecordingPrinter.h"
#include "editors/logic/KeyPadRules.h"
#include "editors/logic/MacroMessage.h"
#include "editors/logic/ScheduleFields.h"
#include "editors/logic/VoiceMessages.h"
#include "editors/logic/ZoneRules.h"
#include "model/CodePage.h"
#include "model/Config.h"
#include "report/core/ReportPages.h"
#include "transfer/MemoryImage.h"
#include "vocabulary/MacroCommands.h"
#include "vocabulary/VoiceSteps.h"

namespace {

using report::testing::NoList;

// Returns fixed values, so page text does not depend on the machine, the date or a user interface.
class Host : public report::ReportHost {
public:
    std::string PrinterFont() const override { return "Arial"; }
    std::string PrinterFontSize() const override { return "10"; }
    std::string CurrentPath() const override { return {}; }
    std::string Today() const override { return "12/12/2026"; }
    void Dispatch() override {}
};

// Turns the channel flags into a string of '1' and '0', with the first channel first.
std::string Ticks(const std::array<bool, editors::kZoneChannels>& channels) {
    std::string out;
    for (bool on : channels)
        out += on ? '1' : '0';
    return out;
}

// Types one key with firstKey false and returns the resulting display, or "refused" when TypeKey
// refuses the key.
std::string Typed(std::string display, int maxLength, char key) {
    bool firstKey = false;
    const auto outcome = editors::TypeKey(display, firstKey, maxLength, key);
    return outcome == editors::KeyOutcome::Refused ? "refused" : display;
}

// Every row runs against the same words, config and pages, and some rows write into config before
// reading it back.
TEST(CharacterPositions, EveryRuleCountsCharacters) {
    vocabulary::VoiceWords words;
    NoList a, b, c;
    vocabulary::LoadVoiceWords(words, a, b, c);
    model::Config config;
    model::EditorCopies copies;
    model::LoadDefaults(config, copies);
    report::testing::RecordingPrinter printer;
    Host host;
    report::ReportPages pages{printer, config, words, host};
    // 65 copies of "é" make 65 characters but 130 bytes, so a limit that counted bytes would
    // refuse it.
    const std::string sixtyFive = [] {
        std::string s;
        for (int k = 0; k < 65; ++k)
            s += "é";
        return s;
    }();

    // Each row holds its check in a function that runs only in the loop below, so rows that change
    // config do so in table order.
    const struct Row {
        const char* rule;
        std::function<std::string()> actual;
        std::string expected;
    } rows[] = {
        {"helper: length", [] { return std::to_string(model::Utf8Length("Ω日本x")); }, "4"},
        {"helper: mid", [] { return model::Utf8Mid("ÄÖÜ10", 1, 3); }, "ÖÜ1"},
        {"helper: mid past the end", [] { return model::Utf8Mid("ÄÖ", 2, 3); }, ""},
        {"helper: character at", [] { return model::Utf8At("日本", 1); }, "本"},
        {"zone editor: character c is channel c + 1",
         [] { return Ticks(editors::ZoneChannels("ÄÄÄ10000")); }, "00010000"},
        {"voice editor: word k at characters 4k + 1 to 4k + 3",
         [&] { return editors::MessageText("210,25é,270", words); }, "A  C "},
        {"macro command: fast pulse count is characters 3 and 4",
         [] { return vocabulary::MacroCommandText("48AÂ"); },
         "Fast Pulse Output #8 with AÂ Pulses"},
        {"macro command: time delay is characters 3 and 4",
         [] { return vocabulary::MacroCommandText("60é1"); }, "Time Delay for é1 Seconds"},
        {"macro command: macro number from the third character on",
         [] { return vocabulary::MacroCommandText("815é"); }, "Enable Event Macro #5é"},
        {"voice step: a code of four characters with its band second",
         [] { return vocabulary::VoiceWordText0("90é1"); }, "Invalid Entry"},
        {"keypad: the length limit counts characters", [] { return Typed("ÄÖÜ", 4, '1'); }, "ÄÖÜ1"},
        {"keypad: the length limit still holds", [] { return Typed("ÄÖÜ1", 4, '2'); }, "refused"},
        {"keypad: the main unlock code is seven characters",
         [] {
             // "ÄÖÜ1234" is seven characters but ten bytes in UTF-8.
             return std::string(editors::CheckEntry(editors::kMainUnlockCheck, "ÄÖÜ1234").accepted
                                    ? "ok"
                                    : "refused");
         },
         "ok"},
        {"identification message: 65 characters are kept",
         [&] { return editors::MessageToStore(sixtyFive).value_or("refused"); }, sixtyFive},
        {"identification message: shown with a blank below 65 characters",
         [] { return editors::MessageBoxText("Ω"); }, " Ω"},
        {"step code: four characters are kept", [] { return model::FixStepCode("é123"); }, "é123"},
        {"scheduler: fields at characters 1, 3, 6, 9, 12 and 15",
         [] {
             // Each field is a fixed character slice of the line; "é1" and "0Ä" must come out
             // whole.
             const auto e = editors::EntryFromLine("1,é1,02,03,0Ä,05");
             return e.Enabled + "|" + e.Month + "|" + e.MonthDay + "|" + e.WeekDay + "|" + e.Hour +
                    "|" + e.Minute;
         },
         "1|é1|02|03|0Ä|05"},
        {"report: zone channel c + 1 is character c + 1",
         [] { return report::ReportPages::Pchannel("ÄÄÄ10000", 3); }, "X"},
        {"report: voice message words",
         [&] {
             // PrintPage6 fills VoiceMessageText from MessageLines, reading each word at character
             // positions.
             config.MessageLines[0] = "210,25é,270";
             pages.PrintPage6();
             return pages.VoiceMessageText[0];
         },
         "A  C "},
        {"report: scheduler time at characters 12 and 15",
         [&] {
             // FillSchSt(0) fills PrintScheduleRow from ScheduleLines[0], taking the time from
             // characters 12–13 and 15–16.
             config.ScheduleLines[0] = "1,é2,31,07,2Ω,59";
             pages.FillSchSt(0);
             return pages.PrintScheduleRow.Time + "|" + pages.PrintScheduleRow.Month;
         },
         "2Ω:59|é2"},
        {"image: a message needs three characters before the word count",
         [] { return std::to_string(transfer::CountFields("é,")); }, "0"},
        {"image: zone bits by character",
         [&] {
             // Only the fourth character of the zone line is '1', and the expected byte is 8.
             config.ZoneBits[0] = "ÄÄÄ10000";
             return std::to_string(transfer::ZoneBitsToByte(config, 1));
         },
         "8"},
        {"image: seven keys of a code are seven characters",
         [] {
             // The image is value-initialized; an empty string is the expected result when all
             // seven keys are placed.
             transfer::MemoryImage image{};
             return transfer::DtmfToImage(image, 0, "ÄÖÜ1234");
         },
         ""},
    };
    // The rule name goes with each failure, so a failing row is named in the output.
    for (const Row& row : rows)
        EXPECT_EQ(row.actual(), row.expected) << row.rule;
}

}  // namespace
