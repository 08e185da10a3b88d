/*
 * Simulates the controller's side of the link, one editor byte at a time. receive drops a stale
 * transfer and dispatches on state. Idle answers the probe, starts an upload on SOH, or starts a
 * download on DC1. An upload gathers whole frames, checks each checksum and copies its data into
 * incoming_, replacing image_ only after the last packet. A download sends one frame per ACK. The
 * SimOptions values inject NAKs, bad checksums or cut frames.
 */
#include "sim/ControllerSim.h"

#include <algorithm>

namespace sim {

using namespace transfer;

std::vector<std::uint8_t> ControllerSim::receive(std::uint8_t byte, long long nowMs) {
    // With abandonAfterMs 5000, a last byte at 1000 and a new one at 6001 gives 5001 > 5000, so
    // this byte is treated as an Idle byte.
    if (state_ != State::Idle && nowMs - lastByteMs_ > options_.abandonAfterMs)
        state_ = State::Idle;
    lastByteMs_ = nowMs;
    // The time is recorded before the silent check.
    if (options_.silent)
        return {};
    switch (state_) {
        case State::Idle:
            return receiveInIdle(byte);
        case State::Receiving:
            return receiveFrameByte(byte);
        case State::Sending:
            return answerToPacket(byte);
    }
    return {};
}

std::vector<std::uint8_t> ControllerSim::receiveInIdle(std::uint8_t byte) {
    switch (byte) {
        case kProbe:
            return {kACK};
        case kSOH:
            state_ = State::Receiving;
            packet_ = 1;
            frameFill_ = 0;
            return {kACK};
        case kDC1: {
            state_ = State::Sending;
            packet_ = 1;
            std::vector<std::uint8_t> out{kACK};
            // DC1 is answered with an ACK followed by packet 1 in the same reply.
            const auto frame = framePacket(packet_);
            out.insert(out.end(), frame.begin(), frame.end());
            return out;
        }
        default:
            return {};
    }
}

std::vector<std::uint8_t> ControllerSim::receiveFrameByte(std::uint8_t byte) {
    frame_[frameFill_++] = byte;
    if (frameFill_ < kFrameSize)
        return {};
    frameFill_ = 0;
    const bool good = FrameChecksum(frame_) == frame_[kFrameChecksum];
    // Any refusal returns to Idle, so the upload must restart with SOH. nakPacket 0 never matches,
    // because packet_ starts at 1.
    if (!good || packet_ == options_.nakPacket) {
        state_ = State::Idle;
        return {kNAK};
    }
    // Data starts at frame offset 2; packet 3 lands at offset 2 * kPacketDataSize.
    std::copy_n(frame_.begin() + 2, kPacketDataSize,
                incoming_.begin() + static_cast<std::ptrdiff_t>(packet_ - 1) * kPacketDataSize);
    // The post-increment compares the packet just stored, so image_ changes only after all packets
    // arrive.
    if (packet_++ == kPacketCount) {
        state_ = State::Idle;
        image_ = incoming_;
        ++transfers_;
        if (onUploaded)
            onUploaded(image_);
    }
    return {kACK};
}

std::vector<std::uint8_t> ControllerSim::answerToPacket(std::uint8_t byte) {
    if (byte != kACK) {
        state_ = State::Idle;
        return {};
    }
    if (packet_ == kPacketCount) {
        state_ = State::Idle;
        ++transfers_;
        if (onDownloaded)
            onDownloaded();
        return {};
    }
    return framePacket(++packet_);
}

std::vector<std::uint8_t> ControllerSim::framePacket(int n) const {
    PacketFrame frame = MakeFrame(image_, n);
    if (n == options_.corruptPacket)
        frame[kFrameChecksum] = static_cast<std::uint8_t>(frame[kFrameChecksum] + 1);
    std::vector<std::uint8_t> out(frame.begin(), frame.end());
    if (n == options_.stopInPacket)
        out.resize(kFrameSize / 2);
    return out;
}

}  // namespace sim
