// Building the controller's memory image from the configuration model.
#include "transfer/MemoryImage.h"

#include <algorithm>
#include <string_view>

#include "model/CodePage.h"

namespace transfer {

namespace {

// Used only to name a failing long timer in a BuildResult, in the same order as LongTimers.
constexpr std::array<const char*, model::kLongTimers> kLongTimerNames = {
    "Port #1 Time-Out",
    "Port #2 Time-Out",
    "System Identification",
    "System Pending Identification",
    "Programming Length Time-Out",
    "DTMF Access Sleep",
    "Port #2 Auto Disconnect",
    "Timed Message #1",
    "Timed Message #2",
    "Squelch Tail Message",
    "Transmitter Drop-Out Message",
    "Fan Control",
};

// Used only to name a failing short timer, in the same order as ShortTimers.
constexpr std::array<const char*, model::kShortTimers> kShortTimerNames = {
    "COR Drop To Courtesy Beep Timer",
    "Courtesy Beep To PTT Drop",
    "Pre-Voice Delay",
    "Port Turn On Delay",
    "DTMF Muting",
    "CTCSS Encoder Switch Timer",
};

// Names of a courtesy-tone line's fields, in the order of their eight bytes in the record.
constexpr std::array<const char*, layout::kCourtesyToneSize> kToneFieldNames = {
    "tone 1", "length 1", "gap 1", "tone 2", "length 2", "gap 2", "tone 3", "length 3",
};

// A text of decimal digits only; longer numbers saturate so that they still
// fail every range check.
std::optional<long> ParseDecimal(std::string_view text) {
    // Empty text is no number, so NumberToImage rejects it; WordToImage and ByteToImage handle
    // empty text before calling this.
    if (text.empty())
        return std::nullopt;
    long value = 0;
    for (char c : text) {
        if (c < '0' || c > '9')
            return std::nullopt;
        value = std::min(value * 10 + (c - '0'), 1'000'000'000L);
    }
    return value;
}

// Like Mid$: the characters that exist of [start, start + count).
std::string_view Part(std::string_view text, std::size_t start, std::size_t count) {
    // A start at or past the end gives an empty view instead of letting substr throw.
    if (start >= text.size())
        return {};
    return text.substr(start, count);
}

// High byte first, as the layout requires: 952 is written as 0x03, then 0xB8.
void PutWord(MemoryImage& image, std::size_t offset, std::uint16_t word) {
    image[offset] = static_cast<std::uint8_t>(word >> 8);
    image[offset + 1] = static_cast<std::uint8_t>(word & 0xFF);
}

// The model holds UTF-8; the image counts and places characters, one byte each
// as the data file stores them, so a character outside ASCII is one position
// (and codes 0) rather than two or three.
std::string Chars(std::string_view text) {
    return model::Utf8ToCp1252(text);
}

// Wraps the value's text for failedValue: abc becomes ("abc") after the value's name.
std::string Quoted(const std::string& text) {
    return " (\"" + text + "\")";
}

// A step outside 0..15 gives word 0. The text is converted to single bytes so StepWord sees one
// character per position.
std::uint16_t MacroStepWord(const std::array<std::string, model::kMacroSteps>& steps, int step) {
    if (step < 0 || step >= model::kMacroSteps)
        return 0;
    return StepWord(Chars(steps[step]));
}

void StepsToImage(const std::array<std::string, model::kMacroSteps>& steps, std::size_t offset,
                  MemoryImage& image) {
    // Each step takes two bytes, so the 16 steps fill the 32-byte block.
    for (int k = 0; k < model::kMacroSteps; ++k)
        PutWord(image, offset + 2 * k, MacroStepWord(steps, k));
}

// Reads the form SchedFromImage writes. "1,12,30,FF,FF,FF" gives the bytes 1, 0x12, 0x30, 0xFF,
// 0xFF, 0xFF, and a missing field gives 0.
void ScheduleToImage(const std::string& text, std::size_t offset, MemoryImage& image) {
    const std::string line = Chars(text);
    image[offset] = (!line.empty() && line[0] == '1') ? 1 : 0;
    for (std::size_t field = 0; field < 5; ++field)
        image[offset + 1 + field] = HexPairToByte(std::string(Part(line, 2 + 3 * field, 2)));
}

// Runs the conversions in image order and keeps the first failure.
class Builder {
public:
    // Holds references only, so the builder must not outlive either the config or the image.
    Builder(const model::Config& config, MemoryImage& image) : c_(config), image_(image) {}

    BuildResult Run() {
        // Zeroing first means that after an early return every section not yet reached stays 0,
        // and reserved bytes are never written at all.
        image_.fill(0);
        // Zone bits cannot fail, because any character other than '1' reads as an off channel.
        for (int z = 1; z <= model::kZones; ++z)
            image_[layout::kZoneBytes + z - 1] = ZoneBitsToByte(c_, z);

        // The || stops at the first failing frequency, so result_ names that one.
        if (!Check(NumberToImage(image_, layout::kMuteFreq, c_.MuteFreq), "Muting beep frequency",
                   c_.MuteFreq) ||
            !Check(NumberToImage(image_, layout::kCWFreq, c_.CWFreq), "CW tone frequency",
                   c_.CWFreq))
            return result_;
        // Speed and forced entry are not checked; text outside their tables is coded as 0.
        image_[layout::kCWSpeed] = CWSpeedCode(c_.CWSpeed);
        image_[layout::kForcedEntry] = ForcedEntryCode(c_.ForcedEntry);

        for (int e = 0; e < model::kCourtesyTones; ++e)
            if (!CourtesyTone(e))
                return result_;

        for (int i = 0; i < model::kUserMacros; ++i)
            image_[layout::kUserMacroFlags + i] = c_.UserMacros[i].Enabled ? 1 : 0;
        for (int t = 0; t < model::kEventMacros; ++t)
            image_[layout::kEventMacroFlags + t] = c_.EventMacros[t].Enabled ? 1 : 0;

        // Slots 1..9 are the control codes and 10..11 the main and secondary unlock codes, the
        // same numbering CodeSlotToImage uses, so SlotName and SlotText describe the slot being
        // coded.
        for (int slot = 1; slot <= model::kControlCodes + model::kUnlockCodes; ++slot)
            if (!Check(CodeSlotToImage(c_, slot, image_), SlotName(slot), SlotText(slot)))
                return result_;
        for (int i = 0; i < model::kUserMacros; ++i)
            if (!Check(UMacroCodeToImage(c_, i, image_),
                       "User macro " + std::to_string(i + 1) + " access code",
                       c_.UserMacros[i].Code))
                return result_;

        for (int k = 0; k < model::kMessages; ++k)
            if (!Check(MessageToImage(image_, layout::kMessages + layout::kMessageSize * k,
                                      c_.MessageLines[k]),
                       "Voice message " + std::to_string(k + 1), c_.MessageLines[k]))
                return result_;

        for (int k = 0; k < model::kLongTimers; ++k)
            if (!Check(WordToImage(image_, layout::kLongTimers + 2 * k, c_.LongTimers[k]),
                       "Long timer " + std::to_string(k + 1) + ", " + kLongTimerNames[k],
                       c_.LongTimers[k]))
                return result_;
        for (int k = 0; k < model::kShortTimers; ++k)
            if (!Check(ByteToImage(image_, layout::kShortTimers + k, c_.ShortTimers[k]),
                       "Short timer " + std::to_string(k + 1) + ", " + kShortTimerNames[k],
                       c_.ShortTimers[k]))
                return result_;

        if (!Check(CWIdToImage(c_, image_), "CW identification", c_.CWId))
            return result_;

        // These conversions cannot fail, so they run without Check. The event-macro steps come
        // last because they end the image.
        for (int i = 0; i < model::kUserMacros; ++i)
            StepsToImage(c_.UserMacros[i].Steps,
                         layout::kUserMacroSteps + layout::kMacroStepsSize * i, image_);
        for (int o = 0; o < model::kScheduleEntries; ++o)
            ScheduleToImage(c_.ScheduleLines[o],
                            layout::kSchedule + layout::kScheduleRecordSize * o, image_);
        for (int t = 0; t < model::kEventMacros; ++t)
            StepsToImage(c_.EventMacros[t].Steps,
                         layout::kEventMacroSteps + layout::kMacroStepsSize * t, image_);
        // When no Check failed, result_ still holds its default ok = true.
        return result_;
    }

private:
    // Each caller returns at once on false, so the first failure recorded is never overwritten.
    bool Check(const CodingError& error, const std::string& name, const std::string& text) {
        if (error.empty())
            return true;
        result_ = {false, name + Quoted(text), error};
        return false;
    }

    // A line shorter than the eight fields leaves an empty field, which NumberToImage rejects. The
    // failing field is shown converted back to UTF-8.
    bool CourtesyTone(int e) {
        const std::string line = Chars(c_.CourtesyToneLines[e]);
        for (std::size_t k = 0; k < layout::kCourtesyToneSize; ++k) {
            std::string field(Part(line, 3 * k, 2));
            if (!Check(
                    NumberToImage(
                        image_, layout::kCourtesyTones + layout::kCourtesyToneSize * e + k, field),
                    "Courtesy tone " + std::to_string(e + 1) + ", " + kToneFieldNames[k],
                    model::Cp1252ToUtf8(field)))
                return false;
        }
        return true;
    }

    // Slot 10 is the main unlock number and slot 11 the secondary one; slots 1..9 take
    // control-code headings 0..8.
    static std::string SlotName(int slot) {
        if (slot <= model::kControlCodes)
            return model::kControlCodeHeadings[slot - 1];
        return slot == model::kControlCodes + 1 ? "Main Unlock Number" : "Secondary Unlock Number";
    }

    // Returns a reference into the config, valid as long as the config is.
    const std::string& SlotText(int slot) const {
        if (slot <= model::kControlCodes)
            return c_.ControlCodes[slot - 1];
        return c_.UnlockCodes[slot - model::kControlCodes - 1];
    }

    const model::Config& c_;
    MemoryImage& image_;
    BuildResult result_;
};

}  // namespace

BuildResult BuildMemoryImage(const model::Config& config, MemoryImage& image) {
    return Builder(config, image).Run();
}

// "123,045" gives 2. A text under three characters gives 0, so an empty message is written with
// count 0.
int CountFields(const std::string& text) {
    if (model::Utf8Length(text) < 3)
        return 0;
    return static_cast<int>(std::count(text.begin(), text.end(), ',')) + 1;
}

// "10000001" gives 0x81. Characters past the eighth are ignored, and a shorter text leaves the
// remaining channels off.
std::uint8_t ZoneBitsToByte(const model::Config& config, int zone) {
    if (zone < 1 || zone > model::kZones)
        return 0;
    const std::string bits = Chars(config.ZoneBits[zone - 1]);
    std::uint8_t byte = 0;
    for (std::size_t j = 0; j < 8 && j < bits.size(); ++j)
        if (bits[j] == '1')
            byte |= static_cast<std::uint8_t>(1U << j);
    return byte;
}

std::uint8_t DtmfDigitCode(char key) {
    switch (key) {
        case '0':
            return 10;
        case '*':
            return 11;
        case '#':
            return 12;
        case 'A':
            return 13;
        case 'B':
            return 14;
        case 'C':
            return 15;
        default:
            // Any other character, 'D' included, gives 0, which DtmfFromImage decodes as "D".
            return (key >= '1' && key <= '9') ? static_cast<std::uint8_t>(key - '0') : 0;
    }
}

CodingError DtmfToImage(MemoryImage& image, std::size_t offset, const std::string& text) {
    const std::string keys = Chars(text);
    // The length test runs before any write, so a rejected code leaves its slot all 0.
    if (keys.size() > static_cast<std::size_t>(layout::kMaxDtmfKeys))
        return "has more than seven keys";
    if (keys.empty())
        return {};
    // For example, "12#" writes the count 3, then 1, 2 and 12.
    image[offset] = static_cast<std::uint8_t>(keys.size());
    for (std::size_t k = 0; k < keys.size(); ++k)
        image[offset + 1 + k] = DtmfDigitCode(keys[k]);
    return {};
}

CodingError CodeSlotToImage(const model::Config& config, int slot, MemoryImage& image) {
    if (slot >= 1 && slot <= model::kControlCodes)
        return DtmfToImage(image, layout::kControlCodes + layout::kDtmfSlotSize * (slot - 1),
                           config.ControlCodes[slot - 1]);
    if (slot == model::kControlCodes + 1)
        return DtmfToImage(image, layout::kMainUnlockCode, config.UnlockCodes[0]);
    if (slot == model::kControlCodes + 2)
        return DtmfToImage(image, layout::kSecondaryUnlockCode, config.UnlockCodes[1]);
    return {};
}

CodingError UMacroCodeToImage(const model::Config& config, int index, MemoryImage& image) {
    if (index < 0 || index >= model::kUserMacros)
        return {};
    return DtmfToImage(image, layout::kUserMacroCodes + layout::kDtmfSlotSize * index,
                       config.UserMacros[index].Code);
}

CodingError MessageToImage(MemoryImage& image, std::size_t offset, const std::string& message) {
    const int words = CountFields(message);
    const std::string text = Chars(message);
    if (words > layout::kMaxMessageWords)
        return "has more than fifteen words";
    // Every word must be three digits: a short or broken word would otherwise
    // be sent as a different word code than the one stored.
    for (int m = 0; m < words; ++m) {
        // Word m is expected at characters 4m..4m+2 of "ddd,ddd,...", so "123,045" gives "123" and
        // "045".
        std::string_view word = Part(text, 4 * m, 3);
        if (word.size() != 3 || !ParseDecimal(word))
            return "is not a list of three-digit word codes";
    }
    // Written only after every word has passed, so a failure leaves the block all 0.
    image[offset] = static_cast<std::uint8_t>(words);
    for (int m = 0; m < words; ++m) {
        // "123" is stored as 1 and 23, and "045" as 0 and 45.
        image[offset + 1 + 2 * m] = static_cast<std::uint8_t>(text[4 * m] - '0');
        image[offset + 2 + 2 * m] =
            static_cast<std::uint8_t>(*ParseDecimal(Part(text, 4 * m + 1, 2)));
    }
    return {};
}

CodingError WordToImage(MemoryImage& image, std::size_t offset, const std::string& text) {
    if (text.empty()) {
        PutWord(image, offset, 0);
        return {};
    }
    const auto value = ParseDecimal(text);
    // The limit is tested before masking: 3000 passes and is stored as 3000 & 0x7FF = 952.
    if (!value || *value > 32767)
        return "is not a number from 0 to 32767";
    // The controller keeps 11 bits: anything above 2047 loses its higher bits.
    PutWord(image, offset, static_cast<std::uint16_t>(*value & 0x7FF));
    return {};
}

CodingError ByteToImage(MemoryImage& image, std::size_t offset, const std::string& text) {
    // Empty text gives 0 here, whereas NumberToImage rejects it.
    if (text.empty()) {
        image[offset] = 0;
        return {};
    }
    return NumberToImage(image, offset, text);
}

CodingError NumberToImage(MemoryImage& image, std::size_t offset, const std::string& text) {
    const auto value = ParseDecimal(text);
    // Rejects empty text, signs, spaces and any value above 255.
    if (!value || *value > 255)
        return "is not a number from 0 to 255";
    image[offset] = static_cast<std::uint8_t>(*value);
    return {};
}

CodingError CWIdToImage(const model::Config& config, MemoryImage& image, std::size_t offset) {
    const std::string id = Chars(config.CWId);
    // Counts single-byte characters, so a character outside ASCII counts as one.
    if (id.size() > static_cast<std::size_t>(layout::kMaxCWIdChars))
        return "has more than fifteen characters";
    image[offset] = static_cast<std::uint8_t>(id.size());
    // Positions are 1-based: text character p-1 goes to offset + p, just after the count byte.
    for (std::size_t p = 1; p <= id.size(); ++p) {
        if (id[p - 1] == '[') {
            // A bracketed group has no CW code: it and its next three characters stay 0.
            p += 3;
            continue;
        }
        // A character outside kCWAlphabet, lowercase letters included, is coded as 0.
        image[offset + p] = CWCharCode(std::string(1, id[p - 1]));
    }
    return {};
}

std::uint8_t CWCharCode(const std::string& text) {
    if (text.size() != 1)
        return 0;
    // The code is the character's position: 'A' is 10 and '/' is 36.
    const auto pos = kCWAlphabet.find(text[0]);
    return pos == std::string_view::npos ? 0 : static_cast<std::uint8_t>(pos);
}

std::uint8_t CWSpeedCode(const std::string& speed) {
    // Index = speed code; "0" is the editor's unset speed and sends 20 WPM.
    static constexpr std::array<std::uint8_t, 6> kBytes = {12, 24, 18, 12, 11, 9};
    // For example, "3" gives 12 and "5" gives 9. Any text other than a single digit 0..5 gives 0.
    if (speed.size() != 1 || speed[0] < '0' || speed[0] > '5')
        return 0;
    return kBytes[speed[0] - '0'];
}

std::uint8_t ForcedEntryCode(const std::string& key) {
    // * # A B C D in list order; D has no DTMF digit code and sends 0.
    static constexpr std::string_view kKeys = "*#ABC";
    // "0" gives the code of * (11) and "4" that of C (15); "5" is past the five keys and gives 0.
    if (key.size() != 1 || key[0] < '0' || key[0] > '5')
        return 0;
    const int position = key[0] - '0';
    return position < static_cast<int>(kKeys.size()) ? DtmfDigitCode(kKeys[position]) : 0;
}

// Examples: "1234" gives 0x1234, "9512" gives 0x9000 + 5*256 + 12 = 0x950C, "9599" gives 0x9599,
// and "12x4" skips the non-digit and gives 0x1204.
std::uint16_t StepWord(const std::string& code) {
    auto digit = [&code](std::size_t i) -> int {
        return (i < code.size() && code[i] >= '0' && code[i] <= '9') ? code[i] - '0' : -1;
    };
    unsigned word = 0;
    if (!code.empty() && code[0] == '9') {
        word = 0x9000;
        if (digit(1) >= 0)
            word += digit(1) * 256U;
        // The last two digits are added only when both are present, so "95" gives 0x9500.
        if (digit(2) >= 0 && digit(3) >= 0) {
            const int pair = digit(2) * 10 + digit(3);
            word += pair == 99 ? 0x99U : static_cast<unsigned>(pair);
        }
        return static_cast<std::uint16_t>(word);
    }
    for (std::size_t i = 0; i < 4; ++i)
        if (digit(i) >= 0)
            word += static_cast<unsigned>(digit(i)) << (4 * (3 - i));
    return static_cast<std::uint16_t>(word);
}

// A macro number out of range gives 0, just as MacroStepWord does for a step out of range.
std::uint16_t EMacroStepWord(const model::Config& config, int macro, int step) {
    if (macro < 0 || macro >= model::kEventMacros)
        return 0;
    return MacroStepWord(config.EventMacros[macro].Steps, step);
}

std::uint16_t UMacroStepWord(const model::Config& config, int macro, int step) {
    if (macro < 0 || macro >= model::kUserMacros)
        return 0;
    return MacroStepWord(config.UserMacros[macro].Steps, step);
}

// Only uppercase letters count, so 'a' gives 0.
std::uint8_t HexCharToNibble(char c) {
    if (c >= '0' && c <= '9')
        return static_cast<std::uint8_t>(c - '0');
    if (c >= 'A' && c <= 'F')
        return static_cast<std::uint8_t>(c - 'A' + 10);
    return 0;
}

// "1A" gives 26, "F" gives 0xF0 and empty text gives 0.
std::uint8_t HexPairToByte(const std::string& text) {
    const std::uint8_t high = text.size() > 0 ? HexCharToNibble(text[0]) : 0;
    const std::uint8_t low = text.size() > 1 ? HexCharToNibble(text[1]) : 0;
    return static_cast<std::uint8_t>(high * 16 + low);
}

}  // namespace transfer
