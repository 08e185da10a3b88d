#pragma once
// The key codes the windows' key filters let through by name.

namespace editors {

inline constexpr int kBackspace = 8;

}  // namespace editors
