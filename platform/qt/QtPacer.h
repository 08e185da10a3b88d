#pragma once
#include <QElapsedTimer>

#include "platform/core/Pacer.h"

namespace platform {

// The real pacer: every wait runs a local event loop, so windows repaint and
// timers fire while the serial link is paced, and no wait spins.
// timeScale shortens the fixed pauses (end-to-end tests run at a fraction of the
// real pace); time-outs of waitReadable are never scaled.
class QtPacer : public Pacer {
public:
    explicit QtPacer(double timeScale = 1.0);
    void sleep(int ms) override;
    void pump() override;
    bool waitReadable(int handle, int maxMs) override;
    long long nowMs() const override { return clock_.elapsed(); }

private:
    double scale_;
    QElapsedTimer clock_;
};

}  // namespace platform
