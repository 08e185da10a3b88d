#include "editors/logic/ZoneRules.h"

#include "model/CodePage.h"

namespace editors {

std::array<bool, kZoneChannels> ZoneChannels(const std::string& bits) {
    std::array<bool, kZoneChannels> channels{};
    // Character c of the text is channel c + 1, whatever bytes come before it.
    for (std::size_t c = 0; c < channels.size(); ++c)
        channels[c] = model::Utf8At(bits, c) == "1";
    return channels;
}

std::string ZoneText(const std::array<bool, kZoneChannels>& channels) {
    std::string bits;
    for (bool on : channels)
        bits += on ? '1' : '0';
    return bits;
}

}  // namespace editors
