#include "platform/qt/ProgramFolder.h"

#include <filesystem>

namespace platform {

// Finds the executable's folder through the /proc/self/exe link, falling back to the current
// folder and then to ".".
std::string programFolder() {
    std::error_code ec;
    const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (!ec && exe.has_parent_path())
        return exe.parent_path().string();
    const auto here = std::filesystem::current_path(ec);
    return ec ? std::string(".") : here.string();
}

}  // namespace platform
