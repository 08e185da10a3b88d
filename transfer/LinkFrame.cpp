/*
 * Builds the packet frames that carry the memory image over the serial link: one 128-byte slice of
 * the image per frame, with its packet number and an additive checksum.
 */
#include "transfer/LinkFrame.h"

namespace transfer {

std::uint8_t FrameChecksum(const PacketFrame& frame) {
    unsigned sum = 0;
    for (int i = 0; i < kFrameChecksum; ++i)
        sum += frame[i];
    return static_cast<std::uint8_t>(sum & 0xFF);
}

PacketFrame MakeFrame(const MemoryImage& image, int n) {
    PacketFrame frame{};
    frame[0] = kSTX;
    frame[1] = static_cast<std::uint8_t>(n);
    // Packet 1 starts at image byte 0 and packet 34 at byte 4224.
    const std::size_t from = static_cast<std::size_t>(n - 1) * kPacketDataSize;
    for (int i = 0; i < kPacketDataSize; ++i)
        frame[2 + i] = image[from + i];
    frame[kFrameChecksum] = FrameChecksum(frame);
    frame[kFrameSize - 1] = kETX;
    return frame;
}

}  // namespace transfer
