#pragma once
#include <cstdint>

#include "platform/core/Pacer.h"
#include "platform/core/PortCtl.h"

namespace transfer {

// The editor's end of the controller's serial link: the port it found (or the
// one it is trying), with every wait through the pacer. The port, once opened,
// stays open; the next search or test opens another number over it.
class ControllerLink {
public:
    // Pauses of the link, in milliseconds.
    static constexpr int kBeforeOpenMs = 200;
    static constexpr int kProbeAnswerMs = 400;
    static constexpr int kAfterByteMs = 20;
    static constexpr int kReadPollMs = 10;
    static constexpr int kReadPolls = 251;

    ControllerLink(platform::PortCtl& port, platform::Pacer& pacer) : port_(port), pacer_(pacer) {}

    platform::PortCtl& port() { return port_; }
    platform::Pacer& pacer() { return pacer_; }

    // Opens port n (1..4) at the link's speed; false when it cannot be opened.
    bool OpenSerialPort(int n);
    // The port stays open and keeps its settings; the link is raised again before
    // every exchange, so there is nothing to undo between exchanges.
    void ResetPortFlag() {}
    // Sends the probe on the open port and reads the single answer 400 ms later:
    // the byte, or -1 when nothing came.
    int ProbePort();
    // The next byte from the controller, waiting up to about 2.5 s; 255 when
    // nothing came (a received 255 looks the same).
    std::uint8_t ReadControllerByte();
    // Starts an exchange with one control byte (SOH, DC1) and returns the answer.
    std::uint8_t SendRequest(std::uint8_t request);

private:
    platform::PortCtl& port_;
    platform::Pacer& pacer_;
};

}  // namespace transfer
