#pragma once
// The controller's configuration memory image and its conversion to and from
// the configuration model.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "model/Config.h"

namespace transfer {

inline constexpr std::size_t kImageSize = 4352;
using MemoryImage = std::array<std::uint8_t, kImageSize>;

struct BuildResult {
    bool ok = true;
    std::string failedValue;  // the value that could not be coded, e.g. Long timer 3 ("abc")
};

// Codes the model into image (every byte written, reserved bytes 0). On a value
// that cannot be coded the build stops there, names the value, and leaves every
// later byte 0: the caller must not send such an image.
BuildResult BuildMemoryImage(const model::Config& config, MemoryImage& image);

// Rebuilds the model from a received image. The caller enables the commands that
// need a loaded configuration afterwards.
void DecodeMemoryImage(const MemoryImage& image, model::Config& config);

}  // namespace transfer
