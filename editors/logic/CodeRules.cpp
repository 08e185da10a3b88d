#include "editors/logic/CodeRules.h"

#include <array>
#include <string_view>

#include "editors/logic/WholeNumber.h"

namespace editors {
namespace {

constexpr std::array<std::string_view, 9> kCodeHeadings = {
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

constexpr int kDKey = 5;

}  // namespace

std::string CodeHeading(int k) {
    if (k < 0 || k >= static_cast<int>(kCodeHeadings.size()))
        return {};
    return std::string(kCodeHeadings[static_cast<std::size_t>(k)]);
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
    const auto n = WholeNumber16(forcedEntry);
    if (!n)
        return kDKey;
    if (*n < 0)
        return -1;
    return *n <= kDKey ? *n : kDKey;
}

}  // namespace editors
