/*
 * Runs the serial upload and download between the editor's configuration and the controller, and
 * reports every step on the transfer view. An upload checks the data header, builds image_ from
 * config_, finds a port whose controller answers the probe, sends SOH and, on ACK, sends each
 * packet and reads a one-byte reply for it. A download finds the port, sends DC1 and, on ACK,
 * reads each packet, answers ACK or NAK by its checksum, appends good data to image_ and decodes
 * image_ into config_. Each run stops at its first failure with a critical message box, and every
 * wait pumps window events on the link's pacer.
 */
#include "transfer/Transfer.h"

#include <algorithm>

namespace transfer {
namespace {

// These are the message box titles and failure texts. kUploadFail also heads the conversion error,
// which follows it after a blank line made by two CRLF pairs.
const std::string kUploadTitle = " DAD-370 Serial Upload";
const std::string kDownloadTitle = " DAD-370 Serial Download";
const std::string kUploadFail = "Serial Data Upload Fail.  ";
const std::string kUploadNoAck = "Serial Data Upload Fail. No ACK received. ";
const std::string kDownloadFail = "Serial Data Download Fail.  ";
const std::string kDownloadNoAck = "Serial Data Download Fail. No ACK received. ";
const std::string kCrLf = "\r\n";

std::string packetText(const char* verb, int n) {
    return std::string(verb) + " Packet " + std::to_string(n) + " of " +
           std::to_string(kPacketCount);
}

}  // namespace

std::string Transfer::UploadStatusText(int n) {
    switch (n) {
        case 1:
            return "Preparing for data Upload";
        case 2:
            return "Populating and converting upload BYTE buffer";
        case 3:
            return "Upload BYTE buffer populated OK";
        case 4:
            return "Attempt to open Serial Ports ";
        case 5:
            return "Sending SOH...awaiting ACK return";
        case 6:
            return "ACK received and verified";
        case 7:
            return "All Upload Checksums Compare OK";
        case 8:
            return "Upload Checksum Does Not Compare";
        case 9:
            return "Upload Fail, no ACK received";
        case 10:
            return "ERROR, ACK not received.";
        default:
            return "";
    }
}

// There is no text 6, so 6 and any number outside 1 to 9 give an empty text. Only texts 2 and 3
// insert the port number.
std::string Transfer::DownloadStatusText(int n, int port) {
    switch (n) {
        case 1:
            return "Preparing for data Download";
        case 2:
            return "Attempting to open Serial Port " + std::to_string(port);
        case 3:
            return "Port " + std::to_string(port) + " open Passed.";
        case 4:
            return "Sending SOH...awaiting ACK return";
        case 5:
            return "ACK received and verified";
        case 7:
            return "All Download Checksums Compare OK";
        case 8:
            return "Download Checksum Does Not Compare";
        case 9:
            return "Download Fail, no ACK received";
        default:
            return "";
    }
}

std::string Transfer::PercentText(int packet) {
    // Each packet adds three percent, plus one, capped at 100. Packet 1 gives 4%, packet 10 gives
    // 31%, packet 33 gives 100%, and any later packet stays at 100%.
    return std::to_string(std::min(3 * packet + 1, 100)) + "%";
}

std::string Transfer::CompletionText(const std::string& direction) {
    return "Serial Data " + direction + " Completed with no errors.  " + kCrLf + kCrLf +
           "If you entered the QVT-370 data transfer program by turning on " + kCrLf +
           "Dip Switch 8, return Dip Switch 8 to the OFF position" + kCrLf +
           "then recycle power to the controller.";
}

// The text is set first, then window events are pumped so the label can repaint. The run then
// waits kStatusPauseMs (800 ms) before its next step.
void Transfer::showStatus(const std::string& text) {
    view_.setStatus(text);
    link_.pacer().pump();
    link_.pacer().sleep(kStatusPauseMs);
}

void Transfer::UploadStatus(int n) {
    showStatus(UploadStatusText(n));
}

void Transfer::DownloadStatus(int n) {
    // Texts 2 and 3 name the port the search is trying and the one it found.
    showStatus(DownloadStatusText(n, n == 3 ? foundPort_ : triedPort_));
}

void Transfer::failureBox(const std::string& text, const std::string& title) {
    boxes_.msgBox(text, platform::MsgButtons::OK, platform::MsgIcon::Critical, title);
}

// Before each open, ResetPortFlag runs and the pacer waits kBeforeOpenMs. A port that fails to
// open, or whose probe reply is not ACK, is passed over. When all four fail, foundPort_ keeps its
// earlier value.
bool Transfer::FindControllerPort(const std::function<void(int)>& onTry) {
    platform::PortCtl& port = link_.port();
    platform::Pacer& pacer = link_.pacer();
    port.PurgeInput();
    for (int n = 1; n <= 4; ++n) {
        triedPort_ = n;
        if (onTry)
            onTry(n);
        link_.ResetPortFlag();
        pacer.pump();
        pacer.sleep(ControllerLink::kBeforeOpenMs);
        if (!link_.OpenSerialPort(n))
            continue;
        view_.setStatus("Attempting to open Port " + std::to_string(n));
        if (link_.ProbePort() != kACK)
            continue;
        foundPort_ = n;
        view_.setStatus("Port " + std::to_string(n) + " ping test PASS");
        host_.setPortStatus("Using Serial Port " + std::to_string(n));
        return true;
    }
    return false;
}

void Transfer::UploadToController() {
    ackCount_ = nakCount_ = 0;
    view_.setAckText("0");
    view_.setNakText("0");
    UploadStatus(1);
    runUpload();
    link_.pacer().pump();
    link_.ResetPortFlag();
}

void Transfer::runUpload() {
    // A configuration whose DataHeader differs from the banner is refused before anything is built
    // or any port is opened.
    if (config_.DataHeader != model::kDataFileBanner) {
        failureBox("File Corrupted...Incorrect Header. ", kUploadTitle);
        return;
    }
    UploadStatus(2);
    const BuildResult built = BuildMemoryImage(config_, image_);
    if (!built.ok) {
        // A part-built image would overwrite the controller's configuration
        // with zeros: send nothing and say which value stopped the build.
        failureBox(kUploadFail + kCrLf + kCrLf +
                       "This value cannot be converted: " + built.failedValue + " " + built.reason +
                       "." + kCrLf + "Nothing was sent to the controller.",
                   kUploadTitle);
        return;
    }
    UploadStatus(3);
    UploadStatus(4);
    if (!FindControllerPort()) {
        view_.setProgressFrameVisible(false);
        host_.setPortStatus("All Serial Ports Fail");
        UploadStatus(9);
        failureBox(kUploadNoAck, kUploadTitle);
        return;
    }
    // The SOH reply is read before status 5 is shown, so that text's 800 ms pause comes after the
    // handshake. Status 10 reports any reply other than ACK.
    const std::uint8_t answer = link_.SendRequest(kSOH);
    UploadStatus(5);
    if (answer != kACK) {
        UploadStatus(10);
        failureBox(kUploadFail, kUploadTitle);
        return;
    }
    UploadStatus(6);
    if (SendAllPackets()) {
        UploadStatus(7);
        boxes_.msgBox(CompletionText("Upload"), platform::MsgButtons::OK,
                      platform::MsgIcon::Information, kUploadTitle);
    } else {
        UploadStatus(8);
        failureBox(kUploadFail, kUploadTitle);
    }
}

bool Transfer::SendAllPackets() {
    platform::Pacer& pacer = link_.pacer();
    pacer.pump();
    // Packets go out in order from 1 to kPacketCount. The first reply that is not ACK ends the
    // upload without a resend, and the bar drops to 0.
    for (int n = 1; n <= kPacketCount; ++n) {
        view_.setStatus(packetText("Uploading", n));
        SendPacket(n);
        if (link_.ReadControllerByte() != kACK) {
            view_.setProgress(0);
            view_.setNakText(std::to_string(++nakCount_));
            return false;
        }
        view_.setAckText(std::to_string(++ackCount_));
        // After each ACK the run waits kAfterAckMs (25 ms) and updates the bar and percent. Input
        // is then purged, so leftover bytes are not read as the next packet's reply.
        pacer.sleep(kAfterAckMs);
        view_.setProgress(n);
        view_.setPercentText(PercentText(n));
        pacer.pump();
        link_.port().PurgeInput();
    }
    view_.setPercentText("100%");
    view_.setProgress(0);
    return true;
}

void Transfer::SendPacket(int n) {
    platform::PortCtl& port = link_.port();
    platform::Pacer& pacer = link_.pacer();
    const PacketFrame frame = MakeFrame(image_, n);
    // Every frame byte except the last goes out singly, with kAfterByteMs after each. The last
    // position is written as kETX rather than the frame's own byte, so each packet ends with ETX
    // on the wire.
    for (int i = 0; i < kFrameSize - 1; ++i) {
        port.WriteByte(frame[i]);
        pacer.sleep(ControllerLink::kAfterByteMs);
        pacer.pump();
    }
    port.WriteByte(kETX);
    pacer.pump();
}

void Transfer::DownloadFromController() {
    // Received packets fill image_ from offset 0. triedPort_ starts at 1, so DownloadStatus(2)
    // names port 1.
    imageWriteOffset_ = 0;
    ackCount_ = nakCount_ = 0;
    triedPort_ = 1;
    view_.setAckText("0");
    view_.setNakText("0");
    DownloadStatus(1);
    DownloadStatus(2);
    const bool found = FindControllerPort([&](int n) {
        // The first port's text already stands, with its pause.
        if (n > 1)
            view_.setStatus(DownloadStatusText(2, n));
    });
    if (!found) {
        DownloadStatus(9);
        failureBox(kDownloadNoAck, kDownloadTitle);
        return;
    }
    DownloadStatus(3);
    DownloadStatus(4);
    if (link_.SendRequest(kDC1) != kACK) {
        DownloadStatus(9);
        failureBox(kDownloadNoAck, kDownloadTitle);
        return;
    }
    DownloadStatus(5);
    if (!ReceiveAllPackets()) {
        DownloadStatus(8);
        failureBox(kDownloadFail, kDownloadTitle);
        return;
    }
    DownloadStatus(7);
    // This point is reached only when every packet passed its checksum. The decoded image
    // overwrites config_, then file commands are enabled and SaveAFile runs before the completion
    // box.
    DecodeMemoryImage(image_, config_);
    host_.EnableFileCommands(true);
    host_.SaveAFile();
    boxes_.msgBox(CompletionText("Download"), platform::MsgButtons::OK,
                  platform::MsgIcon::Information, kDownloadTitle);
}

bool Transfer::ReceiveAllPackets() {
    platform::Pacer& pacer = link_.pacer();
    view_.setProgress(0);
    pacer.pump();
    for (int n = 1; n <= kPacketCount; ++n) {
        view_.setStatus(packetText("Downloading", n));
        if (!ReceivePacket(n)) {
            // Here the ACK and NAK labels show the packet reached, not running counts. A failure
            // at packet 7 leaves ACK at 6 and shows NAK 7.
            view_.setNakText(std::to_string(n));
            return false;
        }
        view_.setAckText(std::to_string(n));
        view_.setProgress(n);
        view_.setPercentText(PercentText(n));
        pacer.pump();
    }
    view_.setPercentText("100%");
    view_.setProgress(0);
    return true;
}

bool Transfer::ReceivePacket(int /*n*/) {
    // Frame bytes, number and end byte are taken as they come; only the checksum
    // decides, and a good packet lands at the next image offset.
    for (auto& byte : packetBuffer_) {
        byte = link_.ReadControllerByte();
        link_.pacer().pump();
    }
    // The reply goes out on the same port: NAK for a mismatch, which ends the download, or ACK
    // before the data is copied.
    if (FrameChecksum(packetBuffer_) != packetBuffer_[kFrameChecksum]) {
        link_.port().WriteByte(kNAK);
        return false;
    }
    link_.port().WriteByte(kACK);
    CopyPacketToImage();
    return true;
}

void Transfer::CopyPacketToImage() {
    // A packet that would run past the end of image_ is dropped and the offset is left unchanged,
    // so no write goes outside the image.
    if (imageWriteOffset_ + kPacketDataSize > image_.size())
        return;
    // Packet data starts at buffer index 2, after the frame's first two bytes. Each good packet
    // advances the offset by kPacketDataSize, so packet k lands at (k - 1) * kPacketDataSize.
    std::copy_n(packetBuffer_.begin() + 2, kPacketDataSize, image_.begin() + imageWriteOffset_);
    imageWriteOffset_ += kPacketDataSize;
}

}  // namespace transfer
