#pragma once
#include <functional>

#include "platform/core/Pacer.h"

namespace platform {

// A window's timer on a Pacer's clock: while enabled it ticks every interval,
// from the event loop. On the real pacer the clock is the wall clock, in tests
// the virtual one, so a window's timing is checked without waiting. A caller
// that waits in a loop of its own may also poll it between pauses; a due timer
// ticks once, whichever of the two sees it first.
class PacedTimer {
public:
    PacedTimer(Pacer& pacer, int intervalMs, std::function<void()> onTick)
        : pacer_(pacer), interval_(intervalMs), onTick_(std::move(onTick)) {}
    ~PacedTimer() { unschedule(); }
    PacedTimer(const PacedTimer&) = delete;
    PacedTimer& operator=(const PacedTimer&) = delete;

    // Enabling (again) starts a new interval; disabling drops the pending tick.
    void setEnabled(bool on) {
        unschedule();
        enabled_ = on;
        if (on)
            schedule();
    }
    bool enabled() const { return enabled_; }
    int interval() const { return interval_; }

    // Ticks when an interval has passed since the start or the last tick.
    void poll() {
        if (enabled_ && pacer_.nowMs() - started_ >= interval_)
            tick();
    }

private:
    void schedule() {
        started_ = pacer_.nowMs();
        pending_ = pacer_.after(interval_, [this] {
            pending_ = 0;
            tick();
        });
    }
    void unschedule() {
        if (pending_)
            pacer_.cancel(pending_);
        pending_ = 0;
    }
    void tick() {
        if (!enabled_)
            return;
        unschedule();
        schedule();
        onTick_();  // may disable the timer or destroy its window's state
    }

    Pacer& pacer_;
    int interval_;
    std::function<void()> onTick_;
    bool enabled_ = false;
    long long started_ = 0;
    int pending_ = 0;
};

}  // namespace platform
