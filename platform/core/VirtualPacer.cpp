/*
 * Advances the virtual clock at once for each wait, then runs the scripted onPump hook.
 */
#include "platform/core/VirtualPacer.h"

#include <algorithm>

namespace platform {

void VirtualPacer::sleep(int ms) {
    sleeps.push_back(ms);
    now_ += std::max(ms, 0);
    if (onPump)
        onPump();
}

void VirtualPacer::pump() {
    ++pumps;
    if (onPump)
        onPump();
}

bool VirtualPacer::waitReadable(int /*handle*/, int maxMs) {
    // A wait moves the clock by at most pollStepMs: maxMs 50 with a step of 1 adds 1 ms.
    now_ += std::clamp(maxMs, 0, std::max(pollStepMs, 0));
    if (onPump)
        onPump();
    return true;
}

}  // namespace platform
