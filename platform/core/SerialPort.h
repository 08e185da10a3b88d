#pragma once
#include <map>
#include <string>

#include "platform/core/PortCtl.h"

namespace platform {

// PortCtl over a POSIX terminal device: raw, 8 data bits, no parity, no
// handshaking, non-blocking. Port numbers map to device paths, by default
// 1..4 to /dev/ttyS0../dev/ttyS3; the map can name any path (a USB adapter,
// a pseudo-terminal).
class SerialPort : public PortCtl {
public:
    explicit SerialPort(std::map<int, std::string> paths = {});
    ~SerialPort() override;
    SerialPort(const SerialPort&) = delete;
    SerialPort& operator=(const SerialPort&) = delete;

    static std::string defaultPath(int number);
    std::string pathFor(int number) const;

    void PortNumber(int number) override { number_ = number; }
    void BaudRate(int baud) override { baud_ = baud; }
    void Parity(int parity) override { parity_ = parity; }
    int Open() override;
    int Close() override;
    int ReadByte() override;
    void WriteByte(int value) override;
    void WriteText(const std::string& text) override;
    void LinkEnable(bool on) override;
    void PurgeInput() override;
    int pollHandle() const override { return fd_; }

private:
    void writeAll(const unsigned char* data, std::size_t size);

    std::map<int, std::string> paths_;
    int number_ = 1;
    int baud_ = 9600;
    int parity_ = 0;
    int fd_ = -1;
};

}  // namespace platform
