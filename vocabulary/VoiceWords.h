#pragma once
// The controller's spoken-word vocabulary: 284 recorded words, each named by a
// three-digit word code whose hundreds digit is its band. Voice messages hold
// only the codes; the editor shows and edits them as words.
#include <array>
#include <string>
#include <string_view>

#include "vocabulary/ItemList.h"

namespace vocabulary {

inline constexpr int kVocabularyWords = 284;
// Size of the run-time table; the slots after the vocabulary stay empty.
inline constexpr int kVoiceWordSlots = 349;

struct VocabularyEntry {
    std::string_view code;
    std::string_view word;
};

// The vocabulary in the order the word lists show it: the words of bands 2 to 9
// alphabetically, then the six bracketed specials, then the numbers.
extern const std::array<VocabularyEntry, kVocabularyWords> kVocabulary;

struct VoiceWord {
    std::string Code;
    std::string Word;
    bool operator==(const VoiceWord&) const = default;
};

// The run-time word table the application owns; every entry is empty until
// LoadVoiceWords has filled it.
using VoiceWords = std::array<VoiceWord, kVoiceWordSlots>;

// Fills the table and the word-construction window's three lists: every word,
// the one-character words, and the bracketed specials, each entry carrying its
// word code as a number. The lists are emptied first, so a second run leaves
// the same lists.
void LoadVoiceWords(VoiceWords& table, ItemList& cboVoice, ItemList& cbocall, ItemList& cboSpecial);

// Exact whole-text lookups (case-sensitive, no trimming, no numeric reading);
// anything not in the table gives the empty text.
std::string WordFromCode(const VoiceWords& table, const std::string& code);
std::string CodeFromWord(const VoiceWords& table, const std::string& word);

}  // namespace vocabulary
