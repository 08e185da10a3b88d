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

// The number of characters of a UTF-8 text, which is its length in the data
// file (an invalid byte counts as one character, as it is written as one "?").
std::size_t Utf8Length(std::string_view utf8);

}  // namespace model
