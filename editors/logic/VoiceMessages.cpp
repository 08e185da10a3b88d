#include "editors/logic/VoiceMessages.h"

#include <algorithm>

#include "model/CodePage.h"
#include "model/Config.h"

namespace editors {
namespace {

// The stored lines and the shown texts are counted in characters, not bytes.
bool tooShortToCount(const std::string& text) {
    return model::Utf8Length(text) <= 2;
}

// Bytes from..from+length-1 of a text cut at blanks, whose positions are bytes.
std::string slice(const std::string& text, std::size_t from, std::size_t length) {
    return from < text.size() ? text.substr(from, length) : std::string();
}

}  // namespace

int CountSpaces(const std::string& ST) {
    if (tooShortToCount(ST))
        return 0;
    return static_cast<int>(std::count(ST.begin(), ST.end(), ' '));
}

int CountWords(const std::string& ST) {
    if (tooShortToCount(ST))
        return 0;
    return static_cast<int>(std::count(ST.begin(), ST.end(), ',')) + 1;
}

std::string MessageText(const std::string& line, const vocabulary::VoiceWords& table) {
    const int words = CountWords(line);
    std::string text;
    if (words < 1 || words > kMaxMessageWords)
        return text;
    for (int k = 0; k < words; ++k)
        // Word k stands at characters 4k + 1 to 4k + 3.
        text += vocabulary::WordFromCode(table, model::Utf8Mid(line, 4 * std::size_t(k), 3)) + " ";
    return text;
}

std::string MessageLine(const std::string& text, const vocabulary::VoiceWords& table) {
    const int words = CountSpaces(text) + 1;
    std::string line;
    std::size_t from = 0;
    for (int k = 0; k < words; ++k) {
        // The last word runs to the end: a short text counts no blanks at all.
        const std::size_t blank = k + 1 < words ? text.find(' ', from) : std::string::npos;
        const std::string word =
            slice(text, from, blank == std::string::npos ? std::string::npos : blank - from);
        if (k > 0)
            line += ",";
        line += vocabulary::CodeFromWord(table, word);
        from = blank == std::string::npos ? text.size() : blank + 1;
    }
    return line;
}

std::string AppendWord(const std::string& text, const std::string& word) {
    return model::TrimBlanks(text + " " + word);
}

std::optional<std::string> WithoutLastWord(const std::string& text) {
    const std::string trimmed = model::TrimBlanks(text);
    const std::size_t blank = trimmed.rfind(' ');
    if (blank == std::string::npos)
        return std::nullopt;
    return trimmed.substr(0, blank);
}

}  // namespace editors
