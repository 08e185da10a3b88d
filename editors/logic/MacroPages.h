#pragma once
// The rules the two macro editors share: pages of five macros over a working
// copy, the step-cell key filter, the macro titles, the commit of the event
// macros with its cell check, and what the macro review shows.
#include <array>
#include <optional>
#include <span>
#include <string>

#include "editors/logic/KeyCodes.h"
#include "model/Config.h"

namespace editors {

inline constexpr int kMacroRows = 5;  // macros on one page
inline constexpr int kEventMacroPages = model::kEventMacros / kMacroRows;
inline constexpr int kUserMacroPages = model::kUserMacros / kMacroRows;
inline constexpr int kStepLength = 4;  // characters of a step code

using MacroSteps = std::array<std::string, model::kMacroSteps>;

// The caption of page button `page` (0-based): "1 - 5", ..., "46 - 50".
std::string MacroPageCaption(int page);

// The key filter of the step cells: a digit or Backspace passes, any other key
// becomes 0 (discarded).
int StepKeyFilter(int KeyAscii);

// " Event Macro 1  Port #1 COR/CTCSS ACTIVE " for index 0; empty outside 0 to 49.
std::string EventMacroTitle(int MacNum);
// " User Macro 1 " for index 0; empty outside 0 to 39.
std::string UserMacroTitle(int MacNum);

// One row of a page as the window shows it.
struct MacroRow {
    bool Enabled = false;
    std::string Code;  // user macros only
    MacroSteps Steps;
};
using MacroPage = std::array<MacroRow, kMacroRows>;

// A working copy of macros, seen through spans so event and user macros share
// the page rules; Codes is empty for the event macros.
struct MacroCopy {
    std::span<bool> Flags;
    std::span<MacroSteps> Steps;
    std::span<std::string> Codes;
};
MacroCopy EventMacroCopy(model::EditorCopies& copies);
MacroCopy UserMacroCopy(model::EditorCopies& copies);

// The five macros from index `group` as a page shows them.
MacroPage PageFromCopy(const MacroCopy& copy, int group);
// Stores a page back as the macros from index `group`; every step passes
// through FixStepCode, so a cell that is not four characters long becomes "0000".
void StorePage(const MacroCopy& copy, int group, const MacroPage& page);

// Takes the working copies from the model, unchanged (no length check).
void LoadEventMacroCopy(const model::Config& config, model::EditorCopies& copies);
void LoadUserMacroCopy(const model::Config& config, model::EditorCopies& copies);

// A step of the working copy, by 0-based macro and step index.
struct MacroCell {
    int macro = 0;
    int step = 0;
    bool operator==(const MacroCell&) const = default;
};

// Commits the event macros in order and stops at the first step that is not
// four characters long: what came before it (the macros before, that macro's
// flag and earlier steps) is already in the model. Returns that step, or
// nothing when every step was committed.
std::optional<MacroCell> CommitEventMacros(const model::EditorCopies& copies,
                                           model::Config& config);
inline constexpr const char* kMacroCellErrorTitle = "Macro Cell Error Detected";
// "Error, Macro at Row 7 Cell 3 Needs Your Attention": macro and step numbers.
std::string MacroCellErrorText(const MacroCell& cell);

// Copies the whole user-macro working copy into the model, without checks.
void CommitUserMacros(const model::EditorCopies& copies, model::Config& config);

// The kinds of macro the review tells apart.
inline constexpr const char* kEventMacroReview = "1";
inline constexpr const char* kUserMacroReview = "2";

// What the review shows of one step: a blank and its description.
std::string ReviewStepText(const std::string& step);
// The review heading of an event macro: its title without the outer blanks.
std::string EventReviewHeading(int MacNum);

}  // namespace editors
