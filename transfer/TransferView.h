#pragma once
#include <string>

namespace transfer {

// What the transfers write while they run: the transfer dialog's labels, bar and
// progress frame, and the main window's serial status panel, command switch and
// Save As. The dialog implements it; tests record it.
class TransferView {
public:
    virtual ~TransferView() = default;
    virtual void setStatus(const std::string& text) = 0;       // lblStat
    virtual void setAckText(const std::string& text) = 0;      // lblACK
    virtual void setNakText(const std::string& text) = 0;      // lblNAK
    virtual void setPercentText(const std::string& text) = 0;  // lblPercent
    virtual void setProgress(int value) = 0;                   // ProgressBar1
    virtual void setProgressFrameVisible(bool visible) = 0;    // frmPrgm
    virtual void setPortStatus(const std::string& text) = 0;   // StatusBar1 panel 2
    virtual void enableFileCommands(bool enabled) = 0;
    virtual void saveAFile() = 0;  // offers Save As for a downloaded configuration
};

}  // namespace transfer
