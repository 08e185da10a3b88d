// dad370-sim: plays the controller on a pseudo-terminal so the editor's upload,
// download and serial test can be tried without the hardware. Prints the
// terminal's path on the first line of stdout; runs until killed, until stdin
// closes, or until the given number of transfers is done.
#include <fcntl.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <thread>

#include "model/Config.h"
#include "model/DataFile.h"
#include "sim/ControllerSim.h"

namespace {

// Defaults: with no imagePath the built-in defaults are sent, transfers 0 runs until stopped, and
// stdin is watched.
struct Args {
    sim::SimOptions options;
    std::string imagePath;  // raw 4352-byte image or a .370 data file
    std::string savePath;   // where a received image is written
    int transfers = 0;      // exit after this many; 0 runs on
    int byteGapMs = 0;      // pause after each byte sent
    bool watchStdin = true;
};

void usage() {
    std::cerr << "usage: dad370-sim [--image FILE|FILE.370] [--save FILE] [--nak N] [--corrupt N]\n"
                 "                  [--stop-in N] [--silent] [--transfers N] [--byte-gap MS]\n"
                 "                  [--ignore-stdin]\n";
}

// Reads the options left to right, and a repeated option overwrites the earlier one. An unknown
// option, a missing value or a number with trailing text fails the whole parse.
bool parseArgs(int argc, char** argv, Args& args) {
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        // i advances only when a following argument exists, so the loop skips the value it
        // consumed.
        auto value = [&]() -> const char* { return i + 1 < argc ? argv[++i] : nullptr; };
        auto number = [&](int& out) {
            const char* v = value();
            if (!v)
                return false;
            char* end = nullptr;
            out = static_cast<int>(std::strtol(v, &end, 10));
            // Succeeds only when strtol used up every character. "3x" stops at 'x' and is refused,
            // though out has already been written.
            return *end == '\0';
        };
        bool ok = true;
        if (a == "--image") {
            const char* v = value();
            ok = v != nullptr;
            if (ok)
                args.imagePath = v;
        } else if (a == "--save") {
            const char* v = value();
            ok = v != nullptr;
            if (ok)
                args.savePath = v;
        } else if (a == "--nak") {
            ok = number(args.options.nakPacket);
        } else if (a == "--corrupt") {
            ok = number(args.options.corruptPacket);
        } else if (a == "--stop-in") {
            ok = number(args.options.stopInPacket);
        } else if (a == "--silent") {
            args.options.silent = true;
        } else if (a == "--transfers") {
            ok = number(args.transfers);
        } else if (a == "--byte-gap") {
            ok = number(args.byteGapMs);
        } else if (a == "--ignore-stdin") {
            args.watchStdin = false;
        } else {
            ok = false;
        }
        if (!ok)
            return false;
    }
    return true;
}

