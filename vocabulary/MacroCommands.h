#pragma once
// The macro command catalogue: the one-line description of a macro step code,
// as the macro review and the printed macro pages show it.
#include <string>

namespace vocabulary {

inline constexpr const char* kInvalidEntry = "Invalid Entry";

// "Empty" for "0000", the catalogue's description for a code it knows, and
// "Invalid Entry" for any other text; never fails and never returns "".
// Codes that begin with "9" and a digit are described by VoiceWordText0..9.
std::string MacroCommandText(const std::string& code);

}  // namespace vocabulary
