#pragma once
#include <string>

namespace transfer {

// What the transfers write on the transfer dialog while they run: its labels,
// bar and progress frame. The dialog implements it; tests record it.
class TransferView {
public:
    virtual ~TransferView() = default;
    virtual void setStatus(const std::string& text) = 0;       // lblStat
    virtual void setAckText(const std::string& text) = 0;      // lblACK
    virtual void setNakText(const std::string& text) = 0;      // lblNAK
    virtual void setPercentText(const std::string& text) = 0;  // lblPercent
    virtual void setProgress(int value) = 0;                   // ProgressBar1
    virtual void setProgressFrameVisible(bool visible) = 0;    // frmPrgm
};

// What the transfers change on the main window: the serial status panel, the
// command switch and Save As for a downloaded configuration. The main window
// implements it (as part of its link to the other windows); tests record it.
class TransferHost {
public:
    virtual ~TransferHost() = default;
    virtual void setPortStatus(const std::string& text) = 0;  // StatusBar1 panel 2
    virtual void EnableFileCommands(bool enabled) = 0;
    virtual void SaveAFile() = 0;
};

}  // namespace transfer
