#pragma once
// What other windows and the transfers may do to the main window, without Qt.
#include <string>

namespace shell {

// Panel 2 of the main window's upper status bar: the serial port status.
class PortStatusPanel {
public:
    virtual ~PortStatusPanel() = default;
    virtual void setPortStatus(const std::string& text) = 0;
};

class MainWindowLink : public PortStatusPanel {
public:
    // Switches the commands that need a loaded configuration on or off together.
    virtual void EnableFileCommands(bool enabled) = 0;
    // Offers Save As (after a download, for instance).
    virtual void SaveAFile() = 0;
    // The current file path, as panel 1 of the upper status bar shows it (an
    // opened file's path has a leading blank); empty when no file is named.
    virtual std::string CurrentPath() const = 0;
    // Names a file as the current one (the default configuration, for one).
    virtual void SetCurrentPath(const std::string& path) = 0;
};

}  // namespace shell
