#include "app/Wiring.h"

#include "shell/AppContext.h"
#include "transfer/ui/TransferCommands.h"

namespace app {

// Each part of the editor that owns a window opened from the main window sets
// its command here, and the part whose windows show the start-up tables sets
// ctx.startupLists, for instance:
//
//     ctx.forms.define<Zones>([&ctx] { return new Zones(ctx); });
//     ctx.commands.Zones = [&ctx] { ctx.ui.showModal(ctx.forms.get<Zones>()); };
//
// A command left empty makes its menu item and tool do nothing.
void WireWindows(shell::AppContext& ctx) {
    transfer::WireTransferCommands(ctx);
}

}  // namespace app
