#pragma once
// The editor's one configuration of one controller. Every value is held as text
// in the form the data file stores it; only the macro enable flags are Booleans.
// Index k of an array is element k+1 of its kind (zone k+1, macro k+1, ...),
// except ScheduleLines, where entry k is scheduler entry 30+k.
#include <array>
#include <string>

namespace model {

inline constexpr int kZones = 8;
inline constexpr int kUnlockCodes = 2;
inline constexpr int kControlCodes = 9;
inline constexpr int kLongTimers = 12;
inline constexpr int kShortTimers = 6;
inline constexpr int kCourtesyTones = 8;
inline constexpr int kMessages = 20;
inline constexpr int kEventMacros = 50;
inline constexpr int kUserMacros = 40;
inline constexpr int kMacroSteps = 16;
inline constexpr int kScheduleEntries = 20;

inline constexpr const char* kDataFileBanner = "<--DAD-370 Data File-->";

// What ControlCodes(k) is for: the heading the codes editor asks for it under,
// and the name a code is given when it cannot be sent.
inline constexpr std::array<const char*, kControlCodes> kControlCodeHeadings = {
    "Control Code Port #1",
    "Control Code Port #2",
    "DTMF Access",
    "DTMF Pad Test",
    "Port #2 Disconnect Control Number",
    "Port #2 Connect Control Number",
    "Port #2 Receive-Only Control Number",
    "Voice Demo Control Number",
    "Time-Of-Day Control Number",
};

struct CourtesyTone {
    std::string Tone1, Len1, Delay1, Tone2, Len2, Delay2, Tone3, Len3;
    bool operator==(const CourtesyTone&) const = default;
};

struct EventMacro {
    bool Enabled = false;
    std::array<std::string, kMacroSteps> Steps;
    bool operator==(const EventMacro&) const = default;
};

struct UserMacro {
    bool Enabled = false;
    std::string Code;  // DTMF access code
    std::array<std::string, kMacroSteps> Steps;
    bool operator==(const UserMacro&) const = default;
};

struct Config {
    std::string DataHeader;
    std::array<std::string, kZones> ZoneBits;
    std::array<std::string, kUnlockCodes> UnlockCodes;
    std::array<std::string, kControlCodes> ControlCodes;
    std::array<std::string, kLongTimers> LongTimers;
    std::array<std::string, kShortTimers> ShortTimers;
    std::string CWId;
    std::string MuteFreq;
    std::string CWFreq;
    std::string CWSpeed;
    std::array<std::string, kCourtesyTones> CourtesyToneLines;
    std::array<CourtesyTone, kCourtesyTones> CourtesyTones;
    std::array<std::string, kMessages> MessageLines;
    std::array<EventMacro, kEventMacros> EventMacros;
    std::array<UserMacro, kUserMacros> UserMacros;
    std::array<std::string, kScheduleEntries> ScheduleLines;
    std::array<std::string, kUserMacros> UserMacroIds;
    std::string ForcedEntry;
    // The data-file reader's staging lines of the macros; a download empties them.
    std::array<std::string, kEventMacros> EventMacroLines;
    std::array<std::string, kUserMacros> UserMacroLines;

    bool operator==(const Config&) const = default;
};

struct ScheduleEntry {
    std::string Enabled, Month, MonthDay, WeekDay, Hour, Minute;
    bool operator==(const ScheduleEntry&) const = default;
};

// The working copies the macro editors and the scheduler keep while they page
// through their records; blanking the model empties them too.
struct EditorCopies {
    std::array<bool, kEventMacros> EventMacroFlagsEdit{};
    std::array<std::array<std::string, kMacroSteps>, kEventMacros> EventMacroStepsEdit;
    std::array<bool, kUserMacros> UserMacroFlagsEdit{};
    std::array<std::string, kUserMacros> UserMacroCodesEdit;
    std::array<std::array<std::string, kMacroSteps>, kUserMacros> UserMacroStepsEdit;
    std::array<ScheduleEntry, kScheduleEntries> ScheduleEntries;

    bool operator==(const EditorCopies&) const = default;
};

// Empties the model and the editors' working copies.
void BlankData(Config& config, EditorCopies& copies);

// A typed step code: unchanged when exactly four characters long, else "0000".
std::string FixStepCode(const std::string& stepCode);

// The factory configuration (blanks first, so the working copies end up empty).
void LoadDefaults(Config& config, EditorCopies& copies);

// The text without the blanks at its two ends (a path as a panel shows it).
std::string TrimBlanks(const std::string& text);

// Called after a file was opened or saved; keeps nothing that anything reads.
inline void CopyFileLines() {}

}  // namespace model
