#pragma once
// Voice messages as the voice window shows and edits them: a stored line holds
// three-digit word codes joined by ","; the window shows the words, each
// followed by one blank, and the word-construction dialog builds texts of words
// joined by single blanks. No window and no model value is touched here.
#include <optional>
#include <string>

#include "vocabulary/VoiceWords.h"

namespace editors {

// Most words one message may hold, and the messages shown on one page.
inline constexpr int kMaxMessageWords = 15;
inline constexpr int kMessagesPerPage = 5;

// Index into MessageLines of row 0..4 of page 0..3 (message number - 1).
constexpr int MessageIndex(int page, int row) {
    return page * kMessagesPerPage + row;
}

// 0 for a text of two characters or fewer, else its blanks.
int CountSpaces(const std::string& ST);
// 0 for a text of two characters or fewer, else its commas + 1.
int CountWords(const std::string& ST);

// The words of a stored line, each followed by one blank. Codes are read by
// position, four characters apart, so a line that is not a clean list of
// three-digit codes shows whatever words its positions happen to name; a code
// without a word adds only its blank. A line of no words or of more than
// fifteen shows nothing.
std::string MessageText(const std::string& line, const vocabulary::VoiceWords& table);

// The stored line of a text of words joined by single blanks: their codes
// joined by ",". An empty text gives an empty line; a word that is not in the
// vocabulary gives an empty code.
std::string MessageLine(const std::string& text, const vocabulary::VoiceWords& table);

// The text with one more word: the bare word when the text is empty, else a
// blank and the word.
std::string AppendWord(const std::string& text, const std::string& word);

// The text without its last word; nullopt for a single word, which only
// clearing removes.
std::optional<std::string> WithoutLastWord(const std::string& text);

}  // namespace editors
