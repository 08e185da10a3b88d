// The .370 reader on arbitrary bytes: a file it accepts, written out and read
// again, must give the same model, and its save is refused for nothing but
// its length.
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzSupport.h"
#include "model/DataFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto input = fuzzing::ScratchPath("in.370");
    const auto output = fuzzing::ScratchPath("out.370");
    fuzzing::WriteFile(input, data, size);

    model::Config read;
    if (!model::ReadDataFile(read, input.string()))
        return 0;
    std::string notReadBack;
    if (!model::WriteDataFile(read, output.string(), &notReadBack)) {
        // Only a file whose lone CRs become CR LF can grow past what the reader takes.
        fuzzing::Require(notReadBack.starts_with("its length"));
        return 0;
    }
    model::Config again;
    fuzzing::Require(model::ReadDataFile(again, output.string()));
    fuzzing::Require(again == read);
    return 0;
}
