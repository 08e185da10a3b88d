#pragma once
// The controller's side of the serial link, as a state machine fed with the
// bytes the editor sends; the program around it owns the pseudo-terminal.
#include <cstdint>
#include <functional>
#include <vector>

#include "transfer/LinkFrame.h"
#include "transfer/MemoryImage.h"

namespace sim {

struct SimOptions {
    int nakPacket = 0;      // refuse upload packet N (1..34) with NAK
    int corruptPacket = 0;  // send download packet N with a wrong checksum
    int stopInPacket = 0;   // send only the first half of download packet N, then nothing
    bool silent = false;    // answer nothing at all, not even the probe
    // A transfer that has seen no byte for this long is abandoned.
    int abandonAfterMs = 5000;
};

class ControllerSim {
public:
    enum class State { Idle, Receiving, Sending };

    ControllerSim(const SimOptions& options, const transfer::MemoryImage& image)
        : options_(options), image_(image) {}

    // One byte from the editor, received at nowMs; returns what the controller
    // sends back, in order.
    std::vector<std::uint8_t> receive(std::uint8_t byte, long long nowMs);

    // The image a download sends; a completed upload replaces it.
    const transfer::MemoryImage& image() const { return image_; }
    State state() const { return state_; }
    int transfersDone() const { return transfers_; }

    // Called with the image once all packets of an upload have been received.
    std::function<void(const transfer::MemoryImage&)> onUploaded;
    // Called once the last packet of a download has been acknowledged.
    std::function<void()> onDownloaded;

private:
    std::vector<std::uint8_t> receiveInIdle(std::uint8_t byte);
    std::vector<std::uint8_t> receiveFrameByte(std::uint8_t byte);
    std::vector<std::uint8_t> answerToPacket(std::uint8_t byte);
    std::vector<std::uint8_t> framePacket(int n) const;

    SimOptions options_;
    transfer::MemoryImage image_;
    transfer::MemoryImage incoming_{};
    State state_ = State::Idle;
    transfer::PacketFrame frame_{};
    int frameFill_ = 0;
    int packet_ = 0;  // the packet being received or last sent, 1..34
    long long lastByteMs_ = 0;
    int transfers_ = 0;
};

}  // namespace sim
