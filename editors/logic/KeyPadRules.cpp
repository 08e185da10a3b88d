#include "editors/logic/KeyPadRules.h"

#include "editors/logic/WholeNumber.h"
#include "model/CodePage.h"

namespace editors {

bool KeySetHasLetters(int keySet) {
    return keySet != kTimerKeys;
}

KeyOutcome TypeKey(std::string& display, bool& firstKey, int maxLength, char key) {
    if (firstKey) {
        display = std::string(1, key);
        firstKey = false;
        return KeyOutcome::Replaced;
    }
    // Lengths are the characters a user sees: a value taken over from the
    // model may hold letters outside ASCII.
    if (static_cast<int>(model::Utf8Length(display)) >= maxLength)
        return KeyOutcome::Refused;
    display += key;
    return KeyOutcome::Appended;
}

EntryVerdict CheckEntry(int check, const std::string& display) {
    if (display.empty())
        return {};
    switch (check) {
        case kLongTimerCheck: {
            // A value that is no whole number (only one taken over from the
            // model can be) is refused like an out-of-range one.
            const auto seconds = WholeNumber16(display);
            if (!seconds || *seconds < 60 || *seconds > 1799)
                return {false, "Error! Entry must be between 60 and 1799", "Macro Command"};
            return {};
        }
        case kMainUnlockCheck:
            if (model::Utf8Length(display) != 7)
                return {false, "Error! Main Unlock Number Requires a 7 Digit Entry",
                        "Unlock Number"};
            return {};
        default:
            return {};
    }
}

}  // namespace editors
