/*
 * Converts between UTF-8 text and Windows-1252 bytes, and counts and slices UTF-8 text by
 * characters rather than bytes. Every function that reads UTF-8 goes through the one decoder
 * NextCodePoint, so bad input is handled the same way everywhere: each invalid lead or broken
 * sequence becomes one U+FFFD and advances a single byte. Bytes become UTF-8 through CodePointOf
 * and AppendUtf8; characters become bytes through ByteOf. The 32-entry table covers the only bytes
 * whose code point differs from the byte's value.
 */
#include "model/CodePage.h"

#include <array>
#include <cstdint>

namespace model {
namespace {

// Code points of the bytes 0x80 to 0x9F; the rest of the code page equals Latin-1.
constexpr std::array<char32_t, 32> kHighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

char32_t CodePointOf(unsigned char byte) {
    return byte >= 0x80 && byte < 0xA0 ? kHighControls[byte - 0x80] : char32_t{byte};
}

int ByteOf(char32_t cp) {
    // A code point that is its own byte returns at once; any other is searched for in the table,
    // and one still unmatched, U+FFFD included, becomes '?'.
    if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF))
        return static_cast<int>(cp);
    for (std::size_t i = 0; i < kHighControls.size(); ++i)
        if (kHighControls[i] == cp)
            return static_cast<int>(0x80 + i);
    return '?';
}

void AppendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// Decodes the character at text[pos], advancing pos past it. An invalid or
// truncated sequence yields U+FFFD and consumes one byte.
char32_t NextCodePoint(std::string_view text, std::size_t& pos) {
    const auto lead = static_cast<unsigned char>(text[pos]);
    int extra = 0;
    char32_t cp = 0;
    char32_t min = 0;
    if (lead < 0x80) {
        ++pos;
        return lead;
    } else if ((lead & 0xE0) == 0xC0) {
        extra = 1, cp = lead & 0x1F, min = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        extra = 2, cp = lead & 0x0F, min = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        extra = 3, cp = lead & 0x07, min = 0x10000;
    } else {
        ++pos;
        return 0xFFFD;
    }
    // The lead needs `extra` continuation bytes after it; when pos + extra equals the size, the
    // last of them would lie past the end.
    if (pos + extra >= text.size()) {
        ++pos;
        return 0xFFFD;
    }
    for (int i = 1; i <= extra; ++i) {
        const auto next = static_cast<unsigned char>(text[pos + i]);
        if ((next & 0xC0) != 0x80) {
            ++pos;
            return 0xFFFD;
        }
        cp = (cp << 6) | (next & 0x3F);
    }
    // Rejects overlong forms (0xC0 0x80 decodes to 0, below min 0x80), values beyond Unicode and
    // surrogate halves.
    if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
        ++pos;
        return 0xFFFD;
    }
    pos += extra + 1;
    return cp;
}

}  // namespace

std::string Utf8ToCp1252(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    // NextCodePoint advances pos itself, so the loop has no increment step.
    for (std::size_t pos = 0; pos < utf8.size();)
        out += static_cast<char>(ByteOf(NextCodePoint(utf8, pos)));
    return out;
}

std::string Cp1252ToUtf8(std::string_view cp1252) {
    std::string out;
    out.reserve(cp1252.size());
    for (char c : cp1252)
        AppendUtf8(out, CodePointOf(static_cast<unsigned char>(c)));
    return out;
}

bool FitsCp1252(std::string_view utf8) {
    for (std::size_t pos = 0; pos < utf8.size();) {
        const char32_t cp = NextCodePoint(utf8, pos);
        // A literal '?' legitimately maps to '?'; any other character that maps to '?' has no byte
        // in the code page.
        if (cp == 0xFFFD || (cp != '?' && ByteOf(cp) == '?'))
            return false;
    }
    return true;
}

std::size_t Utf8Length(std::string_view utf8) {
    std::size_t count = 0;
    // count rises once per decoded character, so each invalid byte counts as one.
    for (std::size_t pos = 0; pos < utf8.size(); ++count)
        NextCodePoint(utf8, pos);
    return count;
}

namespace {

// The byte offset where character `index` starts (the text's size past its end).
std::size_t ByteOffsetOf(std::string_view utf8, std::size_t index) {
    std::size_t pos = 0;
    for (std::size_t k = 0; k < index && pos < utf8.size(); ++k)
        NextCodePoint(utf8, pos);
    return pos;
}

}  // namespace

std::string Utf8Mid(std::string_view utf8, std::size_t from, std::size_t count) {
    // A `from` past the end gives the text's size, so the result is empty; `count` is then counted
    // in characters from that start, and npos keeps the rest.
    const std::size_t start = ByteOffsetOf(utf8, from);
    const std::string_view rest = utf8.substr(start);
    return std::string(
        rest.substr(0, count == std::string_view::npos ? rest.size() : ByteOffsetOf(rest, count)));
}

std::string Utf8At(std::string_view utf8, std::size_t index) {
    return Utf8Mid(utf8, index, 1);
}

}  // namespace model
