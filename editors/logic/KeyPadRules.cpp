#include "editors/logic/KeyPadRules.h"

#include "editors/logic/WholeNumber.h"

namespace editors {
namespace {

// The length a user sees: a value taken over from the model may hold letters
// outside ASCII, which take more than one byte of UTF-8.
std::size_t characters(const std::string& text) {
    std::size_t count = 0;
    for (unsigned char c : text)
        if ((c & 0xC0) != 0x80)
            ++count;
    return count;
}

}  // namespace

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
            if (characters(display) != 7)
                return {false, "Error! Main Unlock Number Requires a 7 Digit Entry",
                        "Unlock Number"};
            return {};
        default:
            return {};
    }
}

}  // namespace editors
