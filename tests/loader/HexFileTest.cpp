/*
 * Tests the hex-file reader and the figures it reports: LineDataSum, digit and byte values, the
 * status texts, and ReadHexFile filling a HexTable while it hands panel texts to a callback. load
 * keeps each panel's last text in a map, so a test can see which panels a failed read still set.
 * The cases pin the line-ending rules, the 10,001-line table, the 16-bit sum limit and what the
 * table keeps after a failure.
 */
#include <gtest/gtest.h>

#include <map>
#include <numeric>

#include "LoaderTestSupport.h"
#include "loader/HexFile.h"

using loader::HexPanel;
using loader_test::TempDir;

namespace {

// Result of one read: whether ReadHexFile succeeded, and the last text it gave each panel.
struct Loaded {
    bool ok = false;
    std::map<HexPanel, std::string> panels;
};

Loaded load(const std::string& path, loader::HexTable& table) {
    Loaded result;
    result.ok = loader::ReadHexFile(
        path, table, [&](HexPanel panel, const std::string& text) { result.panels[panel] = text; });
    return result;
}

// Builds count copies of line, each ended by CR LF.
std::string linesOf(int count, const std::string& line = ":00000001FF") {
    std::string text;
    for (int i = 0; i < count; ++i)
        text += line + "\r\n";
    return text;
}

}  // namespace

// The sum covers data bytes from position 9 on. In ":0400000012" the only data pair is 12, so the
// sum is 18, and the three bytes the count promises but the line lacks add nothing. A line with no
// leading colon, or an empty line, gives -1.
TEST(HexFigures, LineDataSumTable) {
    const struct {
        std::string line;
        int sum;
    } cases[] = {
        {":10010000214601360121470136007EFE09D2190140", 943},
        {":00000001FF", 0},
        {"10010000214601360121470136007EFE09D2190140", -1},
        {"", -1},
        // Lower-case digits count 0: a different sum from the same record in upper case.
        {":10010000214601360121470136007efe09d2190140", 467},
        // A line shorter than its byte count says: the missing bytes add nothing.
        {":0400000012", 18},
    };
    for (const auto& c : cases)
        EXPECT_EQ(loader::LineDataSum(c.line), std::optional<int>(c.sum)) << c.line;
}

TEST(HexFigures, LineDataSumOverflowsBeyond16Bits) {
    std::string line = ":FF000000";
    for (int i = 0; i < 255; ++i)
        line += "FF";
    // 255 bytes of FF add 65,025, which is past the 32,767 top of a signed 16-bit value, so the
    // result is nullopt.
    EXPECT_EQ(loader::LineDataSum(line), std::nullopt);
    // 128 bytes of FF add 32,640: still within 16 bits.
    EXPECT_EQ(loader::LineDataSum(":80000000" + std::string(256, 'F')), 32640);
}

TEST(HexFigures, DigitValues) {
    const std::pair<std::string, int> digits[] = {{"0", 0}, {"9", 9}, {"A", 10}, {"F", 15},
                                                  {"a", 0}, {"f", 0}, {"G", 0},  {"", 0}};
    for (const auto& [text, value] : digits)
        EXPECT_EQ(loader::HexDigitValue(text), value) << text;
    // 4 × 16 + 13 = 77: the first digit is the high nibble.
    EXPECT_EQ(loader::HexByteValue("4D"), 77);
    EXPECT_EQ(loader::HexByteValue("FF"), 255);
    // A lone "F" is 15 × 16 plus 0 for the missing low digit, which gives 240.
    EXPECT_EQ(loader::HexByteValue("F"), 240);
    EXPECT_EQ(loader::HexByteValue(""), 0);
}

TEST(HexFigures, StatusTexts) {
    EXPECT_EQ(loader::FilePathText("/tmp/a.HEX"), "/tmp/a.HEX ");
    // 1234 decimal is 4D2 in hex, since 4 × 256 + 13 × 16 + 2 = 1234.
    EXPECT_EQ(loader::FileSizeText(1234), " File Size: 1234     Hex: 4D2");
    EXPECT_EQ(loader::LineCountText(0), " Number of Lines: 0  ");
    // 943 = 3 × 256 + 10 × 16 + 15, shown as 3AF.
    EXPECT_EQ(loader::ChecksumText(943), "Checksum: 3AF");
    EXPECT_EQ(loader::ChecksumText(0), "Checksum: 0");
    // -1 prints as its 32-bit two's-complement hex.
    EXPECT_EQ(loader::ChecksumText(-1), "Checksum: FFFFFFFF");
    EXPECT_EQ(loader::FileDateText(0).rfind(" Created ", 0), 0u);
}

