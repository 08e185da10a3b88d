// Building the controller memory image from the model.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <vector>

#include "model/Config.h"
#include "transfer/MemoryImage.h"

namespace transfer {
namespace {

using Bytes = std::vector<int>;

// Copies count bytes from offset as ints, so gtest prints mismatches as numbers. offset + count
// must lie within the image.
Bytes Slice(const MemoryImage& image, std::size_t offset, std::size_t count) {
    return Bytes(image.begin() + offset, image.begin() + offset + count);
}

// LoadDefaults also fills a set of editor copies, which is discarded; only the configuration is
// returned.
model::Config Defaults() {
    model::Config config;
    model::EditorCopies copies;
    model::LoadDefaults(config, copies);
    return config;
}

MemoryImage Built(const model::Config& config) {
    MemoryImage image;
    const BuildResult result = BuildMemoryImage(config, image);
    // A failed build is reported with the named value and the reason, but the partly built image
    // is still returned.
    EXPECT_TRUE(result.ok) << result.failedValue << " " << result.reason;
    return image;
}

// The factory configuration, byte for byte, as the controller receives it.
TEST(ImageBuild, FactoryDefaultsGiveTheGoldenImage) {
    // The golden file's folder comes from DAD370_TEST_DATA; the test stops at once if the variable
    // is unset or the file does not open.
    const char* dir = std::getenv("DAD370_TEST_DATA");
    ASSERT_NE(dir, nullptr);
    std::ifstream file(std::string(dir) + "/data/defaults.img", std::ios::binary);
    ASSERT_TRUE(file);
    // The file is read whole as raw bytes and must be exactly kImageSize long before any byte is
    // compared.
    const std::vector<char> golden{std::istreambuf_iterator<char>(file), {}};
    ASSERT_EQ(golden.size(), kImageSize);

    const MemoryImage image = Built(Defaults());
    // ASSERT stops at the first differing byte and names its offset, rather than reporting every
    // byte after it.
    for (std::size_t i = 0; i < kImageSize; ++i)
        ASSERT_EQ(image[i], static_cast<std::uint8_t>(golden[i])) << "byte " << i;
}

TEST(ImageBuild, FactoryDefaultsAtKnownPlaces) {
    const MemoryImage image = Built(Defaults());
    EXPECT_EQ(Slice(image, layout::kZoneBytes, 8),
              (Bytes{0xB1, 0x91, 0x03, 127, 0x80, 0x03, 0, 0}));
    EXPECT_EQ(Slice(image, layout::kMuteFreq, 4), (Bytes{25, 23, 12, 0}));
    EXPECT_EQ(Slice(image, layout::kCourtesyTones, 16),
              (Bytes{9, 3, 0, 16, 3, 0, 21, 3, 21, 3, 0, 16, 3, 0, 9, 3}));
    EXPECT_EQ(Slice(image, layout::kControlCodes, 8), (Bytes{3, 8, 4, 7, 0, 0, 0, 0}));
    EXPECT_EQ(Slice(image, layout::kMainUnlockCode, 8), (Bytes{7, 5, 1, 8, 3, 9, 2, 10}));
    // "275,003,070,746"
    EXPECT_EQ(Slice(image, layout::kMessages, 10), (Bytes{4, 2, 75, 0, 3, 0, 70, 7, 46, 0}));
    // Timers take two bytes each, high byte first, so timer 8 sits 14 bytes on and 7, 7 stands for
    // 7 × 256 + 7 = 1799.
    EXPECT_EQ(Slice(image, layout::kLongTimers, 2), (Bytes{0, 180}));
    EXPECT_EQ(Slice(image, layout::kLongTimers + 2 * 7, 2), (Bytes{7, 7}));
    EXPECT_EQ(image[layout::kShortTimers + 2], 5);
    // "VAZ370/R"
    EXPECT_EQ(Slice(image, layout::kCWId, 10), (Bytes{8, 31, 10, 35, 3, 7, 0, 36, 27, 0}));
    EXPECT_EQ(Slice(image, layout::kSchedule, 7), (Bytes{0, 0, 0, 0, 0, 0, 0}));
    // Power-up macro: 6141, 9275, 9003, 9070, 9999, ...
    EXPECT_EQ(Slice(image, layout::kEventMacroSteps + 32 * 49, 10),
              (Bytes{0x61, 0x41, 0x92, 75, 0x90, 3, 0x90, 70, 0x99, 0x99}));
    EXPECT_EQ(image[layout::kEventMacroFlags + 49], 1);
    EXPECT_EQ(image[layout::kEventMacroFlags + 48], 0);
}

TEST(ImageBuild, ConvertersCodeTheWorkedExamples) {
    model::Config c;
    c.ZoneBits[3] = "11111110";
    c.ZoneBits[0] = "1";  // a short line: the missing channels are off
    // The first character is the lowest bit: "11111110" sets bits 0 to 6, giving 127, and "1"
    // gives 1. Zone 9 was not set here and gives 0.
    EXPECT_EQ(ZoneBitsToByte(c, 4), 127);
    EXPECT_EQ(ZoneBitsToByte(c, 1), 1);
    EXPECT_EQ(ZoneBitsToByte(c, 9), 0);

    struct TimerCase {
        const char* text;
        Bytes bytes;
    };
    // Worked values, high byte first: 600 = 2 × 256 + 88 gives 2, 88 and 256 gives 1, 0. Leading
    // zeros are accepted, while 2048 and the empty text both give 0, 0.
    for (const TimerCase& t :
         {TimerCase{"1799", {7, 7}}, TimerCase{"600", {2, 88}}, TimerCase{"180", {0, 180}},
          TimerCase{"2048", {0, 0}}, TimerCase{"256", {1, 0}}, TimerCase{"", {0, 0}},
          TimerCase{"0060", {0, 60}}}) {
        MemoryImage image{};
        // Filling with 0xEE shows that both bytes are written even when the text is empty.
        image.fill(0xEE);
        EXPECT_EQ(WordToImage(image, 100, t.text), "") << t.text;
        EXPECT_EQ(Slice(image, 100, 2), t.bytes) << t.text;
    }

    MemoryImage image{};
    // A key string is stored as its length, then one code per key from the DtmfDigitCode table,
    // with the rest of the 8-byte slot 0. "1D0" gives 3, 1, 0, 10 because D codes as 0 and the
    // digit 0 as 10.
    EXPECT_EQ(DtmfToImage(image, 0, "*#A"), "");
    EXPECT_EQ(Slice(image, 0, 8), (Bytes{3, 11, 12, 13, 0, 0, 0, 0}));
    EXPECT_EQ(DtmfToImage(image, 8, "1D0"), "");
    EXPECT_EQ(Slice(image, 8, 4), (Bytes{3, 1, 0, 10}));

    // A non-digit counts as 0 (1X3Y gives 0x1030), and a short code is padded with zeros on the
    // right (15 gives 0x1500).
    for (const auto& [code, word] :
         {std::pair{"9999", 0x9999}, std::pair{"1511", 0x1511}, std::pair{"9650", 0x9632},
          std::pair{"9101", 0x9101}, std::pair{"0000", 0x0000}, std::pair{"9A99", 0x9099},
          std::pair{"1X3Y", 0x1030}, std::pair{"15", 0x1500}, std::pair{"", 0x0000}})
        EXPECT_EQ(StepWord(code), word) << code;

    c.ScheduleLines[0] = "1,12,31,09,FF,30";
    c.ScheduleLines[1] = "1,ff,3G,09";  // lower case and non-hex count 0; missing fields 0
    c.CWId = "AB 1";
    c.MuteFreq = c.CWFreq = "0";
    for (auto& line : c.CourtesyToneLines)
        line = "00,00,00,00,00,00,00,00";
    image = Built(c);
    // Each schedule line takes seven bytes, with every field read as a hex pair, so the second
    // line starts at offset 7.
    EXPECT_EQ(Slice(image, layout::kSchedule, 14),
              (Bytes{1, 0x12, 0x31, 0x09, 0xFF, 0x30, 0, 1, 0, 0x30, 0x09, 0, 0, 0}));
    // The count 4 includes the blank, which codes as 38; the rest of the 16-byte block stays 0.
    EXPECT_EQ(Slice(image, layout::kCWId, 16),
              (Bytes{4, 10, 11, 38, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));

    // The word count comes first, then each three-digit word as its first digit and a byte for its
    // last two: 746 gives 7, 46.
    EXPECT_EQ(MessageToImage(image, 640, "746,838"), "");
    EXPECT_EQ(Slice(image, 640, 6), (Bytes{2, 7, 46, 8, 38, 0}));
}

TEST(ImageBuild, SmallConverters) {
    // Text under three characters has no fields. From three characters on, the count is the commas
    // plus one, so ",,," gives 4 and "746," gives 2.
    for (const auto& [text, count] :
         {std::pair{"", 0}, std::pair{"7", 0}, std::pair{"7,", 0}, std::pair{"746", 1},
          std::pair{"746,838", 2}, std::pair{",,,", 4}, std::pair{"746,", 2}})
        EXPECT_EQ(CountFields(text), count) << text;

    const std::string keys = "1234567890*#ABCD";
    const Bytes codes = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 0};
    for (std::size_t k = 0; k < keys.size(); ++k)
        EXPECT_EQ(DtmfDigitCode(keys[k]), codes[k]) << keys[k];

    // Lower case and two-character text give 0, which is also the code of "0".
    EXPECT_EQ(CWCharCode("0"), 0);
    EXPECT_EQ(CWCharCode("Z"), 35);
    EXPECT_EQ(CWCharCode("#"), 46);
    EXPECT_EQ(CWCharCode("a"), 0);
    EXPECT_EQ(CWCharCode("AB"), 0);

    // Speed 0 codes the same as 3. Anything other than a single digit 0 to 5, including "03",
    // gives 0.
    for (const auto& [speed, byte] : {std::pair{"1", 24}, std::pair{"2", 18}, std::pair{"3", 12},
                                      std::pair{"4", 11}, std::pair{"5", 9}, std::pair{"0", 12},
                                      std::pair{"6", 0}, std::pair{"", 0}, std::pair{"03", 0}})
        EXPECT_EQ(CWSpeedCode(speed), byte) << speed;
    // Keys 0 to 4 map to 11 to 15; every other text gives 0.
    for (const auto& [key, byte] :
         {std::pair{"0", 11}, std::pair{"1", 12}, std::pair{"2", 13}, std::pair{"3", 14},
          std::pair{"4", 15}, std::pair{"5", 0}, std::pair{"-1", 0}, std::pair{"6", 0}})
        EXPECT_EQ(ForcedEntryCode(key), byte) << key;

    // A single digit becomes the high nibble ("9" gives 0x90), and a lower-case letter counts as 0
    // ("a1" gives 0x01).
    EXPECT_EQ(HexPairToByte("FF"), 255);
    EXPECT_EQ(HexPairToByte("9"), 0x90);
    EXPECT_EQ(HexPairToByte("a1"), 0x01);
}

// A "[" group has no CW code: the group's four bytes stay 0, the count covers them.
TEST(ImageBuild, BracketGroupInCWIdLeavesItsFourBytesZero) {
    model::Config c;
    c.CWId = "A[SK]B";
    MemoryImage image{};
    EXPECT_EQ(CWIdToImage(c, image), "");
    // The count 6 covers A, the four bytes of "[SK]" and B, so B lands at offset 6.
    EXPECT_EQ(Slice(image, layout::kCWId, 8), (Bytes{6, 10, 0, 0, 0, 0, 11, 0}));
    c.CWId = "ABCDEFGHIJKLMN[";  // a group at the end writes nothing past the block
    image.fill(0);
    EXPECT_EQ(CWIdToImage(c, image), "");
    EXPECT_EQ(image[layout::kCWId + 15], 0);
    EXPECT_EQ(image[layout::kCWId + 16], 0);
}

// The model holds UTF-8: a character outside ASCII (only a hand-edited data
// file has one) is still one character, counted once and coded 0.
TEST(ImageBuild, CharacterOutsideAsciiTakesOnePosition) {
    model::Config c = Defaults();
    c.CWId = "ÄB";
    c.ControlCodes[0] = "1é2";
    c.ZoneBits[0] = "é1";
    c.EventMacros[0].Steps[0] = "9é12";
    c.ScheduleLines[0] = "1,é2,31";
    c.MessageLines[0] = "éé";  // two characters: no words
    MemoryImage image = Built(c);
    // Each non-ASCII character counts once, not as its UTF-8 bytes. "ÄB" has count 2 with B at
    // offset 2, and "é1" puts the 1 in bit 1, giving 0x02.
    EXPECT_EQ(Slice(image, layout::kCWId, 4), (Bytes{2, 0, 11, 0}));
    EXPECT_EQ(Slice(image, layout::kControlCodes, 5), (Bytes{3, 1, 0, 2, 0}));
    EXPECT_EQ(image[layout::kZoneBytes], 0x02);
    EXPECT_EQ(Slice(image, layout::kEventMacroSteps, 2), (Bytes{0x90, 12}));
    EXPECT_EQ(Slice(image, layout::kSchedule, 4), (Bytes{1, 0x02, 0x31, 0}));
    EXPECT_EQ(image[layout::kMessages], 0);
    EXPECT_EQ(CountFields("éé"), 0);

    c.CWId = "ÄBCDEFGHIJKLMNO";  // fifteen characters fit
    image = Built(c);
    EXPECT_EQ(image[layout::kCWId], 15);
    EXPECT_EQ(image[layout::kCWId + 15], 24);  // "O"
}

// A value that cannot be coded stops the build there: it is named, and it and
// everything after it stays 0 while everything before it is built.
TEST(ImageBuild, FailingValueStopsTheBuildAndIsNamed) {
    struct Case {
        void (*spoil)(model::Config&);
        std::size_t firstUnbuilt;  // where the failing value's bytes start
        const char* name;
        const char* reason;
    };
    // Each firstUnbuilt is the failing value's own offset. Courtesy tones take 8 bytes each, so
    // tone 2's fourth field "1x" sits at 8 + 3. Long timers take 2 bytes each, so timer 12 sits at
    // 2 × 11 = 22.
    const Case cases[] = {
        {[](model::Config& c) { c.MuteFreq = ""; }, layout::kMuteFreq,
         "Muting beep frequency (\"\")", "is not a number from 0 to 255"},
        {[](model::Config& c) { c.CWFreq = "256"; }, layout::kCWFreq, "CW tone frequency (\"256\")",
         "is not a number from 0 to 255"},
        {[](model::Config& c) { c.CourtesyToneLines[1] = "21,03,00,1x,03,00,09,03"; },
         layout::kCourtesyTones + 8 + 3, "Courtesy tone 2, tone 2 (\"1x\")",
         "is not a number from 0 to 255"},
        {[](model::Config& c) { c.CourtesyToneLines[7] = "00,00"; },
         layout::kCourtesyTones + 56 + 2, "Courtesy tone 8, gap 1 (\"\")",
         "is not a number from 0 to 255"},
        {[](model::Config& c) { c.ControlCodes[4] = "12345678"; }, layout::kControlCodes + 8 * 4,
         "Port #2 Disconnect Control Number (\"12345678\")", "has more than seven keys"},
        {[](model::Config& c) { c.UnlockCodes[1] = "*#*#*#*#"; }, layout::kSecondaryUnlockCode,
         "Secondary Unlock Number (\"*#*#*#*#\")", "has more than seven keys"},
        {[](model::Config& c) { c.UserMacros[39].Code = "000000000"; },
         layout::kUserMacroCodes + 8 * 39, "User macro 40 access code (\"000000000\")",
         "has more than seven keys"},
        {[](model::Config& c) {
             c.MessageLines[2] = "001,002,003,004,005,006,007,008,009,010,011,012,013,014,015,016";
         },
         layout::kMessages + 32 * 2,
         "Voice message 3 (\"001,002,003,004,005,006,007,008,009,010,011,012,013,014,015,016\")",
         "has more than fifteen words"},
        {[](model::Config& c) { c.MessageLines[19] = "746,83"; }, layout::kMessages + 32 * 19,
         "Voice message 20 (\"746,83\")", "is not a list of three-digit word codes"},
        {[](model::Config& c) { c.LongTimers[2] = "abc"; }, layout::kLongTimers + 4,
         "Long timer 3, System Identification (\"abc\")", "is not a number from 0 to 32767"},
        {[](model::Config& c) { c.LongTimers[0] = "-60"; }, layout::kLongTimers,
         "Long timer 1, Port #1 Time-Out (\"-60\")", "is not a number from 0 to 32767"},
        {[](model::Config& c) { c.LongTimers[11] = "32768"; }, layout::kLongTimers + 22,
         "Long timer 12, Fan Control (\"32768\")", "is not a number from 0 to 32767"},
        {[](model::Config& c) { c.ShortTimers[5] = "256"; }, layout::kShortTimers + 5,
         "Short timer 6, CTCSS Encoder Switch Timer (\"256\")", "is not a number from 0 to 255"},
        {[](model::Config& c) { c.CWId = "ABCDEFGHIJKLMNOP"; }, layout::kCWId,
         "CW identification (\"ABCDEFGHIJKLMNOP\")", "has more than fifteen characters"},
    };
    const model::Config defaults = Defaults();
    const MemoryImage good = Built(defaults);
    for (const Case& k : cases) {
        model::Config c = defaults;
        k.spoil(c);
        MemoryImage image;
        // Filling with 0xEE before the build shows that the builder zeroes the whole image: bytes
        // from the failing value on must read 0, not 0xEE.
        image.fill(0xEE);
        const BuildResult result = BuildMemoryImage(c, image);
        EXPECT_FALSE(result.ok) << k.name;
        EXPECT_EQ(result.failedValue, k.name);
        EXPECT_EQ(result.reason, k.reason) << k.name;
        // Everything before the failing value must match the defaults' image byte for byte.
        EXPECT_EQ(Slice(image, 0, k.firstUnbuilt), Slice(good, 0, k.firstUnbuilt)) << k.name;
        for (std::size_t i = k.firstUnbuilt; i < kImageSize; ++i)
            ASSERT_EQ(image[i], 0) << k.name << ", byte " << i;
    }
}

// Texts the editors accept but the builder must not choke on or cut.
TEST(ImageBuild, ValuesThatNeverFail) {
    model::Config c = Defaults();
    c.LongTimers[0] = "";
    c.ShortTimers[0] = "";
    // An unknown speed or forced-entry key codes as 0 rather than failing, and a five-digit step
    // keeps its first four digits (12345 gives 0x12, 0x34).
    c.CWSpeed = "9";
    c.ForcedEntry = "-1";
    c.ControlCodes[0] = "";
    c.MessageLines[0] = "74";  // under three characters: no words
    c.EventMacros[0].Steps[0] = "12345";
    c.ScheduleLines[0] = "";
    c.UnlockCodes[0] = "1234567";  // exactly the room of a slot
    c.CWId = "ABCDEFGHIJKLMNO";
    c.MessageLines[1] = "001,002,003,004,005,006,007,008,009,010,011,012,013,014,015";
    const MemoryImage image = Built(c);
    EXPECT_EQ(Slice(image, layout::kLongTimers, 2), (Bytes{0, 0}));
    EXPECT_EQ(image[layout::kShortTimers], 0);
    EXPECT_EQ(image[layout::kCWSpeed], 0);
    EXPECT_EQ(image[layout::kForcedEntry], 0);
    EXPECT_EQ(Slice(image, layout::kControlCodes, 8), Bytes(8, 0));
    EXPECT_EQ(Slice(image, layout::kMessages, 32), Bytes(32, 0));
    EXPECT_EQ(Slice(image, layout::kEventMacroSteps, 2), (Bytes{0x12, 0x34}));
    EXPECT_EQ(Slice(image, layout::kSchedule, 7), Bytes(7, 0));
    EXPECT_EQ(Slice(image, layout::kMainUnlockCode, 8), (Bytes{7, 1, 2, 3, 4, 5, 6, 7}));
    EXPECT_EQ(image[layout::kCWId], 15);
    EXPECT_EQ(image[layout::kCWId + 15], 24);  // "O"
    // Fifteen words fill the 32-byte slot: the count, then two bytes per word. The last word "015"
    // is 0, 15 at offsets 29 and 30, and byte 31 stays 0.
    EXPECT_EQ(image[layout::kMessages + 32 + 29], 0);
    EXPECT_EQ(image[layout::kMessages + 32 + 30], 15);
    EXPECT_EQ(image[layout::kMessages + 32 + 31], 0);
    EXPECT_EQ(image[layout::kMessages + 64], 2);  // the next message is untouched
}

}  // namespace
}  // namespace transfer
