#pragma once

namespace shell {
struct AppContext;
}

namespace transfer {

// Connects the main window's Upload, Download and Test Serial commands to the
// transfer dialog and the serial test, on the editor's serial port and pacer.
void WireTransferCommands(shell::AppContext& ctx);

}  // namespace transfer
