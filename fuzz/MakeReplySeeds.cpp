// Writes the reply seeds of download_fuzz and boot_reply_fuzz into the corpus
// folder given: the simulators' answers to each byte, in the scripts' form.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "ScriptedLink.h"
#include "isp-sim/IspSimulator.h"
#include "sim/ControllerSim.h"
#include "transfer/Transfer.h"

namespace {

// The path names the seed file itself; its folder, the fuzz target's corpus folder, is created
// first, so one call sets up a fresh corpus tree.
void Save(const std::filesystem::path& path, const std::string& bytes) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
}

// Runs one whole download against the controller simulator and returns every reply it gave, in
// order and in ReplyScript's form, so feeding the result to download_fuzz replays this exchange
// byte for byte.
std::string DownloadReplies(const transfer::MemoryImage& image, sim::SimOptions options) {
    sim::ControllerSim controller(options, image);
    std::string script;
    // Each reply is recorded before it is returned, so the script holds exactly what the receiver
    // saw; an empty reply is recorded as a zero length.
    fuzzing::AnsweringPort end([&](int byte, long long nowMs) {
        const auto out = controller.receive(static_cast<std::uint8_t>(byte), nowMs);
        const std::vector<int> reply(out.begin(), out.end());
        fuzzing::AppendReply(script, reply);
        return reply;
    });
    transfer::ControllerLink link(end.port, end.pacer);
    model::Config config;
    fuzzing::NoView view;
    fuzzing::NoHost host;
    fuzzing::LastBox boxes;
    // Only the recorded replies matter here; the decoded configuration and the message boxes are
    // dropped.
    transfer::Transfer(link, config, view, host, boxes).DownloadFromController();
    return script;
}

// The same recording for the boot-loader simulator, over the start of a programming run: port 1 is
// opened, then ping, calibration, three erases and one record.
std::string BootReplies(ispsim::Options options) {
    ispsim::IspSimulator boot(options);
    std::string script;
    fuzzing::AnsweringPort end([&](int byte, long long) {
        const std::string out = boot.feed(static_cast<unsigned char>(byte));
        const std::vector<int> reply(out.begin(), out.end());
        fuzzing::AppendReply(script, reply);
        return reply;
    });
    fuzzing::NoDisplay display;
    loader::BootLink link(end.port, end.pacer, display);
    link.OpenPort(1);
    fuzzing::EraseAndSendARecord(link);
    return script;
}

}  // namespace

int main(int argc, char** argv) {
    // Exit status 2 marks a usage error.
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s IMAGE CORPUS-FOLDER\n", argv[0]);
        return 2;
    }
    // The image starts zeroed, so an image file shorter than a memory image leaves the rest of it
    // 0.
    transfer::MemoryImage image{};
    std::ifstream(argv[1], std::ios::binary)
        .read(reinterpret_cast<char*>(image.data()), static_cast<std::streamsize>(image.size()));
    const std::filesystem::path corpus = argv[2];

    // Each seed is named after the one simulator option it changes from the defaults, giving the
    // fuzzer one starting script per path.
    Save(corpus / "download_fuzz" / "good", DownloadReplies(image, {}));
    sim::SimOptions corrupt;
    corrupt.corruptPacket = 5;
    Save(corpus / "download_fuzz" / "corrupt-packet-5", DownloadReplies(image, corrupt));
    sim::SimOptions cut;
    cut.stopInPacket = 34;
    Save(corpus / "download_fuzz" / "cut-in-packet-34", DownloadReplies(image, cut));

    Save(corpus / "boot_reply_fuzz" / "good", BootReplies({}));
    ispsim::Options reject;
    reject.rejectRecord = 2;
    Save(corpus / "boot_reply_fuzz" / "reject-erase", BootReplies(reject));
    return 0;
}
