#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "model/Config.h"
#include "platform/core/MessageBoxes.h"
#include "transfer/ControllerLink.h"
#include "transfer/LinkFrame.h"
#include "transfer/MemoryImage.h"
#include "transfer/TransferView.h"

namespace transfer {

// The upload of the configuration into the controller and the download of the
// controller's configuration into the editor, with their status texts, pauses,
// counters and message boxes. Runs to its end inside the dialog's click handler;
// window events are processed during every wait.
class Transfer {
public:
    static constexpr int kStatusPauseMs = 800;
    static constexpr int kAfterAckMs = 25;

    Transfer(ControllerLink& link, model::Config& config, TransferView& view, TransferHost& host,
             platform::MessageBoxes& boxes)
        : link_(link), config_(config), view_(view), host_(host), boxes_(boxes) {}

    void UploadToController();
    void DownloadFromController();

    // Tries ports 1 to 4 for one whose controller answers the probe; that port
    // stays open. onTry, when given, is told each port number before it is tried.
    bool FindControllerPort(const std::function<void(int)>& onTry = {});
    int foundPort() const { return foundPort_; }

    bool SendAllPackets();
    void SendPacket(int n);
    bool ReceiveAllPackets();
    bool ReceivePacket(int n);
    void CopyPacketToImage();

    void UploadStatus(int n);
    void DownloadStatus(int n);

    // The image last built for an upload or received by a download.
    const MemoryImage& image() const { return image_; }

    static std::string UploadStatusText(int n);
    static std::string DownloadStatusText(int n, int port);
    static std::string PercentText(int packet);
    static std::string CompletionText(const std::string& direction);

private:
    void runUpload();  // the steps after status 1; returns at the first failure
    void showStatus(const std::string& text);
    void failureBox(const std::string& text, const std::string& title);

    ControllerLink& link_;
    model::Config& config_;
    TransferView& view_;
    TransferHost& host_;
    platform::MessageBoxes& boxes_;
    MemoryImage image_{};
    PacketFrame packetBuffer_{};
    std::size_t imageWriteOffset_ = 0;
    int ackCount_ = 0;
    int nakCount_ = 0;
    int foundPort_ = 0;
    int triedPort_ = 1;
};

}  // namespace transfer
