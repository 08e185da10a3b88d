#include "editors/logic/CwOptions.h"

#include <cstdint>
#include <limits>

#include "vocabulary/OptionLists.h"

namespace editors {

std::optional<int> StoredNumber(const std::string& text) {
    std::size_t i = 0;
    const std::size_t n = text.size();
    while (i < n && text[i] == ' ')
        ++i;
    bool negative = false;
    if (i < n && (text[i] == '+' || text[i] == '-'))
        negative = text[i++] == '-';
    const std::size_t digitsFrom = i;
    long value = 0;
    while (i < n && text[i] >= '0' && text[i] <= '9') {
        value = value * 10 + (text[i] - '0');
        if (value > 32768)
            return std::nullopt;
        ++i;
    }
    if (i == digitsFrom)
        return std::nullopt;
    while (i < n && text[i] == ' ')
        ++i;
    if (i != n)
        return std::nullopt;
    if (negative)
        value = -value;
    if (value < std::numeric_limits<std::int16_t>::min() ||
        value > std::numeric_limits<std::int16_t>::max())
        return std::nullopt;
    return static_cast<int>(value);
}

namespace {

// Position of the stored code in a list of `count` items whose first item has
// code `firstCode`.
int Position(const std::string& stored, int firstCode, int count) {
    const auto code = StoredNumber(stored);
    if (!code)
        return -1;
    const int position = *code - firstCode;
    return position >= 0 && position < count ? position : -1;
}

constexpr int kCWFrequencyCount = static_cast<int>(vocabulary::kToneFrequencies.size()) - 1;

}  // namespace

int CWFreqIndex(const std::string& CWFreq) {
    return Position(CWFreq, 1, kCWFrequencyCount);
}

int MuteFreqIndex(const std::string& MuteFreq) {
    return Position(MuteFreq, 0, static_cast<int>(vocabulary::kToneFrequencies.size()));
}

int CWSpeedIndex(const std::string& CWSpeed) {
    return Position(CWSpeed, 1, static_cast<int>(vocabulary::kCWSpeeds.size()));
}

std::string CWFreqText(const std::string& CWFreq) {
    const int i = CWFreqIndex(CWFreq);
    return i < 0 ? std::string() : std::string(vocabulary::kToneFrequencies[i + 1].text);
}

std::string MuteFreqText(const std::string& MuteFreq) {
    const int i = MuteFreqIndex(MuteFreq);
    return i < 0 ? std::string() : std::string(vocabulary::kToneFrequencies[i].text);
}

std::string CWSpeedText(const std::string& CWSpeed) {
    const int i = CWSpeedIndex(CWSpeed);
    return i < 0 ? std::string() : std::string(vocabulary::kCWSpeeds[i].text);
}

}  // namespace editors
