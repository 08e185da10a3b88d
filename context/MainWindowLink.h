#pragma once
// What the other windows, the transfers and the report may do to the main
// window, without knowing its class: one operation for each thing they need.
#include <string>

#include "transfer/TransferView.h"

namespace context {

class MainWindowLink : public transfer::TransferHost {
public:
    // From TransferHost: setPortStatus (panel 2 of the upper status bar),
    // EnableFileCommands (the commands that need a loaded configuration, on or
    // off together) and SaveAFile (offers Save As).

    // Whether those commands are on now.
    virtual bool FileCommandsEnabled() const = 0;
    // The current data-file path, as the file's panel shows it (an opened file
    // with one leading blank); empty when no file is named.
    virtual std::string CurrentPath() const = 0;
    // Names a file as the current one and shows it.
    virtual void SetCurrentPath(const std::string& path) = 0;
};

}  // namespace context
