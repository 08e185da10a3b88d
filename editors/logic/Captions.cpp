/*
 * Holds fixed caption tables and hands out their entries by index. Each getter goes through pick,
 * which returns an empty string for an index outside its table, so callers can pass any int
 * without a range check of their own. Zone captions take two levels: the zone, counted from 1,
 * chooses a row of eight, and the channel, counted from 0, chooses within that row.
 */
#include "editors/logic/Captions.h"

#include <array>
#include <string_view>

namespace editors {
namespace {

// Row z-1 holds zone z; each caption starts with its channel number plus one, so channel 0 reads
// "1. ...". Channels without a function carry "Reserved" captions, and the whole eighth row is
// reserved.
constexpr std::array<std::array<std::string_view, 8>, 8> kZoneChannels = {{
    {{
        "1. Port #1 Transmitter Enable",
        "2. Port #1 COR and CTCSS Enable",
        "3. Port #1 COR or CTCSS Enable",
        "4. Port #1 Turn-On Delay Enable",
        "5. Port #1 DTMF Pad Test Enable",
        "6. Port #1 Courtesy Tone Enable",
        "7. Port #1 DTMF Muting Enable",
        "8. Port #1 Timeout Enable",
    }},
    {{
        "1. Port #2 Transmitter Enable",
        "2. Port #2 COR and CTCSS Enable",
        "3. Port #2 COR or CTCSS Enable",
        "4. Port #2 Turn-On Delay Enable",
        "5. Port #2 DTMF Pad Test Enable",
        "6. Port #2 Auto Disconnect Enable",
        "7. Port #2 DTMF Muting Enable",
        "8. Port #2 Timeout Enable",
    }},
    {{
        "1. Port #2 Control Operator Enable",
        "2. Port #2 Macro Control Enable",
        "3. Reserved",
        "4. Reserved",
        "5. Reserved",
        "6. Reserved",
        "7. Reserved",
        "8. Reserved",
    }},
    {{
        "1. User Logic Input #1 Enable",
        "2. User Logic Input #2 Enable",
        "3. User Logic Input #3 Enable",
        "4. User Logic Input #4 Enable",
        "5. Scheduler Enable",
        "6. Time-Of-Day Request Enable",
        "7. Grandfather Clock Enable",
        "8. Grandfather Clock Sleep Mode Enable",
    }},
    {{
        "1. User Output Switch #1 Enable",
        "2. User Output Switch #2 Enable",
        "3. User Output Switch #3 Enable",
        "4. User Output Switch #4 Enable",
        "5. User Output Switch #5 Enable",
        "6. User Output Switch #6 Enable",
        "7. DTMF Access Enable",
        "8. Forced \"D\" DTMF Entry Enable",
    }},
    {{
        "1. Repeater ID #1 (At Rest) Enable",
        "2. Repeater ID #2 (Active) Enable",
        "3. Squelch Tail Message Enable",
        "4. Transmitter Drop Message Enable",
        "5. Timed Message #1",
        "6. Timed Message #2",
        "7. Reserved",
        "8. Reserved",
    }},
    {{
        "1. Fan Control Enable",
        "2. CTCSS Encoder Switch Enable",
        "3. Echo-Link Control Enable",
        "4. Reserved",
        "5. Reserved",
        "6. Reserved",
        "7. Reserved",
        "8. Reserved",
    }},
    {{
        "1. Reserved",
        "2. Reserved",
        "3. Reserved",
        "4. Reserved",
        "5. Reserved",
        "6. Reserved",
        "7. Reserved",
        "8. Reserved",
    }},
}};

// CodeCaption indexes this 0..8, so the order here fixes which control code each index names.
constexpr std::array<std::string_view, 9> kCodes = {{
    "Control Operator Number Port #1 ",
    "Control Operator Number Port #2 ",
    "DTMF Access Number ",
    "DTMF Pad Test Number ",
    "Port #2 Disconnect Control Number ",
    "Port #2 Connect Control Number ",
    "Port #2 Receive-Only Control Number ",
    "Voice Demo Control Number ",
    "Time-Of-Day Control Number ",
}};

constexpr std::array<std::string_view, 2> kUnlocks = {{
    "Main Unlock Number ",
    "Secondary Unlock Number ",
}};

// Twelve titles for indices 0..11; some end in a blank and some do not, and each is returned
// exactly as written.
constexpr std::array<std::string_view, 12> kLongTimers = {{
    "Port #1 Time-Out",
    "Port #2 Time-Out",
    "System Identification",
    "System Pending Identification",
    "Programming Length Time-Out",
    "DTMF Access Sleep",
    "Port #2 Auto Disconnect ",
    "Timed Message #1 ",
    "Timed Message #2 ",
    "Squelch Tail Message ",
    "Transmitter Drop-Out Message ",
    "Fan Control ",
}};

constexpr std::array<std::string_view, 6> kShortTimers = {{
    "COR Drop To Courtesy Beep Timer",
    "Courtesy Beep To PTT Drop ",
    "Pre-Voice Delay ",
    "Port Turn On Delay ",
    "DTMF Muting ",
    "CTCSS Encoder Switch Timer ",
}};

// N is deduced from the table, so each getter's bound follows its own table's size, and a negative
// k is refused before the cast to size_t. Example: pick(kUnlocks, 1) gives "Secondary Unlock
// Number ", while pick(kUnlocks, 2) gives an empty string.
template <std::size_t N>
std::string pick(const std::array<std::string_view, N>& table, int k) {
    if (k < 0 || static_cast<std::size_t>(k) >= N)
        return {};
    return std::string(table[static_cast<std::size_t>(k)]);
}

}  // namespace

std::string ZoneChannelCaption(int zone, int channel) {
    // The zone is checked here because pick bounds only the channel, so zone 0 or 9 gives an empty
    // string. Example: zone 2, channel 5 reads kZoneChannels[1][5], "6. Port #2 Auto Disconnect
    // Enable".
    if (zone < 1 || zone > 8)
        return {};
    return pick(kZoneChannels[static_cast<std::size_t>(zone - 1)], channel);
}

std::string CodeCaption(int k) {
    return pick(kCodes, k);
}

std::string UnlockCaption(int k) {
    return pick(kUnlocks, k);
}

std::string LongTimerCaption(int k) {
    return pick(kLongTimers, k);
}

std::string ShortTimerCaption(int k) {
    return pick(kShortTimers, k);
}

}  // namespace editors
