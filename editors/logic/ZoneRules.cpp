#include "editors/logic/ZoneRules.h"

namespace editors {

std::array<bool, kZoneChannels> ZoneChannels(const std::string& bits) {
    std::array<bool, kZoneChannels> channels{};
    for (std::size_t c = 0; c < channels.size() && c < bits.size(); ++c)
        channels[c] = bits[c] == '1';
    return channels;
}

std::string ZoneText(const std::array<bool, kZoneChannels>& channels) {
    std::string bits;
    for (bool on : channels)
        bits += on ? '1' : '0';
    return bits;
}

}  // namespace editors
