#pragma once
// What the DTMF keypad does with a key and with OK, apart from its window.
#include <string>

namespace editors {

// The keypad's key sets and entry checks as its openers pass them.
inline constexpr int kTimerKeys = 1;    // digits only
inline constexpr int kCodeKeys = 3;     // digits, A, B, C, * and #
inline constexpr int kCodeKeysMax = 7;  // the longest code or number entered
inline constexpr int kNoCheck = 0;
inline constexpr int kLongTimerCheck = 2;    // 60 to 1799
inline constexpr int kMainUnlockCheck = 10;  // exactly seven keys

// True when the key set offers A, B, C, * and # besides the digits (any set
// but the timers' one).
bool KeySetHasLetters(int keySet);

enum class KeyOutcome { Replaced, Appended, Refused };

// One key typed into the display. The first key of an entry replaces whatever
// the display shows, whatever its length; later keys are appended up to
// maxLength, and one beyond it is refused (the caller beeps).
KeyOutcome TypeKey(std::string& display, bool& firstKey, int maxLength, char key);

// What OK does with the display under an entry check. An empty display always
// passes; a refused entry comes with its message box text and title.
struct EntryVerdict {
    bool accepted = true;
    std::string message;
    std::string title;
};
EntryVerdict CheckEntry(int check, const std::string& display);

}  // namespace editors
