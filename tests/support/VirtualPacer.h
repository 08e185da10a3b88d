#pragma once
#include <functional>
#include <map>
#include <utility>
#include <vector>

#include "platform/core/Pacer.h"

namespace testing_support {

// A pacer on a virtual clock: sleeps advance the clock at once and are recorded,
// so tests check the pacing of a protocol without waiting for it. Timers run
// when the clock reaches them, in the order they fall due.
class VirtualPacer : public platform::Pacer {
public:
    void sleep(int ms) override;
    void pump() override;
    bool waitReadable(int handle, int maxMs) override;
    long long nowMs() const override { return now_; }
    int after(int ms, std::function<void()> fn) override;
    void cancel(int id) override;

    // Advances the clock without recording a sleep (time spent elsewhere).
    void advance(long long ms);
    // Timers not yet run.
    int pendingTimers() const { return static_cast<int>(timers_.size()); }

    std::vector<int> sleeps;       // every sleep(ms), in order
    int pumps = 0;                 // pump() calls, sleeps' own pumping excluded
    int pollStepMs = 1;            // how far one waitReadable moves the clock at most
    std::function<void()> onPump;  // runs at every pump and sleep (scripted user actions)

private:
    void moveClock(long long ms);

    long long now_ = 0;
    int nextId_ = 0;
    // By due time, then by id, so timers due together run in the order set.
    std::map<std::pair<long long, int>, std::function<void()>> timers_;
};

}  // namespace testing_support
