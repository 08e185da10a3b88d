/*
 * Turns stored CW option codes into list positions and item texts. Every lookup goes through
 * Position, which reads the code as a whole number and offsets it by the list's first code.
 */
#include "editors/logic/CwOptions.h"

#include "editors/logic/WholeNumber.h"
#include "vocabulary/OptionLists.h"

namespace editors {

namespace {

// Position of the stored code in a list of `count` items whose first item has
// code `firstCode`.
int Position(const std::string& stored, int firstCode, int count) {
    // A code that is no number, lies below firstCode, or reaches firstCode + count gives -1; for
    // example, "23" with firstCode 1 gives position 22.
    const auto code = WholeNumber16(stored);
    if (!code)
        return -1;
    const int position = *code - firstCode;
    return position >= 0 && position < count ? position : -1;
}

// The CW frequency list leaves out the table's first entry, so it has one item fewer and
// CWFreqText reads entry i + 1.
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
