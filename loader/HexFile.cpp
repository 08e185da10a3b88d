/*
 * Reads an Intel HEX firmware file into the line table and works out the status texts shown for
 * it: path, size, date, line count and a checksum that adds up the data bytes of every line.
 * Positions inside a line are 1-based, and a missing or non-hex character reads as digit 0, so a
 * short or malformed line still gets a sum instead of an error. ReadHexFile reports each text
 * through the callback as soon as it is known, and fails only on an unreadable file, too many
 * lines or an overflowing sum.
 */
#include "loader/HexFile.h"

#include <sys/stat.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <limits>

namespace loader {
namespace {

// Characters from 1-based position start, at most count of them; empty past the end.
std::string_view Mid(std::string_view text, std::size_t start, std::size_t count) {
    // Position 0 and any start past the last character give an empty view, which every digit
    // reader takes as 0.
    if (start < 1 || start > text.size())
        return {};
    return text.substr(start - 1, count);
}

std::string UpperHex(std::uint32_t value) {
    char buf[16];
    // Upper-case hex with no leading zeros; for example, 300 gives "12C".
    std::snprintf(buf, sizeof buf, "%X", static_cast<unsigned>(value));
    return buf;
}

}  // namespace

int HexDigitValue(std::string_view digit) {
    if (digit.empty())
        return 0;
    const char c = digit.front();
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return 0;
}

int HexByteValue(std::string_view digits) {
    // Example: "3F" gives 16*3 + 15 = 63, "3f" gives 48, and "" gives 0.
    return 16 * HexDigitValue(Mid(digits, 1, 1)) + HexDigitValue(Mid(digits, 2, 1));
}

std::optional<int> LineDataSum(std::string_view line) {
    if (line.empty() || line.front() != ':')
        return -1;
    // The count is characters 2-3 and the data starts at character 10, after the colon, two count
    // digits, four address digits and two type digits; data past the end of the line counts as 0.
    // Example: ":02000000" followed by "0A0B" sums 10 + 11 = 21.
    const int count = HexByteValue(Mid(line, 2, 2));
    int sum = 0;
    for (int k = 0; k < count; ++k) {
        sum += HexByteValue(Mid(line, 10 + 2 * k, 2));
        // The sum is checked after every byte; a count of FF with FF data passes 32767 at the
        // 129th byte (129*255 = 32895).
        if (sum > std::numeric_limits<std::int16_t>::max())
            return std::nullopt;
    }
    return sum;
}

std::string FilePathText(const std::string& path) {
    return path + " ";
}

std::string FileSizeText(std::uintmax_t bytes) {
    char hex[32];
    std::snprintf(hex, sizeof hex, "%jX", bytes);
    // Example: 300 bytes gives " File Size: 300     Hex: 12C".
    return " File Size: " + std::to_string(bytes) + "     Hex: " + hex;
}

std::string FileDateText(std::time_t changed) {
    std::tm local{};
    // The time is shown as local time.
    localtime_r(&changed, &local);
    char buf[64];
    std::strftime(buf, sizeof buf, "%Y-%m-%d %H:%M:%S", &local);
    return std::string(" Created ") + buf;
}

std::string LineCountText(int lines) {
    return " Number of Lines: " + std::to_string(lines) + "  ";
}

std::string ChecksumText(std::int32_t sum) {
    // A negative sum shows as its 32-bit two's complement.
    return "Checksum: " + UpperHex(static_cast<std::uint32_t>(sum));
}

bool ReadHexFile(const std::string& path, HexTable& table, const HexStatusFn& show) {
    std::ifstream in(path, std::ios::binary);
    struct stat info {};
    if (!in || ::stat(path.c_str(), &info) != 0)
        return false;
    // These three texts are shown before any line is read, so they stay up even when the load
    // fails later.
    show(HexPanel::Path, FilePathText(path));
    show(HexPanel::Size, FileSizeText(static_cast<std::uintmax_t>(info.st_size)));
    show(HexPanel::Date, FileDateText(info.st_mtime));

    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (in.bad())
        return false;

    int n = 0;
    std::int64_t fileSum = 0;
    std::size_t pos = 0;
    while (pos < text.size()) {
        std::size_t end = text.find_first_of("\r\n", pos);
        if (end == std::string::npos)
            end = text.size();
        // The count is checked before a line is stored, so at most kHexSlots lines are ever
        // written and the count fits in 16 bits.
        if (n >= kHexSlots)
            return false;
        std::string_view line(text.data() + pos, end - pos);
        // A line is stored before its sum is checked, so the line that fails the load still lands
        // in its slot.
        table.HexLines[n].assign(line);
        // A line without a leading ':' adds -1 to the total, and so does an empty line such as the
        // one between two LFs.
        const std::optional<int> lineSum = LineDataSum(line);
        if (!lineSum)
            return false;
        // The total is kept in 64 bits, so leaving the 32-bit range is caught here rather than
        // wrapped.
        fileSum += *lineSum;
        if (fileSum > std::numeric_limits<std::int32_t>::max() ||
            fileSum < std::numeric_limits<std::int32_t>::min())
            return false;
        ++n;
        pos = end;
        // pos steps over the CR or LF that ended the line, and a CR directly followed by LF counts
        // as one line end. Example: "A\r\nB" gives two lines and "A\n\rB" gives three, the middle
        // one empty.
        if (pos < text.size() && text[pos++] == '\r' && pos < text.size() && text[pos] == '\n')
            ++pos;
    }

    // An empty file reaches here with 0 lines and shows "Checksum: 0".
    show(HexPanel::Lines, LineCountText(n));
    show(HexPanel::Checksum, ChecksumText(static_cast<std::int32_t>(fileSum)));
    // Only a load that gets this far changes the count.
    table.HexLineCount = static_cast<std::int16_t>(n);
    return true;
}

}  // namespace loader
