/*
 * Runs Transfer::UploadToController against the fixture's simulated controller. Covers refusals
 * before anything is sent: a wrong header or an image that cannot be built. For a good upload it
 * checks the status, percent, ACK and NAK texts and the pacing, and that the bytes on the wire are
 * framed packets. It also covers endings by NAK or silence, the port search and a refused SOH.
 */
#include <numeric>

#include "TransferFixture.h"

namespace transfer_tests {
namespace {

using platform::MsgIcon;
using transfer::Transfer;

class Upload : public TransferFixture {};

TEST_F(Upload, RefusesAConfigurationWithoutTheBannerAndSendsNothing) {
    // The comparison is exact: an empty header, the header ClearForDownload leaves and a lowercase
    // banner are all refused.
    for (const std::string header : {"", "<--VAZ370 Data File-->", "<--dad-370 data file-->"}) {
        SCOPED_TRACE(header);
        config.DataHeader = header;
        boxes.boxes.clear();
        transfer.UploadToController();
        ASSERT_EQ(boxes.boxes.size(), 1u);
        EXPECT_EQ(boxes.boxes[0].text, "File Corrupted...Incorrect Header. ");
        EXPECT_EQ(boxes.boxes[0].icon, MsgIcon::Critical);
        EXPECT_EQ(boxes.boxes[0].title, kUploadTitle);
    }
    EXPECT_TRUE(port.written.empty());
    EXPECT_TRUE(port.openedNumbers.empty());
}

TEST_F(Upload, AnImageThatCannotBeBuiltIsNotSentAndTheBoxNamesTheValue) {
    controllerOn(1);
    config.MuteFreq = "";  // an empty frequency cannot be coded
    transfer::MemoryImage probe{};
    // The same configuration is built separately here to get the failedValue and reason the box
    // must quote.
    const transfer::BuildResult built = transfer::BuildMemoryImage(config, probe);
    ASSERT_FALSE(built.ok);

    transfer.UploadToController();

    EXPECT_TRUE(port.written.empty()) << "not even SOH";
    EXPECT_TRUE(port.openedNumbers.empty());
    ASSERT_EQ(boxes.boxes.size(), 1u);
    EXPECT_EQ(boxes.boxes[0].icon, MsgIcon::Critical);
    EXPECT_EQ(boxes.boxes[0].title, kUploadTitle);
    EXPECT_NE(boxes.boxes[0].text.find(built.failedValue + " " + built.reason), std::string::npos);
    // The upload stops before the text for step 3 appears.
    EXPECT_FALSE(view.shown(Transfer::UploadStatusText(3)));
}

TEST_F(Upload, SendsTheBuiltImageWithItsTextsCountersAndPacing) {
    controllerOn(1);
    transfer.UploadToController();

    transfer::MemoryImage expected{};
    // The image is built independently and compared with what the simulator stored.
    ASSERT_TRUE(transfer::BuildMemoryImage(config, expected).ok);
    EXPECT_EQ(controller->image(), expected);
    EXPECT_EQ(controller->transfersDone(), 1);

    // Step texts, in order, with the search's own texts between 4 and 5.
    std::vector<std::string> steps;
    for (const auto& s : view.status)
        if (s.rfind("Uploading Packet", 0) != 0)
            steps.push_back(s);
    EXPECT_EQ(steps,
              (std::vector<std::string>{
                  "Preparing for data Upload", "Populating and converting upload BYTE buffer",
                  "Upload BYTE buffer populated OK", "Attempt to open Serial Ports ",
                  "Attempting to open Port 1", "Port 1 ping test PASS",
                  "Sending SOH...awaiting ACK return", "ACK received and verified",
                  "All Upload Checksums Compare OK"}));
    EXPECT_TRUE(view.shown("Uploading Packet 34 of 34"));
    EXPECT_EQ(view.portStatus, std::vector<std::string>{"Using Serial Port 1"});

    std::vector<std::string> percents, acks{"0"};
    std::vector<int> bar;
    for (int n = 1; n <= 34; ++n) {
        // After packet n the percent is min(3n + 1, 100): packet 1 gives 4%, and packets 33 and 34
        // give 100%. A final "100%" follows.
        percents.push_back(std::to_string(std::min(3 * n + 1, 100)) + "%");
        acks.push_back(std::to_string(n));
        bar.push_back(n);
    }
    percents.push_back("100%");
    // The bar follows the packet count, then is reset to 0 at the end.
    bar.push_back(0);
    EXPECT_EQ(view.percent, percents);
    EXPECT_EQ(view.ack, acks);
    EXPECT_EQ(view.progress, bar);
    EXPECT_EQ(view.nak, std::vector<std::string>{"0"});

    ASSERT_EQ(boxes.boxes.size(), 1u);
    EXPECT_EQ(boxes.boxes[0].text, Transfer::CompletionText("Upload"));
    EXPECT_EQ(boxes.boxes[0].icon, MsgIcon::Information);
    EXPECT_EQ(boxes.boxes[0].text.substr(0, 48),
              "Serial Data Upload Completed with no errors.  \r\n");

    // Pauses: 800 after each of seven step texts; 20 after SOH and after every
    // packet byte but ETX; 25 after each acknowledged packet; the search's 200 and 400.
    EXPECT_EQ(sleepsOf(800), 7);
    // One pause after SOH, plus 131 for each frame: all 132 bytes except ETX.
    EXPECT_EQ(sleepsOf(20), 1 + 34 * 131);
    EXPECT_EQ(sleepsOf(25), 34);
    EXPECT_EQ(sleepsOf(200), 1);
    EXPECT_EQ(sleepsOf(400), 1);
    // The total shows there are no pauses besides those counted above.
    EXPECT_EQ(pacer.sleeps.size(), 7u + 1 + 34 * 131 + 34 + 2);
}

TEST_F(Upload, EachPacketIsFramedWithItsNumberAndChecksum) {
    controllerOn(1);
    transfer.UploadToController();
    // After SOH: 34 frames of STX, number, 128 bytes, checksum, ETX.
    ASSERT_EQ(port.written.size(), 1u + 1 + 34 * 132u);
    EXPECT_EQ(port.written[0], 0x5A);
    EXPECT_EQ(port.written[1], 1);
    const transfer::MemoryImage& image = transfer.image();
    for (int n = 1; n <= 34; ++n) {
        SCOPED_TRACE(n);
        const int* f = &port.written[2 + (n - 1) * 132];
        EXPECT_EQ(f[0], 2);
        EXPECT_EQ(f[1], n);
        // The sum starts at STX 2 plus the packet number n, then adds the packet's 128 image
        // bytes, and its low byte is compared.
        const int sum =
            std::accumulate(image.begin() + (n - 1) * 128, image.begin() + n * 128, 2 + n);
        EXPECT_EQ(f[130], sum & 0xFF);
        EXPECT_EQ(f[131], 3);
    }
}

TEST_F(Upload, ARefusedOrUnansweredPacketEndsTheUpload) {
    struct Case {
        const char* name;
        int nakPacket;
        bool quietAfterFour;
    } cases[] = {{"NAK of packet 5", 5, false}, {"no answer to packet 5", 0, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        view = RecordingView{};
        boxes.boxes.clear();
        controllerOn(1, {.nakPacket = c.nakPacket});
        int acked = 0;
        // This replaces the fixture's handler, so bytes reach the simulator on any port. acked
        // counts ETX bytes answered by a lone ACK, and in the silent case every byte after the
        // fourth ACK goes unanswered.
        port.onWrite = [&](testing_support::FakePort& p, int byte) {
            if (c.quietAfterFour && acked == 4)
                return;
            const auto out = controller->receive(static_cast<std::uint8_t>(byte), p.now());
            if (byte == 3 && out == std::vector<std::uint8_t>{6})
                ++acked;
            answer(out);
        };
        transfer.UploadToController();
        // Both endings stop with four packets acknowledged and one failure counted, and packet 5
        // is not sent again.
        EXPECT_EQ(view.ack.back(), "4");
        EXPECT_EQ(view.nak.back(), "1");
        EXPECT_EQ(view.progress.back(), 0);
        EXPECT_TRUE(view.shown("Upload Checksum Does Not Compare"));
        EXPECT_FALSE(view.shown("Uploading Packet 6 of 34")) << "no packet is sent again";
        ASSERT_EQ(boxes.boxes.size(), 1u);
        EXPECT_EQ(boxes.boxes[0].text, "Serial Data Upload Fail.  ");
        EXPECT_EQ(boxes.boxes[0].icon, MsgIcon::Critical);
    }
}

TEST_F(Upload, NoControllerOnAnyPortHidesTheProgressAndSaysSo) {
    struct Case {
        const char* name;
        bool portsOpen;
        int probes;
    } cases[] = {{"no port opens", false, 0}, {"ports open but stay silent", true, 4}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        pacer.sleeps.clear();
        port.openedNumbers.clear();
        port.written.clear();
        boxes.boxes.clear();
        view = RecordingView{};
        // Either every port fails to open, or every port opens but no controller answers, so each
        // one gets one probe and a 400 ms pause.
        port.opens = [&](int) { return c.portsOpen; };

        transfer.UploadToController();

        // Ports 1 to 4 are each tried, with a 200 ms pause per attempt.
        EXPECT_EQ(port.openedNumbers, (std::vector<int>{1, 2, 3, 4}));
        EXPECT_EQ(sleepsOf(200), 4);
        EXPECT_EQ(sleepsOf(400), c.probes);
        EXPECT_EQ(static_cast<int>(port.written.size()), c.probes) << "only probes";
        EXPECT_EQ(view.frameVisible, std::vector<bool>{false});
        EXPECT_EQ(view.portStatus, std::vector<std::string>{"All Serial Ports Fail"});
        EXPECT_EQ(view.status.back(), "Upload Fail, no ACK received");
        ASSERT_EQ(boxes.boxes.size(), 1u);
        EXPECT_EQ(boxes.boxes[0].text, "Serial Data Upload Fail. No ACK received. ");
    }
}

TEST_F(Upload, APortAnsweringTheProbeWithAnotherByteIsPassedOver) {
    controllerOn(2);
    port.opens = [](int n) { return n != 3; };
    // Copies the fixture's handler, which forwards bytes on port 2 to the simulator.
    auto simulated = port.onWrite;
    port.onWrite = [&](testing_support::FakePort& p, int byte) {
        // Port 1 answers every byte with 0x15 instead of 6, so the search moves on. Port 2 then
        // passes, and port 3 is never tried.
        if (p.number() == 1)
            answer({0x15});
        else
            simulated(p, byte);
    };
    transfer.UploadToController();
    EXPECT_EQ(port.openedNumbers, (std::vector<int>{1, 2}));
    EXPECT_TRUE(view.shown("Attempting to open Port 1"));
    EXPECT_TRUE(view.shown("Port 2 ping test PASS"));
    EXPECT_EQ(view.portStatus, std::vector<std::string>{"Using Serial Port 2"});
    EXPECT_EQ(controller->transfersDone(), 1);
}

TEST_F(Upload, SohNotAcknowledgedEndsWithStatusTen) {
    controllerOn(1);
    auto simulated = port.onWrite;
    port.onWrite = [&](testing_support::FakePort& p, int byte) {
        // Only SOH is answered with 0x15, while the probe still reaches the simulator and passes.
        if (byte == 1)
            answer({0x15});
        else
            simulated(p, byte);
    };
    transfer.UploadToController();
    EXPECT_EQ(view.status.back(), "ERROR, ACK not received.");
    EXPECT_TRUE(view.shown("Sending SOH...awaiting ACK return"));
    ASSERT_EQ(boxes.boxes.size(), 1u);
    EXPECT_EQ(boxes.boxes[0].text, "Serial Data Upload Fail.  ");
    // After the refused SOH no frame byte is written.
    EXPECT_EQ(port.written, (std::vector<int>{0x5A, 1}));
}

}  // namespace
}  // namespace transfer_tests
