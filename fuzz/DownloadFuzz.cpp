// The editor's download receiver fed arbitrary replies through the fake port on
// the virtual clock: it must end, and either decode exactly what it received or
// leave the configuration as it was.
#include <cstddef>
#include <cstdint>

#include "FuzzSupport.h"
#include "ScriptedLink.h"
#include "transfer/Transfer.h"

namespace {

const model::Config& Defaults() {
    static const model::Config defaults = [] {
        model::Config c;
        model::EditorCopies copies;
        model::LoadDefaults(c, copies);
        return c;
    }();
    return defaults;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzzing::ReplyScript script(data, size);
    fuzzing::AnsweringPort end([&script](int, long long) { return script.next(); });
    transfer::ControllerLink link(end.port, end.pacer);
    model::Config config = Defaults();
    fuzzing::NoView view;
    fuzzing::NoHost host;
    fuzzing::LastBox boxes;
    transfer::Transfer transfer(link, config, view, host, boxes);

    transfer.DownloadFromController();

    if (boxes.last == transfer::Transfer::CompletionText("Download")) {
        model::Config expected = Defaults();
        transfer::DecodeMemoryImage(transfer.image(), expected);
        fuzzing::Require(config == expected);
    } else {
        fuzzing::Require(config == Defaults());
    }
    return 0;
}
