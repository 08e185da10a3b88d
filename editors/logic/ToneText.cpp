/*
 * Looks up courtesy-tone codes and texts in two vocabulary option tables by linear search in
 * either direction; a miss gives an empty text.
 */
#include "editors/logic/ToneText.h"

#include <span>

#include "vocabulary/OptionLists.h"

namespace editors {

namespace {

std::string TwoDigits(int code) {
    // Built from tens and units only, so 7 gives "07" and 32 gives "32".
    return std::string{char('0' + code / 10), char('0' + code % 10)};
}

std::string CodeToText(std::span<const vocabulary::OptionEntry> table, const std::string& code) {
    for (const auto& entry : table)
        if (TwoDigits(entry.code) == code)
            return std::string(entry.text);
    return {};
}

std::string TextToCode(std::span<const vocabulary::OptionEntry> table, const std::string& text) {
    for (const auto& entry : table)
        if (entry.text == text)
            return TwoDigits(entry.code);
    return {};
}

}  // namespace

std::string DisplayTone(const std::string& SEL) {
    return CodeToText(vocabulary::kToneFrequencies, SEL);
}

std::string RevToneDisplay(const std::string& SEL) {
    return TextToCode(vocabulary::kToneFrequencies, SEL);
}

std::string DisplayDelay(const std::string& SEL) {
    return CodeToText(vocabulary::kToneTimes, SEL);
}

std::string RevDisplayDelay(const std::string& SEL) {
    return TextToCode(vocabulary::kToneTimes, SEL);
}

}  // namespace editors
