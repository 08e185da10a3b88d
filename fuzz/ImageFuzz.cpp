// The memory-image decoder on arbitrary images: what it decodes, built into an
// image and decoded again, must build the same image as the first time.
#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "FuzzSupport.h"
#include "transfer/MemoryImage.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // A short input is an image whose remaining bytes are 0.
    transfer::MemoryImage received{};
    std::copy_n(data, std::min(size, received.size()), received.begin());

    model::Config decoded;
    transfer::DecodeMemoryImage(received, decoded);
    transfer::MemoryImage built{};
    if (!transfer::BuildMemoryImage(decoded, built).ok)
        return 0;

    model::Config again;
    transfer::DecodeMemoryImage(built, again);
    transfer::MemoryImage rebuilt{};
    fuzzing::Require(transfer::BuildMemoryImage(again, rebuilt).ok);
    fuzzing::Require(rebuilt == built);
    return 0;
}
