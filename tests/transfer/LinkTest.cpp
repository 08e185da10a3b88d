/*
 * Checks ControllerLink against the fixture's fake port and virtual clock: which port numbers
 * opening tries and the line settings it leaves, how long a single-byte read waits, when the
 * probe's answer is read, and how MakeFrame lays out a packet.
 */
#include "TransferFixture.h"

namespace transfer_tests {
namespace {

class Link : public TransferFixture {};

TEST_F(Link, OpenSetsSpeedAndParityBeforeThePortNumber) {
    // Port 1 fails to open and port 2 opens. Both attempts are recorded, and the speed and parity
    // are those left after the successful open.
    port.opens = [](int n) { return n == 2; };
    EXPECT_FALSE(link.OpenSerialPort(1));
    EXPECT_TRUE(link.OpenSerialPort(2));
    EXPECT_EQ(port.baud(), 4800);
    EXPECT_EQ(port.parity(), 0);
    EXPECT_EQ(port.openedNumbers, (std::vector<int>{1, 2}));
}

TEST_F(Link, ReadControllerByteTakesTheByteWhenItArrivesOrTimesOutWith255) {
    ASSERT_TRUE(link.OpenSerialPort(1));
    // The byte is due at virtual time 1000, so the read advances the clock exactly to 1000. With
    // no byte pending, the next read waits 2510 ms and returns 255.
    port.arrive(std::vector<int>{0x42}, 1000);
    EXPECT_EQ(link.ReadControllerByte(), 0x42);
    EXPECT_EQ(pacer.nowMs(), 1000) << "no polling interval is added";

    const long long start = pacer.nowMs();
    EXPECT_EQ(link.ReadControllerByte(), 255);
    EXPECT_EQ(pacer.nowMs() - start, 2510);
    EXPECT_TRUE(pacer.sleeps.empty()) << "waiting for input is no fixed pause";
}

TEST_F(Link, TheProbeIsReadOnceAfter400Ms) {
    ASSERT_TRUE(link.OpenSerialPort(1));
    port.onWrite = [&](testing_support::FakePort& p, int) {
        // The answer is due 401 ms after the probe byte, one past the single read made after the
        // 400 ms pause, so it is missed.
        p.arrive(std::vector<int>{6}, p.now() + 401);
    };
    EXPECT_EQ(link.ProbePort(), -1) << "a late answer is no answer";
    port.onWrite = [&](testing_support::FakePort& p, int) {
        p.arrive(std::vector<int>{6}, p.now() + 399);
    };
    EXPECT_EQ(link.ProbePort(), 6);
    EXPECT_EQ(pacer.sleeps, (std::vector<int>{400, 400}));
    EXPECT_EQ(port.written, (std::vector<int>{0x5A, 0x5A}));
}

TEST_F(Link, FrameCarriesItsPacketWithTheLowBitsOfTheSum) {
    transfer::MemoryImage image{};
    for (std::size_t i = 0; i < image.size(); ++i)
        image[i] = static_cast<std::uint8_t>(255 - i % 7);
    // A frame is STX (2), the packet number, the 128 image bytes from (n - 1) * 128, the low byte
    // of the sum of those first 130 bytes, then ETX (3). Packet 34 ends at 33 * 128 + 127 = 4351.
    const transfer::PacketFrame f = transfer::MakeFrame(image, 34);
    EXPECT_EQ(f[0], 2);
    EXPECT_EQ(f[1], 34);
    EXPECT_EQ(f[2], image[33 * 128]);
    EXPECT_EQ(f[129], image[4351]);
    unsigned sum = 0;
    for (int i = 0; i < 130; ++i)
        sum += f[i];
    EXPECT_EQ(f[130], sum & 0xFF);
    EXPECT_EQ(f[131], 3);
}

}  // namespace
}  // namespace transfer_tests
