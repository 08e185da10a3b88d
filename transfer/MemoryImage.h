#pragma once
// The controller's configuration memory image and its conversion to and from
// the configuration model.
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "model/Config.h"

namespace transfer {

inline constexpr std::size_t kImageSize = 4352;
using MemoryImage = std::array<std::uint8_t, kImageSize>;

// Where each value lives in the image. Values of more than one byte are stored
// high byte first; reserved bytes are always 0.
//
//   offset  size     content
//   0       8 x 1    zone 1..8 channel bits (bit 0 = channel 1)
//   8       1        muting-beep frequency code
//   9       1        CW tone frequency code
//   10      1        CW speed code
//   11      1        forced-entry key (DTMF digit code)
//   12      4        reserved
//   16      8 x 8    courtesy tones 1..8: Tone1 Len1 Delay1 Tone2 Len2 Delay2 Tone3 Len3
//   80      40 x 1   user macro 1..40 enabled
//   120     8        reserved
//   128     50 x 1   event macro 1..50 enabled
//   178     46       reserved
//   224     9 x 8    control codes 1..9, DTMF slots
//   296     8        reserved
//   304     8        main unlock code, DTMF slot
//   312     8        secondary unlock code, DTMF slot
//   320     40 x 8   user macro 1..40 access codes, DTMF slots
//   640     20 x 32  voice messages 1..20
//   1280    12 x 2   long timers 1..12 (seconds, 11 bits)
//   1304    6 x 1    short timers 1..6 (tenths of a second)
//   1310    2        reserved
//   1312    16       CW identification
//   1328    40 x 32  user macro 1..40 steps, 16 step words each
//   2608    20 x 7   scheduler entries 30..49
//   2748    4        reserved
//   2752    50 x 32  event macro 1..50 steps, 16 step words each
//   4352             end
namespace layout {
inline constexpr std::size_t kZoneBytes = 0;
inline constexpr std::size_t kMuteFreq = 8;
inline constexpr std::size_t kCWFreq = 9;
inline constexpr std::size_t kCWSpeed = 10;
inline constexpr std::size_t kForcedEntry = 11;
inline constexpr std::size_t kCourtesyTones = 16;
inline constexpr std::size_t kCourtesyToneSize = 8;
inline constexpr std::size_t kUserMacroFlags = 80;
inline constexpr std::size_t kEventMacroFlags = 128;
inline constexpr std::size_t kControlCodes = 224;
inline constexpr std::size_t kMainUnlockCode = 304;
inline constexpr std::size_t kSecondaryUnlockCode = 312;
inline constexpr std::size_t kUserMacroCodes = 320;
inline constexpr std::size_t kDtmfSlotSize = 8;
inline constexpr std::size_t kMessages = 640;
inline constexpr std::size_t kMessageSize = 32;
inline constexpr std::size_t kLongTimers = 1280;
inline constexpr std::size_t kShortTimers = 1304;
inline constexpr std::size_t kCWId = 1312;
inline constexpr std::size_t kCWIdSize = 16;
inline constexpr std::size_t kUserMacroSteps = 1328;
inline constexpr std::size_t kMacroStepsSize = 32;
inline constexpr std::size_t kSchedule = 2608;
inline constexpr std::size_t kScheduleRecordSize = 7;
inline constexpr std::size_t kEventMacroSteps = 2752;

// The most a slot can hold.
inline constexpr int kMaxDtmfKeys = 7;
inline constexpr int kMaxMessageWords = 15;
inline constexpr int kMaxCWIdChars = 15;
}  // namespace layout

// The CW characters in code order: a character's code is its position.
inline constexpr std::string_view kCWAlphabet = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ/+ .;,:?-(#";

// ---- Building the image from the model ----

struct BuildResult {
    bool ok = true;
    std::string failedValue;  // the value that could not be coded, e.g. Long timer 3 ("abc")
    std::string reason;       // why, e.g. "is not a number from 0 to 32767"
};

// Codes the model into image (every byte written, reserved bytes 0). On a value
// that cannot be coded the build stops there, names the value, and leaves every
// later byte 0: the caller must not send such an image. The model is only read.
BuildResult BuildMemoryImage(const model::Config& config, MemoryImage& image);

// The converters below that can fail return why (empty when the value was coded)
// and then write nothing at all; the builder names the value.
using CodingError = std::string;

// Words of a voice message: 0 for a text under three characters, else commas + 1.
int CountFields(const std::string& text);

// Channel bits of zone 1..8 ("1" = on, channel 1 in bit 0); 0 for another zone.
std::uint8_t ZoneBitsToByte(const model::Config& config, int zone);

// "1".."9" 1..9, "0" 10, "*" 11, "#" 12, "A" 13, "B" 14, "C" 15, anything else 0.
std::uint8_t DtmfDigitCode(char key);

// The DTMF slot of control code 1..9 (slots 1..9), the main unlock code (10) or
// the secondary unlock code (11); another slot number writes nothing.
[[nodiscard]] CodingError CodeSlotToImage(const model::Config& config, int slot,
                                          MemoryImage& image);
// The DTMF slot of the access code of user macro index + 1.
[[nodiscard]] CodingError UMacroCodeToImage(const model::Config& config, int index,
                                            MemoryImage& image);
// A DTMF slot: key count, then one digit code per key; empty leaves it all 0.
[[nodiscard]] CodingError DtmfToImage(MemoryImage& image, std::size_t offset,
                                      const std::string& keys);

// A voice-message block: word count, then per word its first digit and the
// number of its last two digits.
[[nodiscard]] CodingError MessageToImage(MemoryImage& image, std::size_t offset,
                                         const std::string& text);
// A long-timer word: 11 bits, high byte first; empty gives 0.
[[nodiscard]] CodingError WordToImage(MemoryImage& image, std::size_t offset,
                                      const std::string& text);
// A short-timer byte 0..255; empty gives 0.
[[nodiscard]] CodingError ByteToImage(MemoryImage& image, std::size_t offset,
                                      const std::string& text);
// A number byte 0..255 (frequencies, courtesy-tone fields); empty fails.
[[nodiscard]] CodingError NumberToImage(MemoryImage& image, std::size_t offset,
                                        const std::string& text);
// The CW identification block: character count, then one CW code per character.
[[nodiscard]] CodingError CWIdToImage(const model::Config& config, MemoryImage& image,
                                      std::size_t offset = layout::kCWId);

// CW code of a one-character text ("0".."9" 0..9, "A".."Z" 10..35, then
// "/+ .;,:?-(#" 36..46); any other text 0.
std::uint8_t CWCharCode(const std::string& text);

// Speed byte of a CWSpeed text; 0 (not written) for a text outside the table.
std::uint8_t CWSpeedCode(const std::string& speed);
// Key byte of a ForcedEntry text "0".."5"; 0 for any other text.
std::uint8_t ForcedEntryCode(const std::string& key);

// Step word of a four-digit step code: 9xxx as 9, d2, then d3d4 as a number
// (0x99 for "99"); any other code in BCD. Non-digits add nothing.
std::uint16_t StepWord(const std::string& code);
std::uint16_t EMacroStepWord(const model::Config& config, int macro, int step);
std::uint16_t UMacroStepWord(const model::Config& config, int macro, int step);

// "0".."9" 0..9, "A".."F" 10..15, anything else 0.
std::uint8_t HexCharToNibble(char c);
// Two hexadecimal characters, the first the high half; a missing one counts 0.
std::uint8_t HexPairToByte(const std::string& text);

// ---- Decoding a received image into the model ----

// Rebuilds the model from a received image: empties it first, skips a value it
// cannot decode (leaving it as emptied) and ends with DataHeader = the banner.
// The caller enables the commands that need a loaded configuration afterwards.
void DecodeMemoryImage(const MemoryImage& image, model::Config& config);

// Empties what a download rewrites; DataHeader gets a header that is not the
// banner until the decode has finished, and the user-macro identification
// messages (not in the image) get their default texts.
void ClearForDownload(model::Config& config);

// Eight "1"/"0" characters, bit 0 first.
std::string BitsFromImage(const MemoryImage& image, std::size_t offset);
// Bit 0..7 of byte; 0 for any other bit number.
int BitOf(std::uint8_t byte, int bit);
// 11 "0", 12 "1", 13 "2", 14 "3", 15 "4", 0 "5"; any other byte empty.
std::string ForcedEntryFromCode(std::uint8_t code);
// CWSpeed of a speed byte; empty for a byte outside the table.
std::string CWSpeedFromCode(std::uint8_t code);
// The line of courtesy tone 0..7: eight two-digit fields joined by ",".
std::string ToneFromImage(const MemoryImage& image, int tone);
// The keys of a DTMF slot; a count above maxLength reads maxLength keys.
std::string DtmfFromImage(const MemoryImage& image, std::size_t offset,
                          int maxLength = layout::kMaxDtmfKeys);
// A long-timer word as decimal text; nothing when the high byte is 128 or more.
std::optional<std::string> WordFromImage(const MemoryImage& image, std::size_t offset);
// A byte as decimal text of at least two digits ("05", "40", "255").
std::string ByteToTwoDigits(const MemoryImage& image, std::size_t offset);
// The CW character of code 0..46; empty for any other code.
std::string CWCharFromCode(std::uint8_t code);
// The word codes of a voice-message block joined by ",".
std::string MessageFromImage(const MemoryImage& image, std::size_t offset);
// The step code of a step word (high byte h, low byte l); "0000" when the word
// is neither BCD nor a 9xxx form.
std::string StepFromWord(std::uint8_t high, std::uint8_t low);
// Flag and steps of event macro index + 1.
void EMacroFromImage(const MemoryImage& image, int index, model::Config& config);
// Flag and steps of user macro index + 1 (its access code is decoded apart).
void UMacroFromImage(const MemoryImage& image, int index, model::Config& config);
// ScheduleLines(entry) from the record of scheduler entry 30 + entry.
void SchedFromImage(const MemoryImage& image, int entry, model::Config& config);

}  // namespace transfer
