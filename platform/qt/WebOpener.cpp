/*
 * Finds an executable by walking $PATH and starts programs as detached processes through QProcess,
 * which is what a caller needs to hand a web address to the desktop's opener.
 */
#include "platform/qt/WebOpener.h"

#include <unistd.h>

#include <QProcess>
#include <QStringList>
#include <cstdlib>
#include <filesystem>
#include <sstream>

namespace platform {

std::string findOnPath(const std::string& name) {
    const char* path = std::getenv("PATH");
    if (!path || name.empty())
        return {};
    std::stringstream dirs(path);
    std::string dir;
    // Empty entries are skipped rather than read as the current directory; the first regular,
    // executable file wins.
    while (std::getline(dirs, dir, ':')) {
        if (dir.empty())
            continue;
        const std::string candidate = dir + "/" + name;
        std::error_code ec;
        if (std::filesystem::is_regular_file(candidate, ec) &&
            ::access(candidate.c_str(), X_OK) == 0)
            return candidate;
    }
    return {};
}

bool startDetached(const std::string& program, const std::vector<std::string>& arguments) {
    QStringList args;
    for (const auto& a : arguments)
        args << QString::fromStdString(a);
    return QProcess::startDetached(QString::fromStdString(program), args);
}

}  // namespace platform