bool endsWith(const std::string& s, const std::string& tail) {
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

// Takes one of two routes. An empty path or a ".370" name starts from the defaults, lays the data
// file over them if one is named, and converts the result. Any other path is read raw and must be
// exactly image.size() bytes.
bool loadImage(const std::string& path, transfer::MemoryImage& image) {
    model::Config config;
    if (path.empty() || endsWith(path, ".370")) {
        model::EditorCopies copies;
        model::LoadDefaults(config, copies);
        if (!path.empty() && !model::ReadDataFile(config, path)) {
            std::cerr << "dad370-sim: cannot read data file " << path << "\n";
            return false;
        }
        const transfer::BuildResult built = transfer::BuildMemoryImage(config, image);
        if (!built.ok)
            std::cerr << "dad370-sim: cannot convert " << built.failedValue << "\n";
        return built.ok;
    }
    // A file that cannot be opened reads as empty, so the size check below catches it.
    std::ifstream in(path, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (bytes.size() != image.size()) {
        std::cerr << "dad370-sim: " << path << " is not a " << image.size() << "-byte image\n";
        return false;
    }
    std::memcpy(image.data(), bytes.data(), image.size());
    return true;
}

bool saveImage(const std::string& path, const transfer::MemoryImage& image) {
    // Written beside the target and renamed over it, so a reader never sees half.
    const std::string tmp = path + ".part";
    {
        // The inner scope closes the stream before the rename. A failed write returns false and
        // leaves the ".part" file in place.
        std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(image.data()),
                  static_cast<std::streamsize>(image.size()));
        if (!out)
            return false;
    }
    return std::rename(tmp.c_str(), path.c_str()) == 0;
}

// Opens a pseudo-terminal in raw mode; keeps its slave side open so that the
// master never sees a hang-up between the editor's opens.
bool openTerminal(int& master, int& slave, std::string& path) {
    // Granting and unlocking must happen before ptsname and the slave open. O_NOCTTY keeps the
    // terminal from becoming this process's controlling terminal.
    master = ::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (master < 0 || ::grantpt(master) != 0 || ::unlockpt(master) != 0)
        return false;
    const char* name = ::ptsname(master);
    if (!name)
        return false;
    path = name;
    slave = ::open(name, O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (slave < 0)
        return false;
    // Raw mode is set through the slave so that bytes pass both ways with no echo, line editing or
    // translation.
    termios tio{};
    if (::tcgetattr(slave, &tio) != 0)
        return false;
    ::cfmakeraw(&tio);
    return ::tcsetattr(slave, TCSANOW, &tio) == 0;
}

// A steady clock cannot jump with the wall clock, so the intervals controller.receive sees stay
// true.
long long nowMs() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

// With a gap, one byte is written and then the gap is slept. For example, 3 bytes with a 5 ms gap
// take three writes and about 15 ms. Without a gap, the rest goes in one write, and the loop
// resends after a short write. EINTR retries, and any other failure drops the remaining bytes.
void sendAll(int fd, const std::vector<std::uint8_t>& bytes, int gapMs) {
    for (std::size_t i = 0; i < bytes.size();) {
        const std::size_t chunk = gapMs > 0 ? 1 : bytes.size() - i;
        const ssize_t n = ::write(fd, bytes.data() + i, chunk);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return;
        i += static_cast<std::size_t>(n);
        if (gapMs > 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(gapMs));
    }
}

}  // namespace

// Exit status is 2 for bad arguments and 1 for an image, terminal or save failure. The image is
// loaded before the terminal opens, so a bad image never prints a path.
int main(int argc, char** argv) {
    Args args;
    if (!parseArgs(argc, argv, args)) {
        usage();
        return 2;
    }
    transfer::MemoryImage image{};
    if (!loadImage(args.imagePath, image))
        return 1;
    int master = -1, slave = -1;
    std::string path;
    if (!openTerminal(master, slave, path)) {
        std::perror("dad370-sim: pseudo-terminal");
        return 1;
    }
    // endl flushes, so a caller reading the first line gets the path at once.
    std::cout << path << std::endl;

    sim::ControllerSim controller(args.options, image);
    bool saveFailed = false;
    // Every received image is saved when --save is given. A failed save only marks the exit
    // status, and the loop keeps serving.
    controller.onUploaded = [&](const transfer::MemoryImage& received) {
        std::cerr << "dad370-sim: upload received\n";
        if (!args.savePath.empty() && !saveImage(args.savePath, received)) {
            std::cerr << "dad370-sim: cannot write " << args.savePath << "\n";
            saveFailed = true;
        }
    };
    controller.onDownloaded = [] { std::cerr << "dad370-sim: download sent\n"; };

    // With transfers at 0 or below the loop runs on. Otherwise it ends once transfersDone reaches
    // the count, checked after each wake-up.
    while (args.transfers <= 0 || controller.transfersDone() < args.transfers) {
        // Rebuilt on each pass because poll writes revents. The stdin entry is left out of the
        // count when it is not watched.
        pollfd fds[2] = {{master, POLLIN, 0}, {STDIN_FILENO, POLLIN, 0}};
        const int count = args.watchStdin ? 2 : 1;
        // A timeout of -1 blocks until an event. An interrupted poll is retried, and any other
        // error ends the loop.
        if (::poll(fds, count, -1) < 0) {
            if (errno == EINTR)
                continue;
            break;
        }
        // Any event on stdin, a hang-up included, leads to a read. Data is thrown away, and only
        // end of file or an error stops the loop.
        if (count == 2 && fds[1].revents) {
            char buf[256];
            if (::read(STDIN_FILENO, buf, sizeof buf) <= 0)
                break;  // stdin closed: the caller is done with us
        }
        // Each byte is fed with the current time, and its reply is fully written before the next
        // byte is fed, so replies keep their order.
        if (fds[0].revents & POLLIN) {
            std::uint8_t buf[256];
            const ssize_t n = ::read(master, buf, sizeof buf);
            for (ssize_t i = 0; i < n; ++i)
                sendAll(master, controller.receive(buf[i], nowMs()), args.byteGapMs);
        }
    }
    ::close(slave);
    ::close(master);
    return saveFailed ? 1 : 0;
}
