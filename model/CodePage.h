#pragma once
// Conversion between the model's UTF-8 texts and the Windows-1252 bytes of the
// data file. Every Windows-1252 byte maps to one character and back, the five
// bytes the code page leaves unassigned included (to U+0081, U+008D, U+008F,
// U+0090 and U+009D), so any file read and written again keeps its bytes.
#include <cstddef>
#include <string>
#include <string_view>

namespace model {

// Each character becomes one byte; a character the code page lacks, and a byte
// that is not valid UTF-8, becomes "?".
std::string Utf8ToCp1252(std::string_view utf8);

std::string Cp1252ToUtf8(std::string_view cp1252);

// Whether every character of a UTF-8 text has a byte in the code page (and the
// text is valid UTF-8), so that it is written as it stands.
bool FitsCp1252(std::string_view utf8);

// Character positions in model text. Whatever a rule counts ("character 4 of
// the zone text", "characters 3 and 4 of the code") is a character, never a
// byte of the UTF-8 form; an invalid byte counts as one character, as it is
// written as one "?".

// The number of characters, which is the text's length in the data file.
std::size_t Utf8Length(std::string_view utf8);

// Characters `from` (0-based) to `from + count - 1`, as far as the text has them.
std::string Utf8Mid(std::string_view utf8, std::size_t from,
                    std::size_t count = std::string_view::npos);

// Character `index` (0-based) as its UTF-8 bytes; empty past the end.
std::string Utf8At(std::string_view utf8, std::size_t index);

}  // namespace model
