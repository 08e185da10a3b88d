/*
 * Tests downloading a controller's memory image through the transfer fixture, whose scripted
 * controller answers the bytes the editor writes. Each test checks the configuration afterwards,
 * the status, ACK, NAK and progress texts the view recorded, the message boxes and the bytes
 * written. Every failing case must leave the configuration as it was.
 */
#include "TransferFixture.h"

namespace transfer_tests {
namespace {

using platform::MsgIcon;

class Download : public TransferFixture {
protected:
    // A controller image that decodes to something other than the defaults.
    transfer::MemoryImage controllerImage() {
        // Changing two values makes the decoded download differ from the fixture's configuration,
        // which the first test asserts before downloading.
        model::Config other = config;
        other.CWId = "DE N0CALL";
        other.MuteFreq = "7";
        transfer::MemoryImage image{};
        EXPECT_TRUE(transfer::BuildMemoryImage(other, image).ok);
        return image;
    }
};

TEST_F(Download, ReplacesTheConfigurationOffersSaveAsThenReportsCompletion) {
    const transfer::MemoryImage image = controllerImage();
    controllerOn(2, {}, image);
    // Only port 2 opens, so the status texts show port 1 tried before port 2 is found.
    port.opens = [](int n) { return n == 2; };
    model::Config expected = config;
    transfer::DecodeMemoryImage(image, expected);
    ASSERT_NE(expected, config);

    transfer.DownloadFromController();

    EXPECT_EQ(config, expected);
    EXPECT_EQ(transfer.image(), image);
    EXPECT_EQ(controller->transfersDone(), 1);
    EXPECT_EQ(view.events, (std::vector<std::string>{"enable", "saveAs", "box"}));
    ASSERT_EQ(boxes.boxes.size(), 1u);
    EXPECT_EQ(boxes.boxes[0].text, transfer::Transfer::CompletionText("Download"));
    EXPECT_EQ(boxes.boxes[0].title, kDownloadTitle);
    EXPECT_EQ(boxes.boxes[0].icon, MsgIcon::Information);

    // Texts 2 and 3 name the port tried and the port found.
    std::vector<std::string> steps;
    for (const auto& s : view.status)
        if (s.rfind("Downloading Packet", 0) != 0)
            steps.push_back(s);
    EXPECT_EQ(steps, (std::vector<std::string>{
                         "Preparing for data Download", "Attempting to open Serial Port 1",
                         "Attempting to open Serial Port 2", "Attempting to open Port 2",
                         "Port 2 ping test PASS", "Port 2 open Passed.",
                         "Sending SOH...awaiting ACK return", "ACK received and verified",
                         "All Download Checksums Compare OK"}));
    EXPECT_EQ(view.ack.back(), "34");
    EXPECT_EQ(view.percent.back(), "100%");
    EXPECT_EQ(view.percent[0], "4%");
    EXPECT_EQ(view.progress.front(), 0);
    EXPECT_EQ(view.progress[33], 33);
    EXPECT_EQ(view.progress.back(), 0);
    // The editor acknowledges each packet and sends nothing else after DC1.
    std::vector<int> sent{0x5A, 17};
    // With 34 packets, 36 bytes are written in all: 0x5A, DC1 (17) and 34 ACKs (6).
    sent.insert(sent.end(), 34, 6);
    EXPECT_EQ(port.written, sent);
    EXPECT_EQ(sleepsOf(800), 6);
    EXPECT_EQ(sleepsOf(20), 1);
}

TEST_F(Download, ABadChecksumIsRefusedAndTheConfigurationStaysUnchanged) {
    // With corruptPacket = 3, the ACK text stops at 2, the NAK text reads 3, and NAK (21) is the
    // last byte written.
    controllerOn(1, {.corruptPacket = 3}, controllerImage());
    const model::Config before = config;

    transfer.DownloadFromController();

    EXPECT_EQ(config, before);
    EXPECT_EQ(port.written.back(), 21);
    EXPECT_EQ(view.ack.back(), "2");
    EXPECT_EQ(view.nak.back(), "3");
    EXPECT_EQ(view.status.back(), "Download Checksum Does Not Compare");
    // Only the box event appears: no enable and no Save As, since the configuration was not
    // replaced.
    EXPECT_EQ(view.events, std::vector<std::string>{"box"});
    ASSERT_EQ(boxes.boxes.size(), 1u);
    EXPECT_EQ(boxes.boxes[0].text, "Serial Data Download Fail.  ");
    EXPECT_EQ(boxes.boxes[0].icon, MsgIcon::Critical);
}

TEST_F(Download, NoAcknowledgementEndsWithStatusNineAndItsBox) {
    struct Case {
        const char* name;
        bool portOpens;
        int answerToDc1;  // -1: no controller at all
    } cases[] = {{"no port", false, -1}, {"DC1 refused", true, 0x15}, {"DC1 unanswered", true, -2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The view and boxes are reset for each case, so the checks see only that case's texts and
        // box.
        view = RecordingView{};
        boxes.boxes.clear();
        port.opens = [&](int) { return c.portOpens; };
        port.onWrite = [&](testing_support::FakePort&, int byte) {
            // Whenever a controller exists it ACKs the 0x5A; only a non-negative answerToDc1
            // replies to DC1.
            if (byte == 0x5A && c.answerToDc1 != -1)
                answer({6});
            if (byte == 17 && c.answerToDc1 >= 0)
                answer({static_cast<std::uint8_t>(c.answerToDc1)});
        };
        const model::Config before = config;
        transfer.DownloadFromController();
        EXPECT_EQ(config, before);
        EXPECT_EQ(view.status.back(), "Download Fail, no ACK received");
        ASSERT_EQ(boxes.boxes.size(), 1u);
        EXPECT_EQ(boxes.boxes[0].text, "Serial Data Download Fail. No ACK received. ");
        EXPECT_EQ(boxes.boxes[0].title, kDownloadTitle);
        EXPECT_EQ(boxes.boxes[0].icon, MsgIcon::Critical);
    }
}

TEST_F(Download, AControllerThatStopsMidPacketCostsATimeOutPerMissingByte) {
    // Each poll moves the virtual clock 10 ms, so the waiting for missing bytes shows up in nowMs.
    pacer.pollStepMs = 10;
    controllerOn(1, {.stopInPacket = 1}, controllerImage());
    const model::Config before = config;
    transfer.DownloadFromController();
    // Half the frame arrived; each of the other 66 bytes waited about 2.5 s.
    EXPECT_GE(pacer.nowMs(), 66 * 2510);
    EXPECT_LT(pacer.nowMs(), 66 * 2510 + 20000);
    EXPECT_EQ(port.written.back(), 21);
    EXPECT_EQ(view.nak.back(), "1");
    EXPECT_EQ(config, before);
}

}  // namespace
}  // namespace transfer_tests
