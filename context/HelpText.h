#pragma once
// Help texts of the editor's windows and the common error box; plain C++ so any
// window or core can use them.
#include <string>

#include "platform/core/MessageBoxes.h"

namespace context {

// The help text of a topic (0 start-up tip, 1 Setup, 10 zones, 20 codes,
// 30 timers, 40 CW, 50 voice, 60 tones, 70 event macros, 75 user macros,
// 80 scheduler, 90 serial test), lines separated by CR LF; empty for any
// other topic.
std::string GetHelpText(int topic);

// The box for an unexpected run-time error while a file is being read.
void ReportError(platform::MessageBoxes& boxes, int errorNumber);

}  // namespace context
