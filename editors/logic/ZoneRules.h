#pragma once
// A zone's eight channel switches and the text the model keeps them in.
#include <array>
#include <string>

namespace editors {

inline constexpr int kZoneChannels = 8;

// Channel c (0..7) is on when character c of the zone text is "1"; any other
// character, or none at all, is off.
std::array<bool, kZoneChannels> ZoneChannels(const std::string& bits);

// Exactly eight characters, "1" on and "0" off, channel 1 first.
std::string ZoneText(const std::array<bool, kZoneChannels>& channels);

}  // namespace editors
