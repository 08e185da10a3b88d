#pragma once
// Pieces every fuzz target may use: a scratch file for readers that take a path
// and the check of a property.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace fuzzing {

// A file path private to this process, on a memory file system where there is
// one, so that the writer's syncs cost nothing.
inline std::filesystem::path ScratchPath(const std::string& name) {
    static const std::filesystem::path folder = [] {
        std::error_code ec;
        std::filesystem::path base = "/dev/shm";
        if (!std::filesystem::is_directory(base, ec) || ::access(base.c_str(), W_OK) != 0)
            base = std::filesystem::temp_directory_path();
        auto dir = base / ("dad370-fuzz-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir);
        return dir;
    }();
    return folder / name;
}

inline void WriteFile(const std::filesystem::path& path, const std::uint8_t* data,
                      std::size_t size) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
}

// Stops the run at a broken property, the way a sanitizer report would.
inline void Require(bool holds) {
    if (!holds)
        std::abort();
}

}  // namespace fuzzing
