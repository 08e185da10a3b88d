#include "platform/qt/QtPacer.h"

#include <poll.h>

#include <QCoreApplication>
#include <QEventLoop>
#include <QSocketNotifier>
#include <QTimer>
#include <cmath>

namespace platform {

QtPacer::QtPacer(double timeScale) : scale_(timeScale) {
    clock_.start();
}

void QtPacer::pump() {
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

void QtPacer::sleep(int ms) {
    pump();
    const int wait = static_cast<int>(std::lround(ms * scale_));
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

bool QtPacer::waitReadable(int handle, int maxMs) {
    if (handle < 0) {
        sleep(maxMs);
        return false;
    }
    pollfd p{handle, POLLIN, 0};
    if (::poll(&p, 1, 0) > 0) {
        pump();
        return true;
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
        readable = true;
        loop.quit();
    });
    QObject::connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
    timer.start(maxMs);
    loop.exec();
    return readable;
}

}  // namespace platform
