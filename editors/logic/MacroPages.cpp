/*
 * Holds the page rules both macro editors share. Event and user macros are reached through
 * MacroCopy, spans over the editor's working copies, so PageFromCopy and StorePage serve both,
 * each page covering the five macros from a group index. The Load functions fill the working copy
 * from the model, pages edit it, and the Commit functions write it back. Only the event commit
 * checks step lengths, and it may stop partway. Titles and error texts use 1-based macro numbers.
 */
#include "editors/logic/MacroPages.h"

#include "model/CodePage.h"
#include "vocabulary/MacroCommands.h"

namespace editors {
namespace {

// The events of the event macros 1 to 29; 30 to 49 are the scheduled ones and
// 50 the power-up macro.
constexpr std::array<const char*, 29> kEventNames = {"Port #1 COR/CTCSS ACTIVE",
                                                     "Port #1 COR/CTCSS INACTIVE",
                                                     "Port #2 COR/CTCSS ACTIVE",
                                                     "Port #2 COR/CTCSS INACTIVE",
                                                     "Logic Input #1 Active High",
                                                     "Logic Input #1 Active Low",
                                                     "Logic Input #2 Active High",
                                                     "Logic Input #2 Active Low",
                                                     "Logic Input #3 Active High",
                                                     "Logic Input #3 Active Low",
                                                     "Logic Input #4 Active High",
                                                     "Logic Input #4 Active Low",
                                                     "Courtesy Tone Event Port #1",
                                                     "Courtesy Tone Event Port #2",
                                                     "Reserved",
                                                     "Squelch Tail Message",
                                                     "Transmitter Drop Message",
                                                     "ID Message Initial",
                                                     "ID Message Pending",
                                                     "ID Message Forced",
                                                     "ID Message Final",
                                                     "Timed Message #1",
                                                     "Timed Message #2",
                                                     "DTMF Access Up",
                                                     "DTMF Access Down",
                                                     "Port #2 Receive Only",
                                                     "Port #2 Connect",
                                                     "Port #2 Disconnect",
                                                     "Port #2 Auto Disconnect"};

// Index 49 is macro 50; indexes 29 to 48 fall to the scheduled-event branch.
constexpr int kPowerUpMacro = 49;

// Negatives are ruled out before the size_t comparison, so a negative index never wraps to a huge
// value.
bool inRange(int index, std::size_t size) {
    return index >= 0 && static_cast<std::size_t>(index) < size;
}

}  // namespace

// Page 9 gives "46 - 50": 9 * 5 + 1 to 9 * 5 + 5.
std::string MacroPageCaption(int page) {
    return std::to_string(page * kMacroRows + 1) + " - " +
           std::to_string(page * kMacroRows + kMacroRows);
}

int StepKeyFilter(int KeyAscii) {
    const bool digit = KeyAscii >= '0' && KeyAscii <= '9';
    // Backspace passes with the digits so a cell can still be edited; 0 tells the caller to drop
    // the key.
    return digit || KeyAscii == kBackspace ? KeyAscii : 0;
}

std::string EventMacroTitle(int MacNum) {
    if (!inRange(MacNum, model::kEventMacros))
        return {};
    const std::string number = std::to_string(MacNum + 1);
    std::string event;
    // Index 35 skips this and the power-up case and gives " Event Macro 36  Scheduled Event Macro
    // 36 ".
    if (MacNum < static_cast<int>(kEventNames.size()))
        event = kEventNames[MacNum];
    else if (MacNum == kPowerUpMacro)
        event = "Power Up Macro";
    else
        event = "Scheduled Event Macro " + number;
    return " Event Macro " + number + "  " + event + " ";
}

std::string UserMacroTitle(int MacNum) {
    if (!inRange(MacNum, model::kUserMacros))
        return {};
    return " User Macro " + std::to_string(MacNum + 1) + " ";
}

MacroCopy EventMacroCopy(model::EditorCopies& copies) {
    return {copies.EventMacroFlagsEdit, copies.EventMacroStepsEdit, {}};
}

MacroCopy UserMacroCopy(model::EditorCopies& copies) {
    return {copies.UserMacroFlagsEdit, copies.UserMacroStepsEdit, copies.UserMacroCodesEdit};
}

MacroPage PageFromCopy(const MacroCopy& copy, int group) {
    MacroPage page;
    for (int r = 0; r < kMacroRows; ++r) {
        const int m = group + r;
        // Rows past the end of the copy keep their defaults, so a group near the end gives a
        // partly empty page and never reads out of range.
        if (!inRange(m, copy.Flags.size()))
            continue;
        page[r].Enabled = copy.Flags[m];
        page[r].Steps = copy.Steps[m];
        // Only the user copy has codes; for event macros Code stays empty.
        if (inRange(m, copy.Codes.size()))
            page[r].Code = copy.Codes[m];
    }
    return page;
}

void StorePage(const MacroCopy& copy, int group, const MacroPage& page) {
    for (int r = 0; r < kMacroRows; ++r) {
        const int m = group + r;
        if (!inRange(m, copy.Flags.size()))
            continue;
        copy.Flags[m] = page[r].Enabled;
        if (inRange(m, copy.Codes.size()))
            copy.Codes[m] = page[r].Code;
        // Each step is written through FixStepCode, so what a page stores is normalised even
        // though loading copies steps unchecked.
        for (int s = 0; s < model::kMacroSteps; ++s)
            copy.Steps[m][s] = model::FixStepCode(page[r].Steps[s]);
    }
}

void LoadEventMacroCopy(const model::Config& config, model::EditorCopies& copies) {
    for (int m = 0; m < model::kEventMacros; ++m) {
        // Whole step arrays are copied without any length check, so a malformed step in the model
        // reaches the page as it is.
        copies.EventMacroFlagsEdit[m] = config.EventMacros[m].Enabled;
        copies.EventMacroStepsEdit[m] = config.EventMacros[m].Steps;
    }
}

void LoadUserMacroCopy(const model::Config& config, model::EditorCopies& copies) {
    for (int m = 0; m < model::kUserMacros; ++m) {
        copies.UserMacroFlagsEdit[m] = config.UserMacros[m].Enabled;
        copies.UserMacroCodesEdit[m] = config.UserMacros[m].Code;
        copies.UserMacroStepsEdit[m] = config.UserMacros[m].Steps;
    }
}

std::optional<MacroCell> CommitEventMacros(const model::EditorCopies& copies,
                                           model::Config& config) {
    // Writes as it goes: when macro 6, step 2 is bad, macros 0 to 5, macro 6's flag and its steps
    // 0 and 1 are already in the model, and the rest are untouched.
    for (int m = 0; m < model::kEventMacros; ++m) {
        config.EventMacros[m].Enabled = copies.EventMacroFlagsEdit[m];
        for (int s = 0; s < model::kMacroSteps; ++s) {
            const std::string& step = copies.EventMacroStepsEdit[m][s];
            // Length is counted in UTF-8 characters, not bytes.
            if (model::Utf8Length(step) != kStepLength)
                return MacroCell{m, s};
            config.EventMacros[m].Steps[s] = step;
        }
    }
    return std::nullopt;
}

std::string MacroCellErrorText(const MacroCell& cell) {
    // Converts the 0-based cell to 1-based numbers: MacroCell{6, 2} gives Row 7 Cell 3.
    return "Error, Macro at Row " + std::to_string(cell.macro + 1) + " Cell " +
           std::to_string(cell.step + 1) + " Needs Your Attention";
}

void CommitUserMacros(const model::EditorCopies& copies, model::Config& config) {
    for (int m = 0; m < model::kUserMacros; ++m) {
        // Unlike the event commit, every user macro is copied whatever its step lengths.
        config.UserMacros[m].Enabled = copies.UserMacroFlagsEdit[m];
        config.UserMacros[m].Code = copies.UserMacroCodesEdit[m];
        config.UserMacros[m].Steps = copies.UserMacroStepsEdit[m];
    }
}

std::string ReviewStepText(const std::string& step) {
    return " " + vocabulary::MacroCommandText(step);
}

std::string EventReviewHeading(int MacNum) {
    // Trims the blanks EventMacroTitle pads with; an index outside 0 to 49 gives an empty heading.
    return model::TrimBlanks(EventMacroTitle(MacNum));
}

}  // namespace editors
