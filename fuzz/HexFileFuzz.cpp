// The Intel HEX reader and the figures it shows (line count, checksum) on
// arbitrary files.
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzSupport.h"
#include "loader/HexFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto path = fuzzing::ScratchPath("firmware.hex");
    fuzzing::WriteFile(path, data, size);

    // One table for the whole run, as the loader keeps it.
    static loader::HexTable table;
    std::string lines, checksum;
    const bool ok = loader::ReadHexFile(path.string(), table,
                                        [&](loader::HexPanel panel, const std::string& t) {
                                            if (panel == loader::HexPanel::Lines)
                                                lines = t;
                                            if (panel == loader::HexPanel::Checksum)
                                                checksum = t;
                                        });
    if (ok) {
        fuzzing::Require(table.HexLineCount >= 0 && table.HexLineCount <= loader::kHexSlots);
        fuzzing::Require(lines == loader::LineCountText(table.HexLineCount));
        fuzzing::Require(checksum.rfind("Checksum: ", 0) == 0);
    }

    // The line-level figures on the raw bytes as one line.
    const std::string_view line(reinterpret_cast<const char*>(data), size);
    if (const auto sum = loader::LineDataSum(line))
        fuzzing::Require(*sum >= -1 && *sum <= 32767);
    fuzzing::Require(loader::HexByteValue(line) >= 0 && loader::HexByteValue(line) <= 255);
    return 0;
}
