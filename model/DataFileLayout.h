#pragma once
// Where everything stands in the .370 data file. Each section is its header
// line followed directly by its data lines; element k of a section is at
// header line + 1 + k. Nothing in the file is found by searching, so the
// writer and the reader both place and find lines through these numbers.
//
//   0 banner        51 [CTONES]      214 [SCHEDULER]
//   1 [ZONES]       60 [MESSAGES]    235 [UMACROID]
//  10 [UNLOCK]      81 [EMACROS]     276 [FORCEDENTRY]
//  13 [CODES]      132 [UMCODES]     278 end line
//  23 [LTIMERS]    173 [UMACROS]     279, 280 empty
//  36 [STIMERS]     43 [CWID], 45 [MUTEFREQ], 47 [CWFREQ], 49 [CWSPEED]
#include <cstdint>

#include "model/Config.h"

namespace model {

struct DataFileSection {
    const char* Header;
    std::int16_t Line;  // of the header
    int Count;          // data lines
};

inline constexpr DataFileSection kZonesSection{"[ZONES]", 1, kZones};
inline constexpr DataFileSection kUnlockSection{"[UNLOCK]", 10, kUnlockCodes};
inline constexpr DataFileSection kCodesSection{"[CODES]", 13, kControlCodes};
inline constexpr DataFileSection kLTimersSection{"[LTIMERS]", 23, kLongTimers};
inline constexpr DataFileSection kSTimersSection{"[STIMERS]", 36, kShortTimers};
inline constexpr DataFileSection kCWIdSection{"[CWID]", 43, 1};
inline constexpr DataFileSection kMuteFreqSection{"[MUTEFREQ]", 45, 1};
inline constexpr DataFileSection kCWFreqSection{"[CWFREQ]", 47, 1};
inline constexpr DataFileSection kCWSpeedSection{"[CWSPEED]", 49, 1};
inline constexpr DataFileSection kCTonesSection{"[CTONES]", 51, kCourtesyTones};
inline constexpr DataFileSection kMessagesSection{"[MESSAGES]", 60, kMessages};
inline constexpr DataFileSection kEMacrosSection{"[EMACROS]", 81, kEventMacros};
inline constexpr DataFileSection kUMCodesSection{"[UMCODES]", 132, kUserMacros};
inline constexpr DataFileSection kUMacrosSection{"[UMACROS]", 173, kUserMacros};
inline constexpr DataFileSection kSchedulerSection{"[SCHEDULER]", 214, kScheduleEntries};
inline constexpr DataFileSection kUMacroIdSection{"[UMACROID]", 235, kUserMacros};
inline constexpr DataFileSection kForcedEntrySection{"[FORCEDENTRY]", 276, 1};

inline constexpr const char* kDataFileEndLine = "<--End Data File-->";
inline constexpr std::int16_t kEndLineNumber = 278;
inline constexpr int kDataFileLineCount = 281;  // the end line is followed by two empty lines

// A macro line: the flag, then a comma and four characters for each step.
inline constexpr int kMacroLineLength = 1 + kMacroSteps * 5;
inline constexpr int kScheduleLineLength = 16;

}  // namespace model
