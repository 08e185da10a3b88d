#pragma once
#include <cstdint>
#include <ctime>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace loader {

// The firmware file in memory: one slot per line, as read, without its line end.
// Slots are never cleared; a run of the program loads at most one file.
inline constexpr int kHexSlots = 10001;

struct HexTable {
    std::vector<std::string> HexLines = std::vector<std::string>(kHexSlots);
    std::int16_t HexLineCount = 0;
};

// Value of one hexadecimal digit; only "0"-"9" and upper-case "A"-"F" count,
// anything else (lower case and a missing character included) is 0.
int HexDigitValue(std::string_view digit);
// Value of two hexadecimal digits, the first one the high digit.
int HexByteValue(std::string_view digits);
// Sum of the data bytes of one record line; -1 for a line that does not begin
// with ":"; nothing when the 16-bit sum overflows (that fails the load).
std::optional<int> LineDataSum(std::string_view line);

// The status-bar panels that a load writes, in the order it writes them.
enum class HexPanel { Path, Size, Date, Lines, Checksum };

std::string FilePathText(const std::string& path);
std::string FileSizeText(std::uintmax_t bytes);
std::string FileDateText(std::time_t changed);
std::string LineCountText(int lines);
std::string ChecksumText(std::int32_t sum);

// Reads the file at path into the table and reports each status text as soon as
// it is known. False when the file cannot be read, has more lines than slots, or
// a sum overflows; the texts and lines written before the failure stay, and
// HexLineCount keeps its previous value. A line ends at CR, CR LF or LF.
using HexStatusFn = std::function<void(HexPanel, const std::string&)>;
bool ReadHexFile(const std::string& path, HexTable& table, const HexStatusFn& show);

}  // namespace loader
