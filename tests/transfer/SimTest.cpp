/*
 * Exercises the controller simulator on its own by feeding bytes one at a time and collecting its
 * replies. An idle simulator answers the probe 0x5A with ACK 6, takes an upload after SOH 1 with
 * one ACK per frame, and sends its image for a download started by byte 17. The options make it
 * stay silent, refuse a chosen packet, corrupt or cut a download packet, or drop a transfer after
 * a gap.
 */
#include <gtest/gtest.h>

#include "sim/ControllerSim.h"

namespace {

using Bytes = std::vector<std::uint8_t>;
using sim::ControllerSim;

// Every byte is given the same time at, and the replies to each are concatenated in order.
Bytes feed(ControllerSim& c, const Bytes& in, long long at = 0) {
    Bytes out;
    for (auto b : in) {
        const Bytes r = c.receive(b, at);
        out.insert(out.end(), r.begin(), r.end());
    }
    return out;
}

Bytes frameBytes(const transfer::MemoryImage& image, int n) {
    const auto f = transfer::MakeFrame(image, n);
    return Bytes(f.begin(), f.end());
}

// Each byte is i * 7 + 1 truncated to eight bits, so neighbouring bytes and packets differ.
transfer::MemoryImage patterned() {
    transfer::MemoryImage image{};
    for (std::size_t i = 0; i < image.size(); ++i)
        image[i] = static_cast<std::uint8_t>(i * 7 + 1);
    return image;
}

TEST(Sim, AnswersTheProbeUnlessSilent) {
    ControllerSim normal({}, {});
    // The byte 0x33 that follows the probe gets no reply.
    EXPECT_EQ(feed(normal, {0x5A, 0x33}), Bytes{6});
    ControllerSim silent({.silent = true}, {});
    EXPECT_EQ(feed(silent, {0x5A, 1, 17}), Bytes{});
}

TEST(Sim, ReceivesAnUploadAndSendsItBackOnDownload) {
    ControllerSim c({}, {});
    transfer::MemoryImage saved{};
    c.onUploaded = [&](const transfer::MemoryImage& image) { saved = image; };
    const transfer::MemoryImage image = patterned();
    EXPECT_EQ(feed(c, {1}), Bytes{6});
    for (int n = 1; n <= 34; ++n)
        ASSERT_EQ(feed(c, frameBytes(image, n)), Bytes{6}) << n;
    EXPECT_EQ(saved, image);
    EXPECT_EQ(c.transfersDone(), 1);

    // The download reply to 17 is ACK followed at once by frame 1, and each later ACK brings the
    // next frame. The ACK after frame 34 brings nothing and returns the simulator to idle.
    Bytes expected{6};
    const Bytes first = frameBytes(image, 1);
    expected.insert(expected.end(), first.begin(), first.end());
    EXPECT_EQ(feed(c, {17}), expected);
    for (int n = 2; n <= 34; ++n)
        ASSERT_EQ(feed(c, {6}), frameBytes(image, n)) << n;
    EXPECT_EQ(feed(c, {6}), Bytes{});
    EXPECT_EQ(c.transfersDone(), 2);
    EXPECT_EQ(c.state(), ControllerSim::State::Idle);
}

TEST(Sim, RefusesABadOrChosenPacketAndReturnsToIdle) {
    const transfer::MemoryImage image = patterned();
    ControllerSim chosen({.nakPacket = 2}, {});
    feed(chosen, {1});
    EXPECT_EQ(feed(chosen, frameBytes(image, 1)), Bytes{6});
    EXPECT_EQ(feed(chosen, frameBytes(image, 2)), Bytes{21});
    // The probe being answered shows that the refusal reset the state machine.
    EXPECT_EQ(feed(chosen, {0x5A}), Bytes{6}) << "idle again";

    ControllerSim checksum({}, {});
    feed(checksum, {1});
    Bytes bad = frameBytes(image, 1);
    // Flipping one bit of the checksum byte makes the frame fail its check, and the transfer is
    // not counted.
    bad[130] ^= 1;
    EXPECT_EQ(feed(checksum, bad), Bytes{21});
    EXPECT_EQ(checksum.transfersDone(), 0);
}

TEST(Sim, CorruptsOrCutsTheChosenDownloadPacket) {
    const transfer::MemoryImage image = patterned();
    ControllerSim corrupt({.corruptPacket = 1}, image);
    const Bytes out = feed(corrupt, {17});
    // 133 bytes are the ACK plus one 132-byte frame, so the checksum sits at out[131], one
    // position later than in the frame.
    ASSERT_EQ(out.size(), 133u);
    EXPECT_NE(out[131], frameBytes(image, 1)[130]);

    ControllerSim cut({.stopInPacket = 2}, image);
    feed(cut, {17});
    // Packet 2 stops after 66 of its 132 bytes.
    EXPECT_EQ(feed(cut, {6}).size(), 66u);
}

TEST(Sim, AbandonsATransferAfterALongGap) {
    ControllerSim c({.abandonAfterMs = 1000}, {});
    // The probe arrives 5000 ms later, past the 1000 ms limit, so it is answered as it would be in
    // the idle state.
    feed(c, {1, 2, 1}, 0);  // SOH and the start of a frame
    EXPECT_EQ(c.state(), ControllerSim::State::Receiving);
    EXPECT_EQ(feed(c, {0x5A}, 5000), Bytes{6});
}

}  // namespace
