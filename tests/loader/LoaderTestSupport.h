#pragma once
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "isp-sim/IspSimulator.h"
#include "loader/BootLink.h"
#include "support/FakePort.h"
#include "support/VirtualPacer.h"

namespace loader_test {

inline std::filesystem::path dataPath(const std::string& name) {
    const char* dir = std::getenv("DAD370_TEST_DATA");
    return std::filesystem::path(dir ? dir : ".") / "data" / name;
}

inline std::string readBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The lines of a CR LF text file, line ends removed.
inline std::vector<std::string> crlfLines(const std::filesystem::path& path) {
    std::vector<std::string> lines;
    std::ifstream in(path, std::ios::binary);
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

// A scratch folder removed with the test.
struct TempDir {
    std::filesystem::path path;
    TempDir() {
        std::string templ =
            (std::filesystem::temp_directory_path() / "loader-test-XXXXXX").string();
        path = ::mkdtemp(templ.data());
    }
    ~TempDir() { std::filesystem::remove_all(path); }
    std::string write(const std::string& name, const std::string& content) const {
        std::ofstream(path / name, std::ios::binary) << content;
        return (path / name).string();
    }
};

// The boot-loader simulator behind the scripted port: what the program writes
// is answered a few virtual milliseconds later.
struct SimulatedDevice {
    ispsim::IspSimulator device;
    std::vector<std::string> accepted;

    explicit SimulatedDevice(testing_support::FakePort& port, ispsim::Options options = {})
        : device(options) {
        device.onAccepted = [this](const std::string& record) { accepted.push_back(record); };
        port.onWrite = [this](testing_support::FakePort& p, int byte) {
            const std::string reply = device.feed(static_cast<unsigned char>(byte));
            if (!reply.empty())
                p.arrive(reply, p.now() + 5);
        };
    }
};

// The scan captions a link writes.
struct ScanRecorder : loader::LinkDisplay {
    std::vector<std::string> results;
    void setResults(const std::string& text) override { results.push_back(text); }
};

// A link on port 1 of the scripted port, on the virtual clock.
struct LinkFixture : ::testing::Test {
    testing_support::VirtualPacer pacer;
    testing_support::FakePort port{&pacer};
    ScanRecorder scan;
    loader::BootLink link{port, pacer, scan};

    LinkFixture() { link.OpenPort(1); }

    // Text written by the program since the last call.
    std::string sent() {
        std::string text(port.written.begin() + consumed_, port.written.end());
        consumed_ = port.written.size();
        return text;
    }
    // The reply the device gives to the next exchange, 10 ms after it starts.
    void replyWith(const std::string& reply) { port.arrive(reply, pacer.nowMs() + 10); }

    std::size_t consumed_ = 0;
};

}  // namespace loader_test
