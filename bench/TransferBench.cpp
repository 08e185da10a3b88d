// Uploads and downloads the factory image through the termios port and the real
// pacer against dad370-sim on a pseudo-terminal, and prints for each direction
// the wall time, the pacing floor (the sum of the pauses the protocol asked
// for), their ratio, the process CPU time and the longest stall of the event loop.
#include <sys/resource.h>
#include <time.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QProcess>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <string>

#include "model/Config.h"
#include "platform/core/SerialPort.h"
#include "platform/qt/QtPacer.h"
#include "transfer/Transfer.h"

namespace {

// The real pacer, adding up the pauses it is asked for.
class FloorPacer : public platform::Pacer {
public:
    void sleep(int ms) override {
        floorMs += ms;
        real_.sleep(ms);
    }
    void pump() override { real_.pump(); }
    bool waitReadable(int handle, int maxMs) override { return real_.waitReadable(handle, maxMs); }
    long long nowMs() const override { return real_.nowMs(); }
    int after(int ms, std::function<void()> fn) override { return real_.after(ms, std::move(fn)); }
    void cancel(int id) override { real_.cancel(id); }

    long long floorMs = 0;

private:
    platform::QtPacer real_;
};

struct QuietView : transfer::TransferView, transfer::TransferHost {
    void setStatus(const std::string&) override {}
    void setAckText(const std::string&) override {}
    void setNakText(const std::string&) override {}
    void setPercentText(const std::string&) override {}
    void setProgress(int) override {}
    void setProgressFrameVisible(bool) override {}
    void setPortStatus(const std::string&) override {}
    void EnableFileCommands(bool) override {}
    void SaveAFile() override {}
};

struct Boxes : platform::MessageBoxes {
    platform::MsgAnswer msgBox(const std::string& text, platform::MsgButtons, platform::MsgIcon,
                               const std::string&) override {
        last = text;
        return platform::MsgAnswer::OK;
    }
    void beep() override {}
    std::string last;
};

double cpuSeconds() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_utime.tv_sec + u.ru_stime.tv_sec + (u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

// Measures how late a 10 ms timer fires: the longest gap between two ticks
// beyond its interval is the longest time the event loop was kept from running.
class StallMeter {
public:
    bool enabled = true;
    StallMeter() {
        timer_.setTimerType(Qt::PreciseTimer);
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            const qint64 now = clock_.nsecsElapsed();
            if (last_ >= 0)
                worstMs_ = std::max(worstMs_, (now - last_) / 1e6 - kIntervalMs);
            last_ = now;
        });
    }
    void start() {
        worstMs_ = 0;
        last_ = -1;
        clock_.start();
        if (enabled)
            timer_.start(kIntervalMs);
    }
    double stop() {
        timer_.stop();
        return worstMs_;
    }

private:
    static constexpr int kIntervalMs = 10;
    QTimer timer_;
    QElapsedTimer clock_;
    qint64 last_ = -1;
    double worstMs_ = 0;
};

struct Figures {
    double wallS, floorS, cpuS, stallMs;
    bool ok;
};

template <typename Run>
Figures measure(FloorPacer& pacer, StallMeter& meter, Run run) {
    pacer.floorMs = 0;
    QElapsedTimer wall;
    const double cpu0 = cpuSeconds();
    meter.start();
    wall.start();
    const bool ok = run();
    const double wallS = wall.nsecsElapsed() / 1e9;
    const double stall = meter.stop();
    return {wallS, pacer.floorMs / 1000.0, cpuSeconds() - cpu0, stall, ok};
}

void print(const char* name, const Figures& f, double meterShare) {
    std::printf(
        "%-9s %s  wall %8.3f s  floor %8.3f s  ratio %.4f  cpu %.3f s (%.2f %%; "
        "%.2f %% without the stall meter)  longest event-loop stall %.1f ms\n",
        name, f.ok ? "ok  " : "FAIL", f.wallS, f.floorS, f.wallS / f.floorS, f.cpuS,
        100.0 * f.cpuS / f.wallS, 100.0 * (f.cpuS / f.wallS - meterShare), f.stallMs);
    std::fflush(stdout);
}

double monotonicMs() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

// What the machine itself allows: the mean lateness of a plain 20 ms
// nanosleep, and the longest stall of an event loop that does nothing.
// Returns the CPU share of the stall meter's own ticks, measured while idle.
double printBaseline(StallMeter& meter) {
    const int sleeps = 500;
    double late = 0;
    for (int i = 0; i < sleeps; ++i) {
        const double start = monotonicMs();
        const timespec pause{0, 20'000'000};
        nanosleep(&pause, nullptr);
        late += monotonicMs() - start - 20;
    }
    QEventLoop idle;
    QTimer::singleShot(10'000, &idle, &QEventLoop::quit);
    const double cpu0 = cpuSeconds();
    meter.start();
    idle.exec();
    const double stall = meter.stop();
    const double meterShare = (cpuSeconds() - cpu0) / 10.0;
    std::printf(
        "baseline  nanosleep(20 ms) late by %.3f ms on average (ratio floor %.4f); "
        "idle event loop's longest stall %.1f ms; the stall meter's own cpu %.2f %%\n",
        late / sleeps, 1 + late / sleeps / 20, stall, 100 * meterShare);
    std::fflush(stdout);
    return meterShare;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QString simPath = DAD370_SIM_PATH;
    // --no-meter leaves the 10 ms stall meter off: its own ticks make the paced
    // waits wake later, so the ratio and CPU are best read from such a run.
    bool useMeter = true;
    for (int i = 1; i < argc; ++i) {
        if (QString(argv[i]) == "--no-meter")
            useMeter = false;
        else
            simPath = argv[i];
    }

    QProcess sim;
    sim.start(simPath, {});
    if (!sim.waitForStarted(5000) || !sim.waitForReadyRead(5000)) {
        std::fprintf(stderr, "cannot start %s\n", qPrintable(simPath));
        return 1;
    }
    const std::string tty = sim.readLine().trimmed().toStdString();
    std::printf("dad370-sim on %s\n", tty.c_str());

    model::Config config;
    model::EditorCopies copies;
    model::LoadDefaults(config, copies);
    platform::SerialPort port({{1, tty}});
    FloorPacer pacer;
    QuietView view;
    Boxes boxes;
    transfer::ControllerLink link(port, pacer);
    transfer::Transfer transfer(link, config, view, view, boxes);
    StallMeter meter;
    meter.enabled = useMeter;
    const double meterShare = printBaseline(meter);
    const std::string done = "Completed with no errors";

    const Figures up = measure(pacer, meter, [&] {
        transfer.UploadToController();
        return boxes.last.find(done) != std::string::npos;
    });
    print("upload", up, meterShare);
    const Figures down = measure(pacer, meter, [&] {
        transfer.DownloadFromController();
        return boxes.last.find(done) != std::string::npos;
    });
    print("download", down, meterShare);

    sim.closeWriteChannel();
    if (!sim.waitForFinished(5000))
        sim.kill();
    const bool met = up.ok && down.ok && up.wallS / up.floorS <= 1.03 &&
                     down.wallS / down.floorS <= 1.03 && up.cpuS / up.wallS - meterShare <= 0.02 &&
                     down.cpuS / down.wallS - meterShare <= 0.02 && up.stallMs <= 30 &&
                     down.stallMs <= 30;
    std::printf("targets (ratio <= 1.03, cpu without the meter <= 2 %%, stall <= 30 ms): %s\n",
                met ? "met" : "MISSED");
    return met ? 0 : 1;
}
