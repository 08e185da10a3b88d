#pragma once
#include <array>
#include <cstdint>
#include <string>

#include "platform/core/Pacer.h"
#include "platform/core/PortCtl.h"

namespace loader {

// The boot-loader's fixed command records: erase records 1 to 6 and calibration.
inline constexpr std::array<const char*, 6> kEraseRecords = {":020000030100FA", ":020000030120DA",
                                                             ":020000030140BA", ":0200000301807A",
                                                             ":0200000301C03A", ":020000030700F4"};
inline constexpr const char* kCalibrationRecord = ":010000020CF1";

inline constexpr int kLinkBaud = 38400;
inline constexpr int kPingByte = 85;
inline constexpr int kExchangePauseMs = 50;
// A boot loader that stops answering must not hang the run: a record whose reply
// has not ended within this time counts as not accepted.
inline constexpr int kReplyTimeoutMs = 5000;

// Where the port search shows its progress: the scan caption of the loader window.
class LinkDisplay {
public:
    virtual ~LinkDisplay() = default;
    virtual void setResults(const std::string& text) = 0;
};

// True when the reply is the exact echo of the record followed by a ".": the
// echo fills the first L characters and a "." lies at position L or later.
bool ReplyAccepts(const std::string& record, const std::string& reply);

// The loader's side of the serial boot-loader link.
class BootLink {
public:
    BootLink(platform::PortCtl& port, platform::Pacer& pacer, LinkDisplay& display)
        : port_(port), pacer_(pacer), display_(display) {}

    int ScanPorts();
    bool OpenPort(int number);
    void ClosePort();
    bool PingDevice();
    bool SendEraseCommand(int record);
    bool SendCalibrate();
    bool SendHexLine(const std::string& line);

    std::int16_t PortHandle() const { return portHandle_; }
    int replyTimeoutMs = kReplyTimeoutMs;

private:
    bool exchange(const std::string& record);
    void caption(const std::string& text, int pauseMs);

    platform::PortCtl& port_;
    platform::Pacer& pacer_;
    LinkDisplay& display_;
    std::int16_t portHandle_ = 0;
};

}  // namespace loader
