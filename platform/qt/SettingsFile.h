#pragma once
#include <QSettings>
#include <map>
#include <memory>
#include <string>

namespace platform {

// The per-user settings file of both programs: INI form in the user's config
// folder ($XDG_CONFIG_HOME/VAZ370/VAZ370.ini).
std::unique_ptr<QSettings> openSettings();

// Serial port numbers 1..4 mapped to device paths by the [SERIAL] group
// (Port1=/dev/ttyUSB0 ...); numbers not named there keep /dev/ttyS0../dev/ttyS3.
std::map<int, std::string> loadPortPaths();

}  // namespace platform
