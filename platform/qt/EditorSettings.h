#pragma once
#include <array>
#include <string>

class QSettings;

namespace platform {

// The editor's per-user settings, read once at start and written once at exit.
struct Settings {
    int SerialPort = 1;
    bool ShowTipsAtStartup = true;
    bool ShowButtonHelp = true;
    std::array<std::string, 4> HoldFile;  // recent files, [0] the newest
    std::string EditorVersion;            // written, never read back
    std::string PrinterFont = "Arial";
    std::string PrinterFontSize = "10";
};

// Groups EDITOR and PRINTER of the settings file. A missing key, or a stored
// value that cannot be read as its type, takes the default above; Booleans are
// the words True and False.
Settings readEditorSettings(QSettings& store);
void writeEditorSettings(QSettings& store, const Settings& settings);

// The same on the user's settings file (openSettings()).
Settings readEditorSettings();
void writeEditorSettings(const Settings& settings);

}  // namespace platform
