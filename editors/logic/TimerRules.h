#pragma once
#include <string>

namespace editors {

// The keypad heading of timer SEL: 0..11 the long timers, 20..25 the short
// timers 0..5; the empty text for any other number.
std::string TimersHeading(int SEL);

}  // namespace editors
