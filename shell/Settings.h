#pragma once

namespace context {
struct AppContext;
}

namespace shell {

// Reads the settings at start (and shows the version in the About window);
// writes them at exit.
void LoadSettings(context::AppContext& ctx);
void SaveSettings(context::AppContext& ctx);

}  // namespace shell
