#include "platform/core/SerialPort.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>

namespace platform {
namespace {

speed_t speedFor(int baud) {
    switch (baud) {
        case 1200:
            return B1200;
        case 2400:
            return B2400;
        case 4800:
            return B4800;
        case 9600:
            return B9600;
        case 19200:
            return B19200;
        case 38400:
            return B38400;
        case 57600:
            return B57600;
        case 115200:
            return B115200;
        default:
            return B0;
    }
}

// How long a write may wait for room in the output queue before the byte is dropped.
constexpr int kWriteWaitMs = 2000;

}  // namespace

SerialPort::SerialPort(std::map<int, std::string> paths) : paths_(std::move(paths)) {}

SerialPort::~SerialPort() {
    Close();
}

std::string SerialPort::defaultPath(int number) {
    return "/dev/ttyS" + std::to_string(number - 1);
}

std::string SerialPort::pathFor(int number) const {
    auto it = paths_.find(number);
    if (it != paths_.end() && !it->second.empty())
        return it->second;
    return number >= 1 ? defaultPath(number) : std::string();
}

int SerialPort::Open() {
    Close();
    const speed_t speed = speedFor(baud_);
    const std::string path = pathFor(number_);
    if (speed == B0 || parity_ != 0 || path.empty())
        return -1;

    int fd = ::open(path.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return -1;
    if (fd < 3) {
        // A handle of 0 reads as a failed open to the loader; keep clear of the
        // standard descriptors even when the program was started without them.
        const int moved = ::fcntl(fd, F_DUPFD_CLOEXEC, 3);
        ::close(fd);
        if (moved < 0)
            return -1;
        fd = moved;
    }
    // Held exclusively: a second program must not interleave bytes on the link.
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        ::close(fd);
        return -1;
    }
    termios tio{};
    if (::tcgetattr(fd, &tio) != 0) {
        ::close(fd);
        return -1;
    }
    ::cfmakeraw(&tio);
    tio.c_cflag &= ~(CSIZE | PARENB | CSTOPB | CRTSCTS);
    tio.c_cflag |= CS8 | CLOCAL | CREAD;
    tio.c_iflag &= ~(IXON | IXOFF | IXANY);
    tio.c_cc[VMIN] = 0;
    tio.c_cc[VTIME] = 0;
    ::cfsetispeed(&tio, speed);
    ::cfsetospeed(&tio, speed);
    if (::tcsetattr(fd, TCSANOW, &tio) != 0) {
        ::close(fd);
        return -1;
    }
    ::ioctl(fd, TIOCEXCL);
    ::tcflush(fd, TCIOFLUSH);
    fd_ = fd;
    return fd_;
}

int SerialPort::Close() {
    if (fd_ < 0)
        return 0;
    // Exclusive use ends with our use: the flag belongs to the terminal and would
    // outlive this descriptor while anything else holds the terminal open (a
    // simulator's end of a pseudo-terminal), refusing our own next open.
    ::ioctl(fd_, TIOCNXCL);
    ::close(fd_);
    fd_ = -1;
    return 0;
}

int SerialPort::ReadByte() {
    if (fd_ < 0)
        return -1;
    unsigned char byte = 0;
    ssize_t n;
    do {
        n = ::read(fd_, &byte, 1);
    } while (n < 0 && errno == EINTR);
    return n == 1 ? byte : -1;
}

void SerialPort::writeAll(const unsigned char* data, std::size_t size) {
    if (fd_ < 0)
        return;
    while (size > 0) {
        ssize_t n = ::write(fd_, data, size);
        if (n > 0) {
            data += n;
            size -= static_cast<std::size_t>(n);
            continue;
        }
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0 && errno != EAGAIN)
            return;
        pollfd p{fd_, POLLOUT, 0};
        if (::poll(&p, 1, kWriteWaitMs) <= 0)
            return;
    }
}

void SerialPort::WriteByte(int value) {
    const unsigned char byte = static_cast<unsigned char>(value & 0xFF);
    writeAll(&byte, 1);
}

void SerialPort::WriteText(const std::string& text) {
    writeAll(reinterpret_cast<const unsigned char*>(text.data()), text.size());
}

void SerialPort::LinkEnable(bool on) {
    // Raise the modem lines that a controller may watch; a pseudo-terminal has
    // none, which is fine.
    if (fd_ < 0)
        return;
    int lines = TIOCM_DTR | TIOCM_RTS;
    ::ioctl(fd_, on ? TIOCMBIS : TIOCMBIC, &lines);
}

void SerialPort::PurgeInput() {
    if (fd_ < 0)
        return;
    ::tcflush(fd_, TCIFLUSH);
    // A pseudo-terminal may still hold bytes in flight; drain what is readable.
    unsigned char buf[256];
    while (::read(fd_, buf, sizeof buf) > 0) {
    }
}

}  // namespace platform