TEST(HexFile, ReadsAnObjcopyFileAndItsFigures) {
    const auto path = loader_test::dataPath("firmware.hex");
    const std::string binary = loader_test::readBytes(loader_test::dataPath("firmware.bin"));
    const auto expected = loader_test::crlfLines(path);
    loader::HexTable table;
    const Loaded loaded = load(path.string(), table);
    ASSERT_TRUE(loaded.ok);
    ASSERT_EQ(table.HexLineCount, static_cast<int>(expected.size()));
    for (std::size_t k = 0; k < expected.size(); ++k)
        EXPECT_EQ(table.HexLines[k], expected[k]) << k;
    // The slot after the last line stays empty.
    EXPECT_TRUE(table.HexLines[expected.size()].empty());

    // The data records carry the binary; the file sum is its byte sum plus the
    // four data bytes 00 00 10 00 of the start-address record.
    std::string decoded;
    for (int k = 0; k < table.HexLineCount; ++k) {
        const std::string& line = table.HexLines[k];
        // Characters 7–8 hold the record type, and 00 marks a data record. Characters 1–2 give the
        // byte count, and the data pairs start at character 9.
        if (line.substr(7, 2) != "00")
            continue;
        for (int b = 0; b < loader::HexByteValue(line.substr(1, 2)); ++b)
            decoded += static_cast<char>(loader::HexByteValue(line.substr(9 + 2 * b, 2)));
    }
    EXPECT_EQ(decoded, binary);
    const int byteSum = std::accumulate(binary.begin(), binary.end(), 0, [](int s, char c) {
        return s + static_cast<unsigned char>(c);
    });
    EXPECT_EQ(loaded.panels.at(HexPanel::Checksum), loader::ChecksumText(byteSum + 0x10));
    EXPECT_EQ(loaded.panels.at(HexPanel::Path), path.string() + " ");
    EXPECT_EQ(loaded.panels.at(HexPanel::Lines), loader::LineCountText(table.HexLineCount));
    EXPECT_EQ(loaded.panels.at(HexPanel::Size),
              loader::FileSizeText(std::filesystem::file_size(path)));
}

TEST(HexFile, LineEndsAndLineContents) {
    const struct {
        std::string content;
        std::vector<std::string> lines;
    } cases[] = {
        {":00000001FF\r\n:00000001FF\r\n", {":00000001FF", ":00000001FF"}},
        {":0A\r:0B\r", {":0A", ":0B"}},
        // LF alone ends a line too, so such a file is not read as one long record.
        {":0A\n:0B\n:0C", {":0A", ":0B", ":0C"}},
        {":0A\r\n\r\n:0B", {":0A", "", ":0B"}},
        {":0A\n\n:0B\r\n", {":0A", "", ":0B"}},
        {":0A  \r\n", {":0A  "}},
        {"", {}},
    };
    TempDir dir;
    for (const auto& c : cases) {
        loader::HexTable table;
        ASSERT_TRUE(load(dir.write("f.HEX", c.content), table).ok) << c.content;
        ASSERT_EQ(table.HexLineCount, static_cast<int>(c.lines.size())) << c.content;
        for (std::size_t k = 0; k < c.lines.size(); ++k)
            EXPECT_EQ(table.HexLines[k], c.lines[k]) << c.content;
    }
}

TEST(HexFile, EmptyFileLoadsWithZeroLines) {
    TempDir dir;
    loader::HexTable table;
    // A stale count shows that the read rewrites it rather than leaving it.
    table.HexLineCount = 7;
    const Loaded loaded = load(dir.write("empty.HEX", ""), table);
    ASSERT_TRUE(loaded.ok);
    EXPECT_EQ(table.HexLineCount, 0);
    EXPECT_EQ(loaded.panels.at(HexPanel::Lines), " Number of Lines: 0  ");
    EXPECT_EQ(loaded.panels.at(HexPanel::Checksum), "Checksum: 0");
}

TEST(HexFile, SizeOf1234BytesShowsDecimalAndHex) {
    TempDir dir;
    loader::HexTable table;
    const Loaded loaded = load(dir.write("size.HEX", std::string(1234, 'x')), table);
    ASSERT_TRUE(loaded.ok);
    EXPECT_EQ(loaded.panels.at(HexPanel::Size), " File Size: 1234     Hex: 4D2");
    // The file is one 1234-byte line with no colon, whose sum is -1 per the table above, so the
    // checksum prints FFFFFFFF.
    EXPECT_EQ(loaded.panels.at(HexPanel::Checksum), "Checksum: FFFFFFFF");
}

TEST(HexFile, TenThousandAndOneLinesLoadOneMoreFails) {
    TempDir dir;
    loader::HexTable table;
    // 10,001 lines fill the table exactly, and the last one sits at index 10000.
    ASSERT_TRUE(load(dir.write("full.HEX", linesOf(10001)), table).ok);
    EXPECT_EQ(table.HexLineCount, 10001);
    EXPECT_EQ(table.HexLines[10000], ":00000001FF");

    loader::HexTable second;
    second.HexLineCount = 5;
    // The 10,002nd line makes the read fail after the Path panel was set but before the Lines
    // panel.
    const Loaded failed = load(dir.write("over.HEX", linesOf(10002, ":00000001FE")), second);
    EXPECT_FALSE(failed.ok);
    // What was written before the failure stays; the count does not change.
    EXPECT_EQ(second.HexLineCount, 5);
    EXPECT_EQ(second.HexLines[10000], ":00000001FE");
    EXPECT_TRUE(failed.panels.count(HexPanel::Path));
    EXPECT_FALSE(failed.panels.count(HexPanel::Lines));
}

TEST(HexFile, FailsOnAnOverflowingLineOrAMissingFile) {
    TempDir dir;
    loader::HexTable table;
    // 510 F digits are 255 FF bytes, whose sum overflows as in LineDataSumOverflowsBeyond16Bits,
    // so the read fails.
    const std::string big = ":FF000000" + std::string(510, 'F');
    EXPECT_FALSE(load(dir.write("big.HEX", ":00000001FF\r\n" + big + "\r\n"), table).ok);
    EXPECT_EQ(table.HexLineCount, 0);
    // The line is stored before its sum is taken, so it stays like the lines before it.
    EXPECT_EQ(table.HexLines[1], big);

    // A missing file fails before any panel text is given.
    const Loaded missing = load((dir.path / "none.HEX").string(), table);
    EXPECT_FALSE(missing.ok);
    EXPECT_TRUE(missing.panels.empty());
}
