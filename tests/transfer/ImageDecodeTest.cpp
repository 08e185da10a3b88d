// Decoding a received memory image, and the round trip model -> image -> model.
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "model/Config.h"
#include "transfer/MemoryImage.h"

namespace transfer {
namespace {

model::Config Defaults() {
    model::Config config;
    model::EditorCopies copies;
    model::LoadDefaults(config, copies);
    return config;
}

MemoryImage ImageWith(std::size_t offset, std::vector<int> bytes) {
    MemoryImage image{};
    for (std::size_t k = 0; k < bytes.size(); ++k)
        image[offset + k] = static_cast<std::uint8_t>(bytes[k]);
    return image;
}

std::string DefaultId(int i) {
    return "User Macro #" + std::to_string(i + 1) + " Identification Message";
}

// What a download of a controller with a cleared memory gives.
TEST(ImageDecode, AllZeroImage) {
    // Starting from the defaults rather than an empty configuration shows that the decode
    // overwrites every field checked below, instead of leaving what was there.
    model::Config c = Defaults();
    DecodeMemoryImage(MemoryImage{}, c);

    // The header does not come from the image bytes, so the decode sets the banner whatever the
    // image holds.
    EXPECT_EQ(c.DataHeader, model::kDataFileBanner);
    for (const auto& z : c.ZoneBits)
        EXPECT_EQ(z, "00000000");
    EXPECT_EQ(c.MuteFreq, "0");
    EXPECT_EQ(c.CWFreq, "0");
    // A zero speed byte decodes to an empty speed, while a zero forced-entry byte decodes to "5",
    // as the code table checked in DecodersOfSingleValues shows.
    EXPECT_EQ(c.CWSpeed, "");
    EXPECT_EQ(c.ForcedEntry, "5");
    for (int e = 0; e < model::kCourtesyTones; ++e) {
        EXPECT_EQ(c.CourtesyToneLines[e], "00,00,00,00,00,00,00,00");
        EXPECT_EQ(c.CourtesyTones[e],
                  (model::CourtesyTone{"00", "00", "00", "00", "00", "00", "00", "00"}));
    }
    for (const auto& u : c.UnlockCodes)
        EXPECT_EQ(u, "");
    for (const auto& k : c.ControlCodes)
        EXPECT_EQ(k, "");
    EXPECT_EQ(c.CWId, "");
    for (const auto& t : c.LongTimers)
        EXPECT_EQ(t, "0");
    for (const auto& t : c.ShortTimers)
        EXPECT_EQ(t, "00");
    for (const auto& m : c.MessageLines)
        EXPECT_EQ(m, "");
    for (const auto& m : c.EventMacros)
        EXPECT_EQ(m, (model::EventMacro{
                         false,
                         {"0000", "0000", "0000", "0000", "0000", "0000", "0000", "0000", "0000",
                          "0000", "0000", "0000", "0000", "0000", "0000", "0000"}}));
    for (int i = 0; i < model::kUserMacros; ++i) {
        EXPECT_FALSE(c.UserMacros[i].Enabled);
        EXPECT_EQ(c.UserMacros[i].Code, "");
        for (const auto& s : c.UserMacros[i].Steps)
            EXPECT_EQ(s, "0000");
        // The identification names come back as the numbered defaults even from an all-zero image,
        // so they are not read from the image.
        EXPECT_EQ(c.UserMacroIds[i], DefaultId(i));
    }
    for (const auto& s : c.ScheduleLines)
        EXPECT_EQ(s, "0,00,00,00,00,00");
}

TEST(ImageDecode, DecodersOfSingleValues) {
    // The first byte is the key count and each later byte is one key code: 3 codes 11, 12, 0 give
    // "*#D", and a count of 9 still yields only seven keys unless a smaller limit is passed.
    EXPECT_EQ(DtmfFromImage(ImageWith(0, {3, 11, 12, 0}), 0), "*#D");
    EXPECT_EQ(DtmfFromImage(ImageWith(0, {9, 1, 2, 3, 4, 5, 6, 7, 8, 9}), 0), "1234567");
    // 0x1A keeps its low nibble 10, which gives "0", and 0xFF keeps 15, which gives "C".
    EXPECT_EQ(DtmfFromImage(ImageWith(0, {2, 0x1A, 0xFF}), 0), "0C");  // low four bits only
    EXPECT_EQ(DtmfFromImage(ImageWith(0, {5, 1, 2, 3, 4, 5}), 0, 2), "12");

    // Two bytes form a big-endian word: 7 * 256 + 7 = 1799 and 127 * 256 + 255 = 32767, while a
    // first byte with its top bit set (128) gives no value.
    EXPECT_EQ(WordFromImage(ImageWith(0, {7, 7}), 0), "1799");
    EXPECT_EQ(WordFromImage(ImageWith(0, {127, 255}), 0), "32767");
    EXPECT_EQ(WordFromImage(ImageWith(0, {128, 0}), 0), std::nullopt);
    // Values below 10 get a leading zero, and larger values are printed in full, so 255 gives
    // three digits.
    EXPECT_EQ(ByteToTwoDigits(ImageWith(0, {5}), 0), "05");
    EXPECT_EQ(ByteToTwoDigits(ImageWith(0, {40}), 0), "40");
    EXPECT_EQ(ByteToTwoDigits(ImageWith(0, {255}), 0), "255");

    // Bits are listed from bit 0 upward, so 127 (0b01111111) reads "11111110".
    EXPECT_EQ(BitsFromImage(ImageWith(0, {127}), 0), "11111110");
    // A bit index outside 0..7 gives 0 rather than reading past the byte.
    EXPECT_EQ(BitOf(0x80, 7), 1);
    EXPECT_EQ(BitOf(0xFF, 8), 0);
    EXPECT_EQ(BitOf(0xFF, -1), 0);

    // Codes 11 to 15 map to keys "0" to "4" and code 0 maps to "5", while codes such as 10 and 16
    // give an empty key.
    for (const auto& [code, key] :
         {std::pair{11, "0"}, std::pair{12, "1"}, std::pair{13, "2"}, std::pair{14, "3"},
          std::pair{15, "4"}, std::pair{0, "5"}, std::pair{10, ""}, std::pair{16, ""}})
        EXPECT_EQ(ForcedEntryFromCode(static_cast<std::uint8_t>(code)), key) << code;
    EXPECT_EQ(CWSpeedFromCode(13), "");

    // Code 0 is "0", 38 is a space and 46, the last entry, is "#", so code 47 lies past the table
    // and gives nothing.
    EXPECT_EQ(CWCharFromCode(0), "0");
    EXPECT_EQ(CWCharFromCode(38), " ");
    EXPECT_EQ(CWCharFromCode(46), "#");
    EXPECT_EQ(CWCharFromCode(47), "");

    // Courtesy tone entries are eight bytes apart, so entry 1 starts at offset 8, and each byte is
    // printed as two digits joined by commas.
    EXPECT_EQ(ToneFromImage(ImageWith(layout::kCourtesyTones + 8, {9, 3, 0, 16, 3, 0, 21, 3}), 1),
              "09,03,00,16,03,00,21,03");

    // With a high byte of 9x the low byte reads as a binary number up to 99 (0x32 gives 50, 0x63
    // gives 99, 0x64 gives 0000), and 0x99 still gives 99. With other high bytes both bytes read
    // as decimal nibbles (0x15 0x11 gives 1511). Any nibble above 9 gives "0000".
    for (const auto& [high, low, step] :
         {std::tuple{0x96, 0x32, "9650"}, std::tuple{0x99, 0x99, "9999"},
          std::tuple{0x9A, 0x00, "0000"}, std::tuple{0x91, 0x01, "9101"},
          std::tuple{0x15, 0x11, "1511"}, std::tuple{0x1A, 0x00, "0000"},
          std::tuple{0x15, 0xA0, "0000"}, std::tuple{0x90, 0x64, "0000"},
          std::tuple{0x90, 0x63, "9099"}})
        EXPECT_EQ(StepFromWord(static_cast<std::uint8_t>(high), static_cast<std::uint8_t>(low)),
                  step)
            << high << " " << low;
}

TEST(ImageDecode, MessageBlocks) {
    // A count byte is followed by two-byte words, each printed as a one-digit first byte and a
    // two-digit second byte, so 7, 46 gives "746". A count of 0 gives an empty text.
    EXPECT_EQ(MessageFromImage(ImageWith(0, {2, 7, 46, 8, 38}), 0), "746,838");
    EXPECT_EQ(MessageFromImage(ImageWith(0, {0, 7, 46, 8, 38}), 0), "");
    // The first byte 12 is above 9 and becomes 0, then 5 becomes "05".
    EXPECT_EQ(MessageFromImage(ImageWith(0, {1, 12, 5}), 0), "005");  // first digit above 9 is 0

    // A count above the block's fifteen words reads no byte of the next block.
    std::vector<int> block = {20};
    // Fifteen words (1, m) fill bytes 1 to 30, and byte 31 is 0, so the next block starting at 32
    // holds count 2, 7, 46. The count of 20 is cut to 15, ending at words "113,114".
    for (int m = 0; m < 15; ++m)
        block.insert(block.end(), {1, m});
    block.insert(block.end(), {0, 2, 7, 46});
    const std::string text = MessageFromImage(ImageWith(0, block), 0);
    EXPECT_EQ(CountFields(text), 15);
    EXPECT_EQ(text.substr(text.size() - 7), "113,114");
}

TEST(ImageDecode, CWIdAndSchedule) {
    // This configuration starts from an empty configuration, not the defaults, and each decode
    // below fully rewrites CWId.
    model::Config c;
    // The count 4 is followed by codes 10 and 11 (letters A and B), 38 (a space) and 1.
    DecodeMemoryImage(ImageWith(layout::kCWId, {4, 10, 11, 38, 1}), c);
    EXPECT_EQ(c.CWId, "AB 1");

    // A count of 20 is cut to 15 characters, so only codes 10 to 24 ("A" to "O") are read.
    std::vector<int> long_id = {20};
    for (int p = 0; p < 15; ++p)
        long_id.push_back(10 + p);
    DecodeMemoryImage(ImageWith(layout::kCWId, long_id), c);
    EXPECT_EQ(c.CWId, "ABCDEFGHIJKLMNO");
    DecodeMemoryImage(ImageWith(layout::kCWId, {3, 10, 99, 11}), c);
    EXPECT_EQ(c.CWId, "AB");  // a code outside the table adds nothing

    // Schedule records are seven bytes long and six of those bytes are decoded. The first byte
    // becomes 0 or 1, with the nonzero 7 of record 19 giving "1", and the other five bytes are
    // printed as two hex digits, so 0x0A gives "0A".
    MemoryImage image = ImageWith(layout::kSchedule, {1, 0x12, 0x31, 0x09, 0xFF, 0x30, 0});
    image[layout::kSchedule + 7 * 19] = 7;
    image[layout::kSchedule + 7 * 19 + 2] = 0x0A;
    image[layout::kSchedule + 7 * 19 + 5] = 0xFF;
    DecodeMemoryImage(image, c);
    EXPECT_EQ(c.ScheduleLines[0], "1,12,31,09,FF,30");
    EXPECT_EQ(c.ScheduleLines[19], "1,00,0A,00,00,FF");
}

TEST(ImageDecode, LongTimerOutOfRangeStaysEmptyAndTheRestDecodes) {
    model::Config c = Defaults();
    MemoryImage image{};
    ASSERT_TRUE(BuildMemoryImage(c, image).ok);
    // Long timers are two-byte words, so this sets the top bit of timer 4's first byte. That word
    // fails to decode, leaving an empty timer, while timer 5 and the other fields still decode.
    image[layout::kLongTimers + 2 * 4] = 128;
    DecodeMemoryImage(image, c);
    EXPECT_EQ(c.LongTimers[4], "");
    EXPECT_EQ(c.LongTimers[5], "60");
    EXPECT_EQ(c.DataHeader, model::kDataFileBanner);
}

TEST(ImageDecode, ClearForDownloadEmptiesWhatTheDownloadRewrites) {
    model::Config c = Defaults();
    // Staged lines and a custom id are set so the clearing has something to remove.
    c.EventMacroLines[3] = "staged";
    c.UserMacroLines[3] = "staged";
    c.UserMacroIds[0] = "Mine";
    ClearForDownload(c);
    // The header is set to a text that is not the banner, which the upload refuses, until a decode
    // writes the banner.
    EXPECT_EQ(c.DataHeader, "<--VAZ370 Data File-->");
    EXPECT_EQ(c.ZoneBits[3], "");
    EXPECT_EQ(c.CWSpeed, "");
    EXPECT_EQ(c.EventMacroLines[3], "");
    EXPECT_EQ(c.UserMacroLines[3], "");
    EXPECT_EQ(c.UserMacroIds[0], DefaultId(0));
    EXPECT_EQ(c.UserMacroIds[39], "User Macro #40 Identification Message");
    // The decode rewrites these whole, so they are left.
    EXPECT_EQ(c.ForcedEntry, "5");
    EXPECT_TRUE(c.EventMacros[49].Enabled);
}

// ---- Round trip ----

// What a decode changes in a configuration that the builder coded.
model::Config AsDownloaded(model::Config c) {
    // The banner, the default ids and the emptied staged lines are the only things a decode sets
    // that are not read back from the image.
    c.DataHeader = model::kDataFileBanner;
    for (int i = 0; i < model::kUserMacros; ++i)
        c.UserMacroIds[i] = DefaultId(i);
    c.EventMacroLines = {};
    c.UserMacroLines = {};
    return c;
}

// Returns count decimal digits drawn from rng.
std::string Digits(std::mt19937& rng, int count) {
    std::string text;
    for (int k = 0; k < count; ++k)
        text += static_cast<char>('0' + rng() % 10);
    return text;
}

std::string TwoDigit(int value) {
    // Values 0 to 9 get a leading zero, the form the editors store.
    return (value < 10 ? "0" : "") + std::to_string(value);
}

// A configuration the editors could have made, in the forms they store.
model::Config RandomConfig(std::mt19937& rng) {
    // Draws an integer from low to high inclusive, so pick(0, 1) returns 0 or 1.
    auto pick = [&rng](int low, int high) {
        return low + static_cast<int>(rng() % static_cast<unsigned>(high - low + 1));
    };
    auto keys = [&] {
        // The key set has fifteen characters, indices 0 to 14, and keys() returns up to seven of
        // them, the default DTMF limit seen above.
        static const std::string kKeys = "0123456789ABC*#";
        std::string text;
        for (int k = pick(0, 7); k > 0; --k)
            text += kKeys[pick(0, 14)];
        return text;
    };
    model::Config c = Defaults();
    for (auto& z : c.ZoneBits)
        for (auto& ch : z)
            ch = pick(0, 1) ? '1' : '0';
    for (auto& u : c.UnlockCodes)
        u = keys();
    for (auto& k : c.ControlCodes)
        k = keys();
    for (auto& t : c.LongTimers)
        t = std::to_string(pick(60, 1799));
    for (auto& t : c.ShortTimers)
        t = TwoDigit(pick(0, 99));
    c.CWId.clear();
    // Draws up to 15 characters, the CWId cap, from the 47 alphabet entries at indices 0 to 46.
    for (int k = pick(0, 15); k > 0; --k)
        c.CWId += kCWAlphabet[pick(0, 46)];
    c.MuteFreq = std::to_string(pick(0, 32));
    c.CWFreq = std::to_string(pick(1, 32));
    c.CWSpeed = std::to_string(pick(1, 5));
    c.ForcedEntry = std::to_string(pick(0, 5));
    for (int e = 0; e < model::kCourtesyTones; ++e) {
        model::CourtesyTone& t = c.CourtesyTones[e];
        t = {TwoDigit(pick(0, 32)), TwoDigit(pick(0, 9)), TwoDigit(pick(0, 9)),
             TwoDigit(pick(0, 32)), TwoDigit(pick(0, 9)), TwoDigit(pick(0, 9)),
             TwoDigit(pick(0, 32)), TwoDigit(pick(0, 9))};
        c.CourtesyToneLines[e] = t.Tone1 + "," + t.Len1 + "," + t.Delay1 + "," + t.Tone2 + "," +
                                 t.Len2 + "," + t.Delay2 + "," + t.Tone3 + "," + t.Len3;
    }
    for (auto& m : c.MessageLines) {
        m.clear();
        // Each message gets up to fifteen three-digit words, the block's limit.
        for (int w = pick(0, 15); w > 0; --w)
            m += (m.empty() ? "" : ",") + Digits(rng, 3);
    }
    auto step = [&] {
        // One case in four is "0000" and half are four random digits. The rest start with 9, and
        // one in five of those ends in "99".
        switch (pick(0, 3)) {
            case 0:
                return std::string("0000");
            case 1:
                return "9" + Digits(rng, 1) + (pick(0, 4) ? Digits(rng, 2) : "99");
            default:
                return Digits(rng, 4);
        }
    };
    for (auto& m : c.EventMacros) {
        m.Enabled = pick(0, 1);
        for (auto& s : m.Steps)
            s = step();
    }
    for (auto& m : c.UserMacros) {
        m.Enabled = pick(0, 1);
        m.Code = keys();
        for (auto& s : m.Steps)
            s = step();
    }
    for (auto& line : c.ScheduleLines) {
        const int month = pick(0, 13);
        const int hour = pick(0, 24);
        // Month 13 and hour 24 are written as "FF", the same form the decoder prints for a 0xFF
        // byte.
        line = std::to_string(pick(0, 1)) + "," + (month == 13 ? "FF" : TwoDigit(month)) + "," +
               TwoDigit(pick(0, 31)) + "," + TwoDigit(pick(0, 9)) + "," +
               (hour == 24 ? "FF" : TwoDigit(hour)) + "," + TwoDigit(pick(0, 59));
    }
    for (auto& id : c.UserMacroIds)
        id = "Id " + Digits(rng, 5);
    // A staged line that the decode must empty, as AsDownloaded expects.
    c.EventMacroLines[0] = "staged line";
    return c;
}

std::vector<std::size_t> ReservedOffsets() {
    // Byte ranges, each given as start and length, that the builder must leave zero.
    const std::pair<std::size_t, std::size_t> ranges[] = {{12, 4},  {120, 8},  {178, 46},
                                                          {296, 8}, {1310, 2}, {2748, 4}};
    std::vector<std::size_t> offsets;
    for (const auto& [start, size] : ranges)
        for (std::size_t i = start; i < start + size; ++i)
            offsets.push_back(i);
    // Byte 7 of every schedule record and byte 31 of every message block.
    for (std::size_t o = 0; o < model::kScheduleEntries; ++o)
        offsets.push_back(layout::kSchedule + 7 * o + 6);
    for (std::size_t k = 0; k < model::kMessages; ++k)
        offsets.push_back(layout::kMessages + 32 * k + 31);
    return offsets;
}

TEST(ImageRoundTrip, FactoryDefaultsComeBackUnchanged) {
    // Passing needs the defaults to already hold the banner, the default ids and empty staged
    // lines, since nothing is adjusted with AsDownloaded here.
    const model::Config defaults = Defaults();
    MemoryImage image;
    ASSERT_TRUE(BuildMemoryImage(defaults, image).ok);
    model::Config decoded;
    DecodeMemoryImage(image, decoded);
    EXPECT_EQ(decoded, defaults);
}

TEST(ImageRoundTrip, RandomConfigurationsComeBackExceptWhatTheImageDoesNotHold) {
    // A fixed seed makes every run draw the same configurations.
    std::mt19937 rng(370);
    const std::vector<std::size_t> reserved = ReservedOffsets();
    for (int run = 0; run < 300; ++run) {
        const model::Config original = RandomConfig(rng);
        MemoryImage image;
        // Filling with a nonzero byte means a zero at a reserved offset proves the builder wrote
        // it.
        image.fill(0xEE);
        const BuildResult result = BuildMemoryImage(original, image);
        ASSERT_TRUE(result.ok) << result.failedValue << " " << result.reason;
        for (std::size_t i : reserved)
            ASSERT_EQ(image[i], 0) << "reserved byte " << i;

        // Whatever the model held before, nothing of it survives the decode.
        model::Config decoded = RandomConfig(rng);
        DecodeMemoryImage(image, decoded);
        ASSERT_EQ(decoded, AsDownloaded(original)) << "run " << run;
    }
}

// Values that come back in another form than they were stored in.
TEST(ImageRoundTrip, ValuesThatComeBackInTheirPlainForm) {
    // Captureless lambdas convert to these plain function pointers. set changes one field from the
    // defaults, and check looks at the decoded result.
    struct Case {
        void (*set)(model::Config&);
        bool (*check)(const model::Config&);
    };
    // Examples: "A[SK]" has four characters outside the table, each coming back as "0"; "1x1"
    // treats non-'1' characters as 0 and pads to eight bits; step "12" is padded on the right to
    // "1200"; "2100" comes back as "52".
    const Case cases[] = {
        {[](model::Config& c) { c.MuteFreq = "05"; },
         [](const model::Config& c) { return c.MuteFreq == "5"; }},
        {[](model::Config& c) { c.CWFreq = "007"; },
         [](const model::Config& c) { return c.CWFreq == "7"; }},
        {[](model::Config& c) { c.CWSpeed = "0"; },
         [](const model::Config& c) { return c.CWSpeed == "3"; }},
        {[](model::Config& c) { c.ForcedEntry = "-1"; },
         [](const model::Config& c) { return c.ForcedEntry == "5"; }},
        {[](model::Config& c) { c.CWId = "A[SK]"; },
         [](const model::Config& c) { return c.CWId == "A0000"; }},
        {[](model::Config& c) { c.CWId = "ab"; },
         [](const model::Config& c) { return c.CWId == "00"; }},
        {[](model::Config& c) { c.ControlCodes[0] = "1D2"; },
         [](const model::Config& c) { return c.ControlCodes[0] == "1D2"; }},
        {[](model::Config& c) { c.ControlCodes[0] = "1X2"; },
         [](const model::Config& c) { return c.ControlCodes[0] == "1D2"; }},
        {[](model::Config& c) { c.LongTimers[0] = ""; },
         [](const model::Config& c) { return c.LongTimers[0] == "0"; }},
        {[](model::Config& c) { c.LongTimers[0] = "0600"; },
         [](const model::Config& c) { return c.LongTimers[0] == "600"; }},
        {[](model::Config& c) { c.LongTimers[0] = "2100"; },
         [](const model::Config& c) { return c.LongTimers[0] == "52"; }},
        {[](model::Config& c) { c.ShortTimers[0] = "5"; },
         [](const model::Config& c) { return c.ShortTimers[0] == "05"; }},
        {[](model::Config& c) { c.ShortTimers[0] = ""; },
         [](const model::Config& c) { return c.ShortTimers[0] == "00"; }},
        {[](model::Config& c) { c.ZoneBits[0] = "1x1"; },
         [](const model::Config& c) { return c.ZoneBits[0] == "10100000"; }},
        {[](model::Config& c) { c.EventMacros[0].Steps[0] = "12"; },
         [](const model::Config& c) { return c.EventMacros[0].Steps[0] == "1200"; }},
        {[](model::Config& c) { c.ScheduleLines[0] = "x"; },
         [](const model::Config& c) { return c.ScheduleLines[0] == "0,00,00,00,00,00"; }},
        {[](model::Config& c) { c.CourtesyTones[0].Tone1 = "31"; },  // the line is what is sent
         [](const model::Config& c) { return c.CourtesyTones[0].Tone1 == "09"; }},
    };
    for (std::size_t k = 0; k < std::size(cases); ++k) {
        // Each case starts from fresh defaults and decodes into an empty configuration, so cases
        // cannot affect one another.
        model::Config c = Defaults();
        cases[k].set(c);
        MemoryImage image;
        ASSERT_TRUE(BuildMemoryImage(c, image).ok) << "case " << k;
        model::Config decoded;
        DecodeMemoryImage(image, decoded);
        EXPECT_TRUE(cases[k].check(decoded)) << "case " << k;
    }
}

}  // namespace
}  // namespace transfer
