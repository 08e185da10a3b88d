/*
 * Resets the configuration model and the editors' working copies to empty values, and supplies two
 * small text helpers: one forcing a typed step code into shape and one trimming a path for
 * display.
 */
#include "model/Config.h"

#include "model/CodePage.h"

namespace model {

void BlankData(Config& c, EditorCopies& e) {
    for (auto& z : c.ZoneBits)
        z.clear();
    for (auto& u : c.UnlockCodes)
        u.clear();
    for (auto& k : c.ControlCodes)
        k.clear();
    for (auto& t : c.LongTimers)
        t.clear();
    for (auto& t : c.ShortTimers)
        t.clear();
    c.CWId.clear();
    c.MuteFreq.clear();
    c.CWFreq.clear();
    c.CWSpeed.clear();
    for (int k = 0; k < kCourtesyTones; ++k) {
        // Each tone is replaced by a default one, emptying its eight fields together with its
        // line.
        c.CourtesyTones[k] = CourtesyTone{};
        c.CourtesyToneLines[k].clear();
    }
    for (auto& m : c.MessageLines)
        m.clear();
    for (int k = 0; k < kEventMacros; ++k) {
        c.EventMacros[k].Enabled = false;
        e.EventMacroFlagsEdit[k] = false;
        for (int s = 0; s < kMacroSteps; ++s) {
            c.EventMacros[k].Steps[s].clear();
            e.EventMacroStepsEdit[k][s].clear();
        }
    }
    for (int k = 0; k < kUserMacros; ++k) {
        c.UserMacros[k].Enabled = false;
        e.UserMacroFlagsEdit[k] = false;
        e.UserMacroCodesEdit[k].clear();
        c.UserMacros[k].Code.clear();
        c.UserMacroIds[k].clear();
        for (int s = 0; s < kMacroSteps; ++s) {
            c.UserMacros[k].Steps[s].clear();
            e.UserMacroStepsEdit[k][s].clear();
        }
    }
    for (int k = 0; k < kScheduleEntries; ++k) {
        c.ScheduleLines[k].clear();
        // The schedule entry's working copy is reset to all-empty fields alongside its line.
        e.ScheduleEntries[k] = ScheduleEntry{};
    }
    c.ForcedEntry.clear();
    c.DataHeader.clear();
}

// "12" or "12345" become "0000"; a four-character step of non-ASCII characters is kept, though its
// UTF-8 form is longer than four bytes.
std::string FixStepCode(const std::string& stepCode) {
    // Counted in characters, as the step will stand in the data file.
    return Utf8Length(stepCode) == 4 ? stepCode : std::string("0000");
}

std::string TrimBlanks(const std::string& text) {
    const auto first = text.find_first_not_of(' ');
    // An empty or all-blank text returns empty, which also keeps npos out of the length computed
    // below.
    if (first == std::string::npos)
        return {};
    // Only spaces are trimmed: for "  a b  " first is 2 and the last non-blank is 4, so substr(2,
    // 3) gives "a b".
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

}  // namespace model
