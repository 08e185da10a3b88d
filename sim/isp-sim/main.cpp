// isp-sim: the controller's serial boot loader on a pseudo-terminal, for trying
// the firmware loader without hardware. Prints the terminal's path as its first
// line; the loader is pointed at it through the serial-port settings.
#include <fcntl.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>

#include "isp-sim/IspSimulator.h"

namespace {

volatile std::sig_atomic_t stopRequested = 0;

void onSignal(int) {
    stopRequested = 1;
}

void usage() {
    std::fprintf(stderr,
                 "usage: isp-sim [--log FILE] [--reject N] [--stop-at N]\n"
                 "  --log FILE   append every accepted record to FILE, one a line\n"
                 "  --reject N   refuse record N (records counted from 1, the calibration\n"
                 "               and erase records included)\n"
                 "  --stop-at N  stop answering, for good, when record N starts\n");
}

bool writeAll(int fd, const std::string& data) {
    std::size_t done = 0;
    while (done < data.size()) {
        const ssize_t n = ::write(fd, data.data() + done, data.size() - done);
        if (n > 0) {
            done += static_cast<std::size_t>(n);
        } else if (n < 0 && errno != EINTR && errno != EAGAIN) {
            return false;
        } else {
            pollfd p{fd, POLLOUT, 0};
            ::poll(&p, 1, 100);
        }
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    ispsim::Options options;
    std::string logPath;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (i + 1 < argc && arg == "--log") {
            logPath = argv[++i];
        } else if (i + 1 < argc && arg == "--reject") {
            options.rejectRecord = std::atoi(argv[++i]);
        } else if (i + 1 < argc && arg == "--stop-at") {
            options.stopAt = std::atoi(argv[++i]);
        } else {
            usage();
            return 2;
        }
    }

    const int master = ::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (master < 0 || ::grantpt(master) != 0 || ::unlockpt(master) != 0) {
        std::perror("isp-sim: pseudo-terminal");
        return 1;
    }
    const std::string slavePath = ::ptsname(master);
    // Raw from the start, so nothing the loader sends is echoed or translated
    // by the terminal itself before the loader sets its own mode.
    if (int slave = ::open(slavePath.c_str(), O_RDWR | O_NOCTTY); slave >= 0) {
        termios tio{};
        ::tcgetattr(slave, &tio);
        ::cfmakeraw(&tio);
        ::tcsetattr(slave, TCSANOW, &tio);
        ::close(slave);
    }
    ::fcntl(master, F_SETFL, ::fcntl(master, F_GETFL) | O_NONBLOCK);

    std::ofstream log;
    if (!logPath.empty()) {
        log.open(logPath, std::ios::app);
        if (!log) {
            std::fprintf(stderr, "isp-sim: cannot write %s\n", logPath.c_str());
            return 1;
        }
    }

    std::signal(SIGINT, onSignal);
    std::signal(SIGTERM, onSignal);
    std::printf("%s\n", slavePath.c_str());
    std::fflush(stdout);

    ispsim::IspSimulator device(options);
    device.onAccepted = [&log](const std::string& record) {
        if (log.is_open())
            log << record << '\n' << std::flush;
    };

    char buf[512];
    while (!stopRequested) {
        pollfd p{master, POLLIN, 0};
        const int ready = ::poll(&p, 1, 200);
        if (ready <= 0)
            continue;
        if (p.revents & POLLIN) {
            const ssize_t n = ::read(master, buf, sizeof buf);
            if (n > 0) {
                std::string reply;
                for (ssize_t i = 0; i < n; ++i)
                    reply += device.feed(static_cast<unsigned char>(buf[i]));
                if (!reply.empty())
                    writeAll(master, reply);
                continue;
            }
        }
        // Nobody has the terminal open (the loader closed its port): wait for the
        // next open without spinning.
        ::usleep(20000);
    }
    ::close(master);
    return 0;
}
