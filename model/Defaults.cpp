/*
 * Sets up a fresh model: LoadDefaults clears it with BlankData and then fills every section with
 * fixed values from the tables and literals below. Courtesy tones go through SetTone, which stores
 * both the split fields and the joined line the file carries. Event macros are reset to disabled
 * with "0000" steps before the listed records are enabled, and user macros, schedule lines and
 * macro ids get uniform values.
 */
#include <array>
#include <string>
#include <utility>
#include <vector>

#include "model/Config.h"

namespace model {
namespace {

constexpr std::array<const char*, kZones> kDefaultZones = {
    "10001101", "10001001", "11000000", "11111110", "00000001", "11000000", "00000000", "00000000"};
constexpr std::array<const char*, kUnlockCodes> kDefaultUnlock = {"5183920", "2749061"};
constexpr std::array<const char*, kControlCodes> kDefaultCodes = {
    "847", "916", "592", "375", "5000", "5001", "5002", "700", "400"};
constexpr std::array<const char*, kLongTimers> kDefaultLongTimers = {
    "180", "180", "480", "120", "600", "60", "600", "1799", "1799", "1799", "1799", "60"};
constexpr std::array<const char*, kShortTimers> kDefaultShortTimers = {"10", "40", "05",
                                                                       "10", "10", "40"};
constexpr std::array<const char*, kMessages> kDefaultMessages = {
    "275,003,070,746", "275,003,070",
    "595,003",         "595,004",
    "595,005",         "595,006",
    "746,838,664,350", "746,838,664,283",
    "830,838,482,100", "275,003,070,746,830,838,482,100",
    "743,253,654",     "743,253,656",
    "743,253,738",     "743,253,283",
    "595,015",         "595,016",
    "595,017",         "595,018",
    "595,019",         "595,020"};

// The enabled event macros, in ascending record order, with their steps from step 0.
const std::vector<std::pair<int, std::vector<const char*>>>& DefaultEventMacros() {
    // The list is built once, on the first call. Neither the record numbers nor the step positions
    // are bounds-checked, so each record must lie below the size of EventMacros and each list must
    // be no longer than kMacroSteps; record 49 needs nine steps.
    static const std::vector<std::pair<int, std::vector<const char*>>> macros = {
        {4, {"1511"}},
        {5, {"1510"}},
        {6, {"1521"}},
        {7, {"1520"}},
        {8, {"1531"}},
        {9, {"1530"}},
        {10, {"1541"}},
        {11, {"1540"}},
        {12, {"5301", "3601", "3800", "5300"}},
        {13, {"5301", "3421", "5300"}},
        {15, {"5201", "3003", "5200"}},
        {16, {"5201", "3004", "5200"}},
        {17, {"6120", "5201", "3201", "5200"}},
        {18, {"6120", "5201", "3202", "5200"}},
        {19, {"5301", "3300"}},
        {20, {"6141", "3002", "6140"}},
        {21, {"6141", "3005", "6140"}},
        {22, {"6141", "3006", "6140"}},
        {23, {"6141", "9650", "9530", "9875", "6140"}},
        {24, {"6141", "9650", "9530", "9324", "6140"}},
        {25, {"6141", "3013", "6140", "7002"}},
        {26, {"7001", "6161", "3012", "6160"}},
        {27, {"6161", "3011", "6160", "7000"}},
        {28, {"6161", "3014", "6160", "7000"}},
        {49, {"6141", "9275", "9003", "9070", "9999", "6001", "9101", "9100", "6140"}},
    };
    return macros;
}

void SetTone(Config& c, int k, const CourtesyTone& tone) {
    c.CourtesyTones[k] = tone;
    // The fields are joined in the order in which ReadCTones slices them. With two characters per
    // field, field j lands at characters 1 + 3j, so the line reads back into the same fields.
    // Fields of any other width would not.
    c.CourtesyToneLines[k] = tone.Tone1 + "," + tone.Len1 + "," + tone.Delay1 + "," + tone.Tone2 +
                             "," + tone.Len2 + "," + tone.Delay2 + "," + tone.Tone3 + "," +
                             tone.Len3;
}

template <std::size_t N>
void Assign(std::array<std::string, N>& into, const std::array<const char*, N>& from) {
    for (std::size_t k = 0; k < N; ++k)
        into[k] = from[k];
}

}  // namespace

void LoadDefaults(Config& c, EditorCopies& e) {
    // BlankData runs first, so anything not set below keeps its blank value.
    BlankData(c, e);
    // The banner is the value a successful read stores in DataHeader.
    c.DataHeader = kDataFileBanner;

    Assign(c.ZoneBits, kDefaultZones);
    Assign(c.UnlockCodes, kDefaultUnlock);
    Assign(c.ControlCodes, kDefaultCodes);
    Assign(c.LongTimers, kDefaultLongTimers);
    Assign(c.ShortTimers, kDefaultShortTimers);
    c.CWId = "VAZ370/R";
    c.MuteFreq = "25";
    c.CWFreq = "23";
    c.CWSpeed = "3";

    SetTone(c, 0, {"09", "03", "00", "16", "03", "00", "21", "03"});
    SetTone(c, 1, {"21", "03", "00", "16", "03", "00", "09", "03"});
    for (int k = 2; k < kCourtesyTones; ++k)
        SetTone(c, k, {"00", "00", "00", "00", "00", "00", "00", "00"});

    Assign(c.MessageLines, kDefaultMessages);

    // Every record is reset before the list is applied, so records not in the list stay disabled
    // and steps after a listed macro's last step stay "0000".
    for (auto& macro : c.EventMacros) {
        macro.Enabled = false;
        macro.Steps.fill("0000");
    }
    for (const auto& [record, steps] : DefaultEventMacros()) {
        c.EventMacros[record].Enabled = true;
        for (std::size_t s = 0; s < steps.size(); ++s)
            c.EventMacros[record].Steps[s] = steps[s];
    }

    for (auto& macro : c.UserMacros) {
        macro.Enabled = false;
        macro.Code.clear();
        macro.Steps.fill("0000");
    }

    // Each line has the 16 characters that ReadScheduler requires.
    c.ScheduleLines.fill("0,00,00,00,00,00");

    for (int k = 0; k < kUserMacros; ++k)
        c.UserMacroIds[k] = "User Macro #" + std::to_string(k + 1) + " Identification Message";

    c.ForcedEntry = "5";
}

}  // namespace model
