#include "transfer/ControllerLink.h"

#include "transfer/LinkFrame.h"

namespace transfer {

bool ControllerLink::OpenSerialPort(int n) {
    try {
        port_.BaudRate(kBaudRate);
        port_.Parity(0);
        port_.PortNumber(n);
        if (port_.Open() == -1) {
            ResetPortFlag();
            return false;
        }
        return true;
    } catch (...) {
        // A port that refuses a setting counts as one that does not open.
        return false;
    }
}

int ControllerLink::ProbePort() {
    port_.LinkEnable(true);
    port_.PurgeInput();
    port_.WriteByte(kProbe);
    pacer_.sleep(kProbeAnswerMs);
    pacer_.pump();
    return port_.ReadByte();
}

std::uint8_t ControllerLink::ReadControllerByte() {
    // Waits on the port instead of polling it every 10 ms: the byte is taken as
    // soon as it arrives, within the same overall time-out.
    const long long deadline = pacer_.nowMs() + static_cast<long long>(kReadPolls) * kReadPollMs;
    for (;;) {
        const int byte = port_.ReadByte();
        if (byte != -1) {
            pacer_.pump();
            return static_cast<std::uint8_t>(byte);
        }
        const long long left = deadline - pacer_.nowMs();
        if (left <= 0)
            return 0xFF;
        pacer_.waitReadable(port_.pollHandle(), static_cast<int>(left));
    }
}

std::uint8_t ControllerLink::SendRequest(std::uint8_t request) {
    port_.LinkEnable(true);
    port_.PurgeInput();
    port_.WriteByte(request);
    pacer_.sleep(kAfterByteMs);
    pacer_.pump();
    return ReadControllerByte();
}

}  // namespace transfer
