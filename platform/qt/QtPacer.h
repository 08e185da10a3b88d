#pragma once
#include <QElapsedTimer>
#include <QPointer>
#include <QTimer>
#include <unordered_map>

#include "platform/core/Pacer.h"

namespace platform {

// The real pacer: every wait runs a local event loop, so windows repaint and
// timers fire while the serial link is paced, and no wait spins.
// timeScale shortens the fixed pauses and the timers (end-to-end tests run at a
// fraction of the real pace); time-outs of waitReadable are never scaled.
class QtPacer : public Pacer {
public:
    explicit QtPacer(double timeScale = 1.0);
    void sleep(int ms) override;
    void pump() override;
    bool waitReadable(int handle, int maxMs) override;
    long long nowMs() const override { return clock_.elapsed(); }
    int after(int ms, std::function<void()> fn) override;
    void cancel(int id) override;

private:
    int scaled(int ms) const;

    double scale_;
    QElapsedTimer clock_;
    int nextId_ = 0;
    std::unordered_map<int, QPointer<QTimer>> timers_;
};

}  // namespace platform
