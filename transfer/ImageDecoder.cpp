// Turning a memory image received from the controller back into the model.
#include <algorithm>
#include <string_view>

#include "transfer/MemoryImage.h"

namespace transfer {

namespace {

// Set while a download is being decoded: not the banner, so a half-decoded
// model never passes the upload's header check.
constexpr const char* kDownloadHeader = "<--VAZ370 Data File-->";

// Indexed by the low four bits of a DTMF digit code: codes 1..9 give "1".."9", 10 gives "0", 11
// "*", 12 "#", 13..15 "A".."C", and 0 gives "D". This is the reverse of DtmfDigitCode.
constexpr std::string_view kDtmfKeys = "D1234567890*#ABC";

// Pads only values below 10. For example, 5 gives "05", 40 gives "40" and 123 stays "123".
std::string TwoDigits(unsigned value) {
    return (value < 10 ? "0" : "") + std::to_string(value);
}

// High nibble first, in uppercase: 0x3A gives "3A" and 0xFF gives "FF". This is the form
// HexPairToByte reads back.
std::string TwoHexDigits(std::uint8_t byte) {
    static constexpr std::string_view kHex = "0123456789ABCDEF";
    return {kHex[byte >> 4], kHex[byte & 0x0F]};
}

// A start at or past the end gives an empty string instead of letting substr throw; a count that
// runs past the end is cut there.
std::string Mid(const std::string& text, std::size_t start, std::size_t count) {
    return start < text.size() ? text.substr(start, count) : std::string();
}

// Event and user macros share their form: a flag byte and sixteen step words.
template <typename Macro>
void MacroFromImage(const MemoryImage& image, std::size_t flag, std::size_t steps, Macro& macro) {
    // Any nonzero flag byte counts as enabled. Step k is built from the two bytes at steps + 2k,
    // high byte first.
    macro.Enabled = image[flag] != 0;
    for (int k = 0; k < model::kMacroSteps; ++k)
        macro.Steps[k] = StepFromWord(image[steps + 2 * k], image[steps + 2 * k + 1]);
}

}  // namespace

void ClearForDownload(model::Config& c) {
    c.DataHeader = kDownloadHeader;
    // Empties every string of each array passed, one fold step per array.
    auto clear = [](auto&... texts) {
        (std::ranges::for_each(texts, [](std::string& text) { text.clear(); }), ...);
    };
    clear(c.ZoneBits, c.UnlockCodes, c.ControlCodes, c.LongTimers, c.ShortTimers);
    c.CWId.clear();
    clear(c.MessageLines, c.CourtesyToneLines, c.EventMacroLines, c.UserMacroLines,
          c.ScheduleLines);
    c.MuteFreq.clear();
    c.CWFreq.clear();
    c.CWSpeed.clear();
    // The identification messages have no bytes in the image, so they get their default texts
    // here: index 0 gives "User Macro #1 Identification Message".
    for (int i = 0; i < model::kUserMacros; ++i)
        c.UserMacroIds[i] = "User Macro #" + std::to_string(i + 1) + " Identification Message";
}

void DecodeMemoryImage(const MemoryImage& image, model::Config& c) {
    // Clearing first means a value skipped below, such as a long timer with a high byte of 128 or
    // more, stays empty instead of keeping the previous configuration's text.
    ClearForDownload(c);

    for (int z = 0; z < model::kZones; ++z)
        c.ZoneBits[z] = BitsFromImage(image, layout::kZoneBytes + z);

    c.MuteFreq = std::to_string(image[layout::kMuteFreq]);
    c.CWFreq = std::to_string(image[layout::kCWFreq]);
    // Both converters give empty text for a byte outside their tables.
    c.CWSpeed = CWSpeedFromCode(image[layout::kCWSpeed]);
    c.ForcedEntry = ForcedEntryFromCode(image[layout::kForcedEntry]);

    for (int e = 0; e < model::kCourtesyTones; ++e)
        c.CourtesyToneLines[e] = ToneFromImage(image, e);
    // The lines are built first and then split. Field k sits at characters 3k and 3k+1 of
    // "aa,bb,...", so Len1 is characters 3..4.
    for (int e = 0; e < model::kCourtesyTones; ++e) {
        const std::string& line = c.CourtesyToneLines[e];
        model::CourtesyTone& t = c.CourtesyTones[e];
        std::string* fields[] = {&t.Tone1, &t.Len1,   &t.Delay1, &t.Tone2,
                                 &t.Len2,  &t.Delay2, &t.Tone3,  &t.Len3};
        for (std::size_t k = 0; k < std::size(fields); ++k)
            *fields[k] = Mid(line, 3 * k, 2);
    }

    c.UnlockCodes[0] = DtmfFromImage(image, layout::kMainUnlockCode);
    c.UnlockCodes[1] = DtmfFromImage(image, layout::kSecondaryUnlockCode);
    // Control code k is read from the DTMF slot at 224 + 8k.
    for (int k = 0; k < model::kControlCodes; ++k)
        c.ControlCodes[k] = DtmfFromImage(image, layout::kControlCodes + layout::kDtmfSlotSize * k);

    // A word whose high byte is 128 or more gives no value, and that timer stays empty.
    for (int k = 0; k < model::kLongTimers; ++k)
        if (auto word = WordFromImage(image, layout::kLongTimers + 2 * k))
            c.LongTimers[k] = *word;
    for (int k = 0; k < model::kShortTimers; ++k)
        c.ShortTimers[k] = ByteToTwoDigits(image, layout::kShortTimers + k);

    // The first byte of the block is the character count, capped at 15 so the reads stay inside
    // the 16-byte block. Characters follow at offsets 1..count.
    const int chars = std::min<int>(image[layout::kCWId], layout::kMaxCWIdChars);
    for (int p = 1; p <= chars; ++p)
        c.CWId += CWCharFromCode(image[layout::kCWId + p]);

    for (int k = 0; k < model::kMessages; ++k)
        c.MessageLines[k] = MessageFromImage(image, layout::kMessages + layout::kMessageSize * k);

    for (int t = 0; t < model::kEventMacros; ++t)
        EMacroFromImage(image, t, c);
    for (int i = 0; i < model::kUserMacros; ++i)
        UMacroFromImage(image, i, c);
    // The access codes live in their own DTMF slots, not beside the flag and steps, so they are
    // decoded in a separate pass.
    for (int i = 0; i < model::kUserMacros; ++i)
        c.UserMacros[i].Code =
            DtmfFromImage(image, layout::kUserMacroCodes + layout::kDtmfSlotSize * i);

    for (int o = 0; o < model::kScheduleEntries; ++o)
        SchedFromImage(image, o, c);

    c.DataHeader = model::kDataFileBanner;
    // The download enables the commands that need a loaded configuration once
    // this returns; the decode itself touches no window.
}

// For example, 0x81 gives "10000001" (channel 1 first), which ZoneBitsToByte turns back into 0x81.
std::string BitsFromImage(const MemoryImage& image, std::size_t offset) {
    std::string bits;
    for (int k = 0; k < 8; ++k)
        bits += BitOf(image[offset], k) ? '1' : '0';
    return bits;
}

// Bit numbers outside 0..7 give 0 instead of shifting past the byte.
int BitOf(std::uint8_t byte, int bit) {
    if (bit < 0 || bit > 7)
        return 0;
    return (byte >> bit) & 1;
}

// The reverse of ForcedEntryCode: the texts "0".."4" were sent as the DTMF codes 11..15, and "5"
// as 0.
std::string ForcedEntryFromCode(std::uint8_t code) {
    switch (code) {
        case 11:
            return "0";
        case 12:
            return "1";
        case 13:
            return "2";
        case 14:
            return "3";
        case 15:
            return "4";
        case 0:
            return "5";
        default:
            return {};
    }
}

// The reverse of CWSpeedCode for the speed texts "1".."5".
std::string CWSpeedFromCode(std::uint8_t code) {
    switch (code) {
        case 24:
            return "1";
        case 18:
            return "2";
        case 12:
            return "3";
        case 11:
            return "4";
        case 9:
            return "5";
        default:
            return {};
    }
}

std::string ToneFromImage(const MemoryImage& image, int tone) {
    if (tone < 0 || tone >= model::kCourtesyTones)
        return {};
    std::string line;
    for (std::size_t k = 0; k < layout::kCourtesyToneSize; ++k) {
        if (k > 0)
            line += ',';
        line += TwoDigits(image[layout::kCourtesyTones + layout::kCourtesyToneSize * tone + k]);
    }
    // The cut keeps at most 23 characters, the length of eight two-digit fields joined by seven
    // commas.
    return line.substr(0, 23);
}

std::string DtmfFromImage(const MemoryImage& image, std::size_t offset, int maxLength) {
    // Never read past the slot, whatever the caller asks for.
    int keys = std::min({maxLength, static_cast<int>(image[offset]), layout::kMaxDtmfKeys});
    std::string text;
    for (int k = 1; k <= keys; ++k)
        text += kDtmfKeys[image[offset + k] & 0x0F];
    return text;
}

std::optional<std::string> WordFromImage(const MemoryImage& image, std::size_t offset) {
    if (image[offset] >= 128)
        return std::nullopt;
    // High byte first: the bytes 0x03 and 0xB8 give "952".
    return std::to_string(image[offset] * 256 + image[offset + 1]);
}

std::string ByteToTwoDigits(const MemoryImage& image, std::size_t offset) {
    return TwoDigits(image[offset]);
}

std::string CWCharFromCode(std::uint8_t code) {
    if (code >= kCWAlphabet.size())
        return {};
    return std::string(1, kCWAlphabet[code]);
}

std::string MessageFromImage(const MemoryImage& image, std::size_t offset) {
    // A block holds fifteen words; a larger count must not pull in the bytes
    // of the next message.
    const int words = std::min<int>(image[offset], layout::kMaxMessageWords);
    std::string text;
    for (int m = 0; m < words; ++m) {
        if (m > 0)
            text += ',';
        // The first byte is the word's hundreds digit, with any value above 9 read as 0. The
        // second byte holds the last two digits, padded: bytes 1 and 5 give "105".
        const std::uint8_t first = image[offset + 1 + 2 * m];
        text += std::to_string(first > 9 ? 0 : first);
        text += TwoDigits(image[offset + 2 + 2 * m]);
    }
    return text;
}

std::string StepFromWord(std::uint8_t high, std::uint8_t low) {
    // Worked examples: 0x12, 0x34 gives "1234"; 0x95, 0x0C gives "9512"; 0x95, 0x99 gives "9599".
    // A nibble above 9, as in 0x1A, adds a two-digit part, and the length test then returns
    // "0000".
    std::string text = std::to_string(high >> 4) + std::to_string(high & 0x0F);
    if (high >> 4 == 9)
        text += low == 0x99 ? "99" : TwoDigits(low);
    else
        text += std::to_string(low >> 4) + std::to_string(low & 0x0F);
    return text.size() == 4 ? text : "0000";
}

// An index outside 0..49 writes nothing.
void EMacroFromImage(const MemoryImage& image, int index, model::Config& config) {
    if (index >= 0 && index < model::kEventMacros)
        MacroFromImage(image, layout::kEventMacroFlags + index,
                       layout::kEventMacroSteps + layout::kMacroStepsSize * index,
                       config.EventMacros[index]);
}

void UMacroFromImage(const MemoryImage& image, int index, model::Config& config) {
    if (index >= 0 && index < model::kUserMacros)
        MacroFromImage(image, layout::kUserMacroFlags + index,
                       layout::kUserMacroSteps + layout::kMacroStepsSize * index,
                       config.UserMacros[index]);
}

// For example, a record of 5, 0x12, 0x30, 0xFF, 0xFF, 0xFF gives "1,12,30,FF,FF,FF". The flag is
// at character 0 and field k at characters 2 + 3k, the positions ScheduleToImage reads.
void SchedFromImage(const MemoryImage& image, int entry, model::Config& config) {
    if (entry < 0 || entry >= model::kScheduleEntries)
        return;
    const std::size_t r = layout::kSchedule + layout::kScheduleRecordSize * entry;
    // Every field is written as its two hexadecimal digits: BCD fields come back
    // as the decimal texts they were sent as, "FF" stays "FF", and any other
    // byte still comes back as the same byte on the next upload.
    std::string line = image[r] != 0 ? "1" : "0";
    for (std::size_t field = 1; field <= 5; ++field)
        line += "," + TwoHexDigits(image[r + field]);
    config.ScheduleLines[entry] = line;
}

}  // namespace transfer
