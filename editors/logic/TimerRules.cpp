/*
 * Maps a timer selection number to its keypad heading from two fixed tables, with the long timers
 * at numbers 0 to 11 and the short timers offset to start at 20.
 */
#include "editors/logic/TimerRules.h"

#include <array>
#include <string_view>

namespace editors {
namespace {

constexpr std::array<std::string_view, 12> kLongHeadings = {
    "Port #1 Time Out",
    "Port #2 Time Out",
    "System ID Timer",
    "System Pending ID",
    "Programming Length",
    "DTMF Access Sleep",
    "Port #2 Auto Disconnect",
    "Timed Message #1",
    "Timed Message #2",
    "Squelch Tail Message",
    "Transmitter Drop-Out Message",
    "Fan Control",
};

// The last one is named like its title, so no keypad opens without a heading.
constexpr std::array<std::string_view, 6> kShortHeadings = {
    "COR Drop To Courtesy Beep", "Courtesy Beep To PTT Drop", "Pre Voice Delay",
    "Port Turn On Delay",        "DTMF Muting Time",          "CTCSS Encoder Switch Timer",
};

// The short timers start at 20, leaving 12 to 19 with no heading.
constexpr int kFirstShort = 20;

}  // namespace

std::string TimersHeading(int SEL) {
    if (SEL >= 0 && SEL < static_cast<int>(kLongHeadings.size()))
        return std::string(kLongHeadings[static_cast<std::size_t>(SEL)]);
    // SEL 23 gives index 3, "Port Turn On Delay"; a negative SEL fails both range checks and gives
    // the empty text.
    const int shortTimer = SEL - kFirstShort;
    if (shortTimer >= 0 && shortTimer < static_cast<int>(kShortHeadings.size()))
        return std::string(kShortHeadings[static_cast<std::size_t>(shortTimer)]);
    return {};
}

}  // namespace editors
