/*
 * Maps control-code and unlock indices to keypad headings, and a stored forced-entry key to its
 * list position.
 */
#include "editors/logic/CodeRules.h"

#include "editors/logic/WholeNumber.h"
#include "model/Config.h"

namespace editors {
namespace {

// Position of the D key, the last of the six keys.
constexpr int kDKey = 5;

}  // namespace

std::string CodeHeading(int k) {
    if (k < 0 || k >= model::kControlCodes)
        return {};
    return model::kControlCodeHeadings[static_cast<std::size_t>(k)];
}

std::string UnlockHeading(int k) {
    switch (k) {
        case 0:
            return "Main Unlock Code";
        case 1:
            return "Secondary Unlock Code";
        default:
            return {};
    }
}

int ForcedKeyIndex(const std::string& forcedEntry) {
    // Examples: "3" gives 3, "9" gives 5, "x" gives 5, and "-2" gives -1.
    const auto n = WholeNumber16(forcedEntry);
    if (!n)
        return kDKey;
    if (*n < 0)
        return -1;
    return *n <= kDKey ? *n : kDKey;
}

}  // namespace editors
