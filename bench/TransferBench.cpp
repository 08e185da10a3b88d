// Uploads and downloads the factory image through the termios port and the real
// pacer against dad370-sim on a pseudo-terminal, and prints for each direction
// the wall time, the pacing floor (the sum of the pauses the protocol asked
// for), their ratio, the process CPU time and the longest stall of the event
// loop. Each direction runs once without the stall meter, for the times and the
// CPU, and once with it, for the stalls: the meter's own ticks would otherwise
// be counted as the transfer's. Every figure is judged against what the machine
// allowed in the same run (bench/BenchTargets.h).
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

#include "bench/BenchTargets.h"
#include "model/Config.h"
#include "platform/core/SerialPort.h"
#include "platform/qt/QtPacer.h"
#include "support/QuietTransfer.h"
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

double cpuSeconds() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_utime.tv_sec + u.ru_stime.tv_sec + (u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

// Measures how late a 10 ms timer fires: the longest gap between two ticks
// beyond its interval is the longest time the event loop was kept from running.
class StallMeter {
public:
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

using bench::Figures;

// Runs one transfer; with a meter its stalls are measured, without one its
// times and CPU. Either way the CPU is the difference of two readings of the
// same window, so it cannot come out negative.
template <typename Run>
Figures measure(FloorPacer& pacer, StallMeter* meter, Run run) {
    pacer.floorMs = 0;
    QElapsedTimer wall;
    const double cpu0 = cpuSeconds();
    if (meter)
        meter->start();
    wall.start();
    const bool ok = run();
    const double wallS = wall.nsecsElapsed() / 1e9;
    const double stall = meter ? meter->stop() : 0;
    return {wallS, pacer.floorMs / 1000.0, cpuSeconds() - cpu0, stall, ok};
}

void printTimes(const char* name, const Figures& f, const bench::Baseline& machine) {
    std::printf(
        "%-9s %s  wall %8.3f s  floor %8.3f s  ratio %.4f (%.4f beyond the machine's own)  "
        "cpu %.3f s (%.2f %%)\n",
        name, f.ok ? "ok  " : "FAIL", f.wallS, f.floorS, f.wallS / f.floorS,
        bench::Overhead(f, machine), f.cpuS, 100.0 * bench::CpuShare(f));
    std::fflush(stdout);
}

void printStall(const char* name, const Figures& f, const bench::Baseline& machine) {
    std::printf("%-9s %s  longest event-loop stall %.1f ms (%.1f ms beyond the idle loop's)\n",
                name, f.ok ? "ok  " : "FAIL", f.stallMs, bench::ExtraStallMs(f, machine));
    std::fflush(stdout);
}

double monotonicMs() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

// What the machine itself allows: the mean lateness of a plain 20 ms
// nanosleep, and the longest stall of an event loop that does nothing.
bench::Baseline measureBaseline(StallMeter& meter) {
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
    meter.start();
    idle.exec();
    const bench::Baseline machine{1 + late / sleeps / 20, meter.stop()};
    std::printf(
        "baseline  nanosleep(20 ms) late by %.3f ms on average (machine factor %.4f); "
        "idle event loop's longest stall %.1f ms\n",
        late / sleeps, machine.machineFactor, machine.idleStallMs);
    std::fflush(stdout);
    return machine;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QString simPath = DAD370_SIM_PATH;
    // --no-meter skips the runs with the stall meter.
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
    testing_support::NoView view;
    testing_support::NoHost host;
    testing_support::LastBox boxes;
    transfer::ControllerLink link(port, pacer);
    transfer::Transfer transfer(link, config, view, host, boxes);
    StallMeter meter;
    const bench::Baseline machine = measureBaseline(meter);
    const std::string done = "Completed with no errors";
    auto upload = [&] {
        transfer.UploadToController();
        return boxes.last.find(done) != std::string::npos;
    };
    auto download = [&] {
        transfer.DownloadFromController();
        return boxes.last.find(done) != std::string::npos;
    };

    const Figures up = measure(pacer, nullptr, upload);
    printTimes("upload", up, machine);
    const Figures down = measure(pacer, nullptr, download);
    printTimes("download", down, machine);
    bool met = bench::OverheadMet(up, machine) && bench::OverheadMet(down, machine);
    if (useMeter) {
        const Figures upStall = measure(pacer, &meter, upload);
        printStall("upload", upStall, machine);
        const Figures downStall = measure(pacer, &meter, download);
        printStall("download", downStall, machine);
        met = met && bench::StallMet(upStall, machine) && bench::StallMet(downStall, machine);
    }

    sim.closeWriteChannel();
    if (!sim.waitForFinished(5000))
        sim.kill();
    std::printf(
        "targets (wall / floor / machine factor <= %.2f, cpu <= %.0f %%, stall beyond the idle "
        "loop's <= %.0f ms): %s\n",
        bench::kMaxOverhead, 100 * bench::kMaxCpuShare, bench::kMaxExtraStallMs,
        met ? "met" : "MISSED");
    return met ? 0 : 1;
}
