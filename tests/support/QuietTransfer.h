#pragma once
// A transfer's surroundings that show nothing: for runs where only the bytes on
// the line and the result matter (benchmarks, fuzz targets).
#include <string>

#include "platform/core/MessageBoxes.h"
#include "transfer/TransferView.h"

namespace testing_support {

struct NoView : transfer::TransferView {
    void setStatus(const std::string&) override {}
    void setAckText(const std::string&) override {}
    void setNakText(const std::string&) override {}
    void setPercentText(const std::string&) override {}
    void setProgress(int) override {}
    void setProgressFrameVisible(bool) override {}
};

struct NoHost : transfer::TransferHost {
    void setPortStatus(const std::string&) override {}
    void EnableFileCommands(bool) override {}
    void SaveAFile() override {}
};

// Keeps the text of the last message box.
struct LastBox : platform::MessageBoxes {
    platform::MsgAnswer msgBox(const std::string& text, platform::MsgButtons, platform::MsgIcon,
                               const std::string&) override {
        last = text;
        return platform::MsgAnswer::OK;
    }
    void beep() override {}
    std::string last;
};

}  // namespace testing_support
