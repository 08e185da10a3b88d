#pragma once
// Titles of the zone channels, control codes and timers: the editor windows
// show them and the printed report prints them, so both take them from here.
// Trailing blanks are part of the titles.
#include <string>

namespace editors {

// Caption of channel `channel` (0..7) of zone `zone` (1..8).
std::string ZoneChannelCaption(int zone, int channel);
// Title of control code k (0..8).
std::string CodeCaption(int k);
// Title of unlock number k (0 main, 1 secondary).
std::string UnlockCaption(int k);
// Title of long timer k (0..11).
std::string LongTimerCaption(int k);
// Title of short timer k (0..5).
std::string ShortTimerCaption(int k);

}  // namespace editors
