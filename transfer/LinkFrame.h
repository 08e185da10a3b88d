#pragma once
// The controller's serial link as both ends see it: control bytes and the packet
// frame that carries the memory image, 128 bytes at a time.
#include <array>
#include <cstdint>

#include "transfer/MemoryImage.h"

namespace transfer {

inline constexpr std::uint8_t kSOH = 1;     // the editor asks to upload
inline constexpr std::uint8_t kDC1 = 17;    // the editor asks to download
inline constexpr std::uint8_t kProbe = 90;  // the port search's question
inline constexpr std::uint8_t kSTX = 2;
inline constexpr std::uint8_t kETX = 3;
inline constexpr std::uint8_t kACK = 6;
inline constexpr std::uint8_t kNAK = 21;

inline constexpr int kBaudRate = 4800;
inline constexpr int kPacketCount = 34;
inline constexpr int kPacketDataSize = 128;
// STX, packet number 1..34, 128 image bytes, checksum, ETX.
inline constexpr int kFrameSize = kPacketDataSize + 4;
inline constexpr int kFrameChecksum = kFrameSize - 2;
static_assert(kPacketCount * kPacketDataSize == static_cast<int>(kImageSize));

using PacketFrame = std::array<std::uint8_t, kFrameSize>;

// The low eight bits of the sum of the frame's bytes before the checksum.
std::uint8_t FrameChecksum(const PacketFrame& frame);

// The frame of packet n (1..34) of the image.
PacketFrame MakeFrame(const MemoryImage& image, int n);

}  // namespace transfer
