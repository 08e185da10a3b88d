// Measures the firmware loader: reading a full HEX file, and programming a
// 1,000-line file through isp-sim on a pseudo-terminal with the real pacer.
// Prints its figures; not part of the test run.
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <numeric>
#include <string>
#include <vector>

#include "loader/BootLink.h"
#include "loader/HexFile.h"
#include "platform/core/SerialPort.h"
#include "platform/qt/QtPacer.h"

namespace {

// Drops every result the link reports, so only the bench's own figures are printed.
struct NullDisplay : loader::LinkDisplay {
    void setResults(const std::string&) override {}
};

// The real pacer, with the time spent in its fixed pauses and in its waits for
// the port added up, so the overhead can be told apart from timer lateness.
struct TimingPacer : platform::Pacer {
    platform::QtPacer real;
    double sleepMs = 0, waitMs = 0;
    int waits = 0;

    // Times the whole sleep rather than adding the requested milliseconds, so sleepMs includes the
    // timer's overshoot. The report later subtracts the fixed pause per record to isolate that
    // overshoot.
    void sleep(int ms) override {
        QElapsedTimer t;
        t.start();
        real.sleep(ms);
        sleepMs += t.nsecsElapsed() / 1e6;
    }
    void pump() override { real.pump(); }
    // Adds the real time spent waiting, whether or not data arrived, and counts every call. A
    // total of waits above the record count shows records that needed more than one wait.
    bool waitReadable(int handle, int maxMs) override {
        QElapsedTimer t;
        t.start();
        const bool readable = real.waitReadable(handle, maxMs);
        waitMs += t.nsecsElapsed() / 1e6;
        ++waits;
        return readable;
    }
    long long nowMs() const override { return real.nowMs(); }
    int after(int ms, std::function<void()> fn) override { return real.after(ms, std::move(fn)); }
    void cancel(int id) override { real.cancel(id); }
};

// A data record of 16 bytes at the given address, with its checksum.
std::string dataRecord(int address) {
    // The checksum sums the byte count (16), both address bytes, record type 0 and the sixteen
    // data bytes. The last byte is the two's complement of the low eight bits. For example,
    // address 0x0010 starts the sum at 16 + 0 + 16 = 32.
    unsigned sum = 16 + ((address >> 8) & 0xFF) + (address & 0xFF);
    char buf[64];
    // Writes ":10" for sixteen bytes, then a four-digit address masked to 16 bits, then type 00.
    // The whole record is 43 characters, which fits in buf.
    int n = std::snprintf(buf, sizeof buf, ":10%04X00", address & 0xFFFF);
    for (int i = 0; i < 16; ++i) {
        // The bytes follow a fixed pattern, so every run writes the same file. At address 0, byte
        // i is 13*i & 0xFF, giving 00, 0D, 1A and so on.
        const unsigned b = (address * 7 + i * 13) & 0xFF;
        sum += b;
        n += std::snprintf(buf + n, sizeof buf - n, "%02X", b);
    }
    std::snprintf(buf + n, sizeof buf - n, "%02X", (0x100 - (sum & 0xFF)) & 0xFF);
    return buf;
}

// Writes lines-1 data records 16 bytes apart at addresses 0, 16, 32 and up, then the end-of-file
// record. The file therefore holds exactly `lines` records, each ending in CR LF.
std::string writeHexFile(const std::filesystem::path& path, int lines) {
    std::ofstream out(path, std::ios::binary);
    for (int k = 0; k < lines - 1; ++k)
        out << dataRecord(16 * k) << "\r\n";
    out << ":00000001FF\r\n";
    return path.string();
}

double cpuSeconds() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_utime.tv_sec + u.ru_stime.tv_sec + (u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

// ru_maxrss is the process's peak resident size, which only rises, so the before/after difference
// shows how far loading raised the peak.
long peakKiB() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_maxrss;
}

void benchLoad(const std::filesystem::path& dir) {
    const std::string path = writeHexFile(dir / "full.HEX", loader::kHexSlots);
    const long before = peakKiB();
    std::vector<double> ms;
    // Reads the file five times, each into a fresh table. The first time is reported apart from
    // the best and the worst.
    for (int run = 0; run < 5; ++run) {
        loader::HexTable table;
        QElapsedTimer clock;
        clock.start();
        const bool ok =
            loader::ReadHexFile(path, table, [](loader::HexPanel, const std::string&) {});
        ms.push_back(clock.nsecsElapsed() / 1e6);
        // A failed read, or a line count other than the full slot count, stops this part without
        // printing figures.
        if (!ok || table.HexLineCount != loader::kHexSlots) {
            std::printf("load FAILED\n");
            return;
        }
    }
    std::printf(
        "load %d lines (%ju bytes): first %.2f ms, best %.2f ms, worst %.2f ms "
        "(target < 50 ms)\n",
        loader::kHexSlots, std::filesystem::file_size(path), ms.front(),
        *std::min_element(ms.begin(), ms.end()), *std::max_element(ms.begin(), ms.end()));
    std::printf("peak memory: %ld KiB before loading, %ld KiB after (+%ld KiB)\n", before,
                peakKiB(), peakKiB() - before);
}

void benchProgram(const std::filesystem::path& dir, const char* simPath) {
    int pipeFds[2];
    if (pipe(pipeFds) != 0)
        return;
    const pid_t child = fork();
    // The child sends its stdout into the pipe and becomes the simulator. If exec fails, the child
    // ends with status 127.
    if (child == 0) {
        dup2(pipeFds[1], STDOUT_FILENO);
        close(pipeFds[0]);
        execl(simPath, simPath, static_cast<char*>(nullptr));
        _exit(127);
    }
    close(pipeFds[1]);
    std::string slave;
    char c;
    // The simulator's first output line is the pseudo-terminal path. Reading stops at a newline or
    // at the end of the pipe, so an empty path means nothing was printed.
    while (read(pipeFds[0], &c, 1) == 1 && c != '\n')
        slave.push_back(c);
    if (slave.empty()) {
        std::printf("isp-sim did not start (%s)\n", simPath);
        return;
    }

    const std::string path = writeHexFile(dir / "program.HEX", 1000);
    loader::HexTable table;
    loader::ReadHexFile(path, table, [](loader::HexPanel, const std::string&) {});

    platform::SerialPort port({{1, slave}});
    TimingPacer pacer;
    NullDisplay display;
    loader::BootLink link(port, pacer, display);
    // Programming runs only after the port opens, the device answers the ping and calibration
    // succeeds. The port is closed and the child stopped below either way.
    if (!link.OpenPort(1) || !link.PingDevice() || !link.SendCalibrate()) {
        std::printf("isp-sim did not answer on %s\n", slave.c_str());
    } else {
        std::vector<double> overheadMs;
        const double cpuStart = cpuSeconds();
        QElapsedTimer wall;
        wall.start();
        int refused = 0;
        for (int k = 0; k < table.HexLineCount; ++k) {
            QElapsedTimer one;
            one.start();
            if (!link.SendHexLine(table.HexLines[k]))
                ++refused;
            // A record's overhead is its measured time minus the fixed exchange pause. A record
            // finishing sooner than the pause gives a negative value.
            overheadMs.push_back(one.nsecsElapsed() / 1e6 - loader::kExchangePauseMs);
        }
        const double wallS = wall.nsecsElapsed() / 1e9;
        const int records = table.HexLineCount;
        const double cpuS = cpuSeconds() - cpuStart;
        // Sorting lets the median, 99th percentile and maximum be read by index. With n values
        // these are n/2, n*99/100 and n-1, so with 1000 values they are 500, 990 and 999.
        std::sort(overheadMs.begin(), overheadMs.end());
        const double mean =
            std::accumulate(overheadMs.begin(), overheadMs.end(), 0.0) / overheadMs.size();
        std::printf(
            "program %d records: wall %.2f s, %.3f ms per record (fixed pause %d ms), "
            "%d refused\n",
            table.HexLineCount, wallS, wallS * 1000 / table.HexLineCount, loader::kExchangePauseMs,
            refused);
        std::printf(
            "overhead beyond the pause per record: mean %.3f ms, median %.3f ms, "
            "99th percentile %.3f ms, max %.3f ms (target < 2 ms)\n",
            mean, overheadMs[overheadMs.size() / 2], overheadMs[overheadMs.size() * 99 / 100],
            overheadMs.back());
        // Splits the mean overhead into parts. The pause overshoot is the measured sleep per
        // record minus the fixed pause. The rest is the mean minus the sleep and wait time per
        // record, with the pause added back because the mean already had it subtracted.
        std::printf(
            "of which: pause overshoot %.3f ms, waiting for the reply %.3f ms (%d waits), "
            "the rest %.3f ms, per record\n",
            pacer.sleepMs / records - loader::kExchangePauseMs, pacer.waitMs / records, pacer.waits,
            mean - (pacer.sleepMs + pacer.waitMs) / records + loader::kExchangePauseMs);
        std::printf("process CPU: %.3f s = %.2f %% of wall (target < 2 %%)\n", cpuS,
                    100.0 * cpuS / wallS);
    }
    link.ClosePort();
    // The simulator is stopped and reaped before RUSAGE_CHILDREN is read, since that count only
    // includes children that have been waited for.
    kill(child, SIGTERM);
    waitpid(child, nullptr, 0);
    rusage u{};
    getrusage(RUSAGE_CHILDREN, &u);
    std::printf("isp-sim CPU: %.3f s\n", u.ru_utime.tv_sec + u.ru_stime.tv_sec +
                                             (u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6);
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    // A first argument names the simulator; otherwise the build-time path is used.
    const char* simPath = argc > 1 ? argv[1] : ISP_SIM_PATH;
    char templ[] = "/tmp/loader-bench-XXXXXX";
    // mkdtemp fills in XXXXXX to make a new directory. Both HEX files are written there, and the
    // directory is removed at the end.
    const std::filesystem::path dir = mkdtemp(templ);
    benchLoad(dir);
    benchProgram(dir, simPath);
    std::filesystem::remove_all(dir);
    return 0;
}
