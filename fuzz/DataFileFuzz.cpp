// The .370 reader on arbitrary bytes: a file it accepts, written out and read
// again, must give the same model.
#include <cstddef>
#include <cstdint>

#include "FuzzSupport.h"
#include "model/DataFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto input = fuzzing::ScratchPath("in.370");
    const auto output = fuzzing::ScratchPath("out.370");
    fuzzing::WriteFile(input, data, size);

    model::Config read;
    if (!model::ReadDataFile(read, input.string()))
        return 0;
    fuzzing::Require(model::WriteDataFile(read, output.string()));
    model::Config again;
    fuzzing::Require(model::ReadDataFile(again, output.string()));
    fuzzing::Require(again == read);
    return 0;
}
