/*
 * Opens the shared INI settings store and reads the Port1..Port4 paths of the [SERIAL] group into
 * a map, skipping blank entries.
 */
#include "platform/qt/SettingsFile.h"

namespace platform {

std::unique_ptr<QSettings> openSettings() {
    return std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope, "VAZ370",
                                       "VAZ370");
}

std::map<int, std::string> loadPortPaths() {
    std::map<int, std::string> paths;
    auto settings = openSettings();
    settings->beginGroup("SERIAL");
    for (int n = 1; n <= 4; ++n) {
        const QString path = settings->value(QString("Port%1").arg(n)).toString().trimmed();
        // A blank or whitespace-only entry is left out, so that port keeps its default path.
        if (!path.isEmpty())
            paths[n] = path.toStdString();
    }
    settings->endGroup();
    return paths;
}

}  // namespace platform
