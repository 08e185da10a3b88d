#pragma once
#include <functional>

#include "platform/core/Pacer.h"

namespace shell {

// A timer on a Pacer's clock. Whoever waits polls it between pauses; a due
// timer fires once per poll. On the real pacer the clock is the wall clock,
// in tests the virtual one, so a splash wait can be checked without waiting.
class PacedTimer {
public:
    PacedTimer(platform::Pacer& pacer, int intervalMs, std::function<void()> onTick)
        : pacer_(pacer), interval_(intervalMs), onTick_(std::move(onTick)) {}

    void setEnabled(bool on) {
        enabled_ = on;
        if (on)
            started_ = pacer_.nowMs();
    }
    bool enabled() const { return enabled_; }
    int interval() const { return interval_; }

    // Fires the tick when an interval has passed since the start or the last tick.
    void poll() {
        if (!enabled_ || pacer_.nowMs() - started_ < interval_)
            return;
        started_ = pacer_.nowMs();
        onTick_();
    }

private:
    platform::Pacer& pacer_;
    int interval_;
    std::function<void()> onTick_;
    bool enabled_ = false;
    long long started_ = 0;
};

}  // namespace shell
