#include "app/Wiring.h"

#include <QGroupBox>

#include "context/AppContext.h"
#include "context/HelpText.h"
#include "shell/Startup.h"
#include "transfer/ui/TestSerial.h"
#include "transfer/ui/UpDnLoad.h"

// The one place that knows which command opens which window. Each window
// opened from the main window has one block here: how it is made, and which
// command slot shows it.

namespace app {
namespace {

void wireTransfers(context::AppContext& ctx) {
    ctx.forms.define<transfer::UpDnLoad>([&ctx] {
        return new transfer::UpDnLoad(transfer::ControllerLink(*ctx.port, ctx.pacer), ctx.config,
                                      ctx.ui, ctx.mainWindow());
    });
    // The dialog learns its direction from its Tag and starts with its progress hidden.
    auto openTransfer = [&ctx](const char* tag) {
        auto& dialog = ctx.forms.get<transfer::UpDnLoad>();
        dialog.Tag = tag;
        dialog.frmPrgm->hide();
        ctx.ui.showModal(dialog);
    };
    ctx.commands.Upload = [openTransfer] { openTransfer("1"); };
    ctx.commands.Download = [openTransfer] { openTransfer("2"); };

    ctx.forms.define<transfer::TestSerial>([&ctx] {
        return new transfer::TestSerial(transfer::ControllerLink(*ctx.port, ctx.pacer),
                                        context::GetHelpText);
    });
    // The serial test is unloaded when it closes: the next opening starts afresh.
    ctx.commands.TestSerial = [&ctx] {
        ctx.ui.showModal(ctx.forms.get<transfer::TestSerial>());
        ctx.forms.unload<transfer::TestSerial>();
    };
}

// The lists that start-up fills while the splash is up: the macro help
// window's command list and the word-construction dialog's word lists. Each
// window keeps its lists' adapters, so they outlive the fill.
void wireStartupLists(context::AppContext& ctx) {
    ctx.startupLists = [](context::AppContext& /*ctx*/) {
        context::StartupLists lists;
        return lists;
    };
}

}  // namespace

void WireWindows(context::AppContext& ctx) {
    shell::DefineWindows(ctx);
    wireTransfers(ctx);
    wireStartupLists(ctx);
}

}  // namespace app
