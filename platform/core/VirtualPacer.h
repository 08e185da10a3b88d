#pragma once
#include <functional>
#include <vector>

#include "platform/core/Pacer.h"

namespace platform {

// A pacer on a virtual clock: sleeps advance the clock at once and are recorded,
// so tests check the pacing of a protocol without waiting for it.
class VirtualPacer : public Pacer {
public:
    void sleep(int ms) override;
    void pump() override;
    bool waitReadable(int handle, int maxMs) override;
    long long nowMs() const override { return now_; }

    // Advances the clock without recording a sleep (time spent elsewhere).
    void advance(long long ms) { now_ += ms; }

    std::vector<int> sleeps;       // every sleep(ms), in order
    int pumps = 0;                 // pump() calls, sleeps' own pumping excluded
    int pollStepMs = 1;            // how far one waitReadable moves the clock at most
    std::function<void()> onPump;  // runs at every pump and sleep (scripted user actions)

private:
    long long now_ = 0;
};

}  // namespace platform
