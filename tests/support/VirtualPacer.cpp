/*
 * Keeps a virtual clock that only moves when a test or the code under test asks it to: sleep,
 * pump, poll and advance all go through moveClock, which runs each timer due by the target in key
 * order and then sets the clock there.
 */
#include "support/VirtualPacer.h"

#include <algorithm>

namespace testing_support {

void VirtualPacer::moveClock(long long ms) {
    // A negative duration counts as zero, so the clock never runs backwards.
    const long long target = now_ + std::max(ms, 0LL);
    // A timer may set another that falls due within the same stretch.
    while (!timers_.empty() && timers_.begin()->first.first <= target) {
        auto node = timers_.extract(timers_.begin());
        now_ = std::max(now_, node.key().first);
        node.mapped()();
    }
    now_ = target;
}

void VirtualPacer::advance(long long ms) {
    moveClock(ms);
}

void VirtualPacer::sleep(int ms) {
    sleeps.push_back(ms);
    moveClock(ms);
    if (onPump)
        onPump();
}

void VirtualPacer::pump() {
    ++pumps;
    moveClock(0);
    if (onPump)
        onPump();
}

bool VirtualPacer::waitReadable(int /*handle*/, int maxMs) {
    // One poll moves the clock by at most pollStepMs, with a negative step counted as 0. With
    // pollStepMs 10 and maxMs 2500 it moves 10 ms, and it always reports the handle readable.
    moveClock(std::clamp(maxMs, 0, std::max(pollStepMs, 0)));
    if (onPump)
        onPump();
    return true;
}

int VirtualPacer::after(int ms, std::function<void()> fn) {
    const int id = ++nextId_;
    timers_.emplace(std::make_pair(now_ + std::max(ms, 0), id), std::move(fn));
    return id;
}

void VirtualPacer::cancel(int id) {
    std::erase_if(timers_, [id](const auto& timer) { return timer.first.second == id; });
}

}  // namespace testing_support
