#pragma once

namespace context {
struct AppContext;
}

namespace app {

// Makes every window of the editor known to the context and connects the main
// window's commands and the start-up tables to them. The program calls it
// once, before the start procedure; so do the GUI tests, so that they open
// windows through the real menu and toolbar.
void WireWindows(context::AppContext& ctx);

}  // namespace app
