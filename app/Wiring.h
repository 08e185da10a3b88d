#pragma once

namespace shell {
struct AppContext;
}

namespace app {

// Connects the windows of the editors, the transfers, the report and Setup to
// the main window's commands and the start-up tables.
void WireWindows(shell::AppContext& ctx);

}  // namespace app
