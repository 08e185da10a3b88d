/*
 * Paces with Qt event loops: sleep and waitReadable each run a nested QEventLoop that ends on a
 * timer or on input, so window events keep flowing during a wait. Timers from after() are
 * single-shot QTimers tracked by id in timers_ until they fire or are cancelled, and each is
 * deleted through deleteLater. The time scale applies to sleeps and to after() delays but not to
 * waitReadable's own maxMs.
 */
#include "platform/qt/QtPacer.h"

#include <poll.h>

#include <QCoreApplication>
#include <QEventLoop>
#include <QSocketNotifier>
#include <QTimer>
#include <algorithm>
#include <cmath>

namespace platform {

QtPacer::QtPacer(double timeScale) : scale_(timeScale) {
    clock_.start();
}

void QtPacer::pump() {
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

int QtPacer::scaled(int ms) const {
    // Rounds to the nearest millisecond: 25 ms at scale 0.1 becomes 3, since 2.5 rounds away from
    // zero.
    return static_cast<int>(std::lround(ms * scale_));
}

int QtPacer::after(int ms, std::function<void()> fn) {
    const int id = ++nextId_;
    auto* timer = new QTimer;
    timer->setSingleShot(true);
    QObject::connect(timer, &QTimer::timeout, timer, [this, id, timer, fn = std::move(fn)] {
        // Erasing the id before running fn makes any later cancel of it do nothing.
        timers_.erase(id);
        timer->deleteLater();
        fn();
    });
    timers_[id] = timer;
    timer->start(std::max(scaled(ms), 0));
    return id;
}

void QtPacer::cancel(int id) {
    auto it = timers_.find(id);
    if (it == timers_.end())
        return;
    // A null QPointer means the timer object is gone; only a live one is stopped and scheduled for
    // deletion.
    if (it->second) {
        it->second->stop();
        it->second->deleteLater();
    }
    timers_.erase(it);
}

void QtPacer::sleep(int ms) {
    pump();
    const int wait = scaled(ms);
    if (wait > 0) {
        QEventLoop loop;
        QTimer timer;
        timer.setSingleShot(true);
        timer.setTimerType(Qt::PreciseTimer);
        QObject::connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
        timer.start(wait);
        loop.exec();
    }
    pump();
}

namespace {

enum class PortState { Quiet, Input, HungUp };

PortState portState(int handle) {
    pollfd p{handle, POLLIN, 0};
    if (::poll(&p, 1, 0) <= 0)
        return PortState::Quiet;
    // A device that went away keeps reporting itself ready; reads would only fail,
    // so callers must wait out their time instead of spinning on it.
    if (p.revents & (POLLHUP | POLLERR | POLLNVAL))
        return PortState::HungUp;
    return (p.revents & POLLIN) ? PortState::Input : PortState::Quiet;
}

}  // namespace

bool QtPacer::waitReadable(int handle, int maxMs) {
    const PortState state = handle < 0 ? PortState::HungUp : portState(handle);
    if (state == PortState::Input) {
        pump();
        return true;
    }
    if (state == PortState::HungUp) {
        // A closed or hung-up handle cannot deliver input, so the wait is slept out instead of
        // returning at once and letting the caller spin.
        sleep(maxMs);
        return false;
    }
    if (maxMs <= 0) {
        pump();
        return false;
    }
    QEventLoop loop;
    QSocketNotifier notifier(handle, QSocketNotifier::Read);
    QTimer timer;
    timer.setSingleShot(true);
    timer.setTimerType(Qt::PreciseTimer);
    bool readable = false;
    QObject::connect(&notifier, &QSocketNotifier::activated, &loop, [&] {
        if (portState(handle) == PortState::Input) {
            readable = true;
            loop.quit();
        } else {
            notifier.setEnabled(false);  // hung up: let the timer end the wait
        }
    });
    QObject::connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
    timer.start(maxMs);
    loop.exec();
    return readable;
}

}  // namespace platform
