#pragma once
#include <optional>
#include <string>

namespace editors {

// A text as a 16-bit whole number: blanks around it, an optional sign, then
// digits only (leading zeros allowed). Nothing for any other text or for a
// number outside -32768..32767.
std::optional<int> WholeNumber16(const std::string& text);

}  // namespace editors
