#include "transfer/ui/TransferCommands.h"

#include <QGroupBox>

#include "shell/AppContext.h"
#include "shell/HelpText.h"
#include "shell/VOR370E.h"
#include "transfer/ui/TestSerial.h"
#include "transfer/ui/UpDnLoad.h"

namespace transfer {

void WireTransferCommands(shell::AppContext& ctx) {
    ctx.forms.define<UpDnLoad>([&ctx] {
        shell::MainWindowLink& main = ctx.mainWindow();
        TransferHost host{[&main](const std::string& text) { main.setPortStatus(text); },
                          [&main](bool enabled) { main.EnableFileCommands(enabled); },
                          [&main] { main.SaveAFile(); }};
        return new UpDnLoad(ControllerLink(*ctx.port, ctx.pacer), ctx.config, ctx.ui,
                            std::move(host));
    });
    ctx.forms.define<TestSerial>([&ctx] {
        return new TestSerial(ControllerLink(*ctx.port, ctx.pacer), shell::GetHelpText);
    });

    // The dialog learns its direction from its Tag and starts with its progress hidden.
    auto openTransfer = [&ctx](const char* tag) {
        UpDnLoad& dialog = ctx.forms.get<UpDnLoad>();
        dialog.Tag = tag;
        dialog.frmPrgm->hide();
        ctx.ui.showModal(dialog);
    };
    ctx.commands.Upload = [openTransfer] { openTransfer("1"); };
    ctx.commands.Download = [openTransfer] { openTransfer("2"); };
    // The serial test is unloaded when it closes: the next opening starts afresh.
    ctx.commands.TestSerial = [&ctx] {
        ctx.ui.showModal(ctx.forms.get<TestSerial>());
        ctx.forms.unload<TestSerial>();
    };
}

}  // namespace transfer
