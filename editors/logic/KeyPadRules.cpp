#include "editors/logic/KeyPadRules.h"

#include "editors/logic/WholeNumber.h"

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
    if (static_cast<int>(display.size()) >= maxLength)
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
            if (display.size() != 7)
                return {false, "Error! Main Unlock Number Requires a 7 Digit Entry",
                        "Unlock Number"};
            return {};
        default:
            return {};
    }
}

}  // namespace editors
