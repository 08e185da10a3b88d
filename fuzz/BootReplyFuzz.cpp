// The loader's reply reader fed arbitrary replies through the fake port on the
// virtual clock: the erase exchanges and a record exchange must end, and the
// reply check accepts only a reply that echoes the record.
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzSupport.h"
#include "ScriptedLink.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzzing::ReplyScript script(data, size);
    fuzzing::AnsweringPort end([&script](int, long long) { return script.next(); });
    fuzzing::NoDisplay display;
    loader::BootLink link(end.port, end.pacer, display);

    link.OpenPort(1);
    fuzzing::EraseAndSendARecord(link);

    // The reply check alone, on a record and a reply cut from the input.
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    const std::string record = bytes.substr(0, bytes.size() / 2);
    const std::string reply = bytes.substr(bytes.size() / 2);
    if (loader::ReplyAccepts(record, reply))
        fuzzing::Require(reply.compare(0, record.size(), record) == 0);
    return 0;
}
