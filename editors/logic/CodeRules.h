#pragma once
// The control-code editor's keypad headings and its reading of the stored
// forced-entry key.
#include <string>

namespace editors {

// The keypad heading of control code k (0..8); empty for any other k.
std::string CodeHeading(int k);
// The keypad heading of unlock number k (0 main, 1 secondary); empty otherwise.
std::string UnlockHeading(int k);

// The list position (* # A B C D = 0..5) that a stored forced-entry key
// selects: its number when below 6, the D key for a larger number or a text
// that is no number (the empty text included), none (-1) for a negative one.
int ForcedKeyIndex(const std::string& forcedEntry);

}  // namespace editors
