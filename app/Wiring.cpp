#include "app/Wiring.h"

#include <QGroupBox>
#include <functional>

#include "context/AppContext.h"
#include "context/HelpText.h"
#include "editors/CWForm.h"
#include "editors/Codes.h"
#include "editors/EMacros.h"
#include "editors/MacHelp.h"
#include "editors/MacReview.h"
#include "editors/Scheduler.h"
#include "editors/Timers.h"
#include "editors/Tone.h"
#include "editors/ToneSet.h"
#include "editors/UMacMessage.h"
#include "editors/UMacros.h"
#include "editors/Voice.h"
#include "editors/Zones.h"
#include "editors/frmKeyPad.h"
#include "editors/frmVoice.h"
#include "report/PrintData.h"
#include "shell/Setup.h"
#include "shell/Startup.h"
#include "transfer/ui/TestSerial.h"
#include "transfer/ui/UpDnLoad.h"

// The one place that knows which command opens which window. Each window
// opened from the main window has one block here: how it is made, and which
// command slot shows it.

namespace app {
namespace {

// A window that the context makes from itself at first use.
template <class W>
void define(context::AppContext& ctx) {
    ctx.forms.define<W>([&ctx] { return new W(ctx); });
}

// Such a window, shown modally by a command of the main window.
template <class W>
void defineModal(context::AppContext& ctx,
                 std::function<void()> context::WindowCommands::*command) {
    define<W>(ctx);
    ctx.commands.*command = [&ctx] { ctx.ui.showModal(ctx.forms.get<W>()); };
}

using WC = context::WindowCommands;

void wireTransfers(context::AppContext& ctx) {
    ctx.forms.define<transfer::UpDnLoad>([&ctx] {
        return new transfer::UpDnLoad(transfer::ControllerLink(*ctx.port, ctx.pacer), ctx.config,
                                      ctx.ui, ctx.mainWindow());
    });
    // The dialog learns its direction from its Tag and starts with its progress hidden.
    auto openTransfer = [&ctx](const char* tag) {
        auto& dialog = ctx.forms.get<transfer::UpDnLoad>();
        ctx.ui.showModal(dialog, [&] {
            dialog.Tag = tag;
            dialog.frmPrgm->hide();
        });
    };
    ctx.commands.Upload = [openTransfer] { openTransfer("1"); };
    ctx.commands.Download = [openTransfer] { openTransfer("2"); };

    ctx.forms.define<transfer::TestSerial>([&ctx] {
        return new transfer::TestSerial(transfer::ControllerLink(*ctx.port, ctx.pacer),
                                        context::GetHelpText);
    });
    // The serial test is unloaded when it closes: the next opening starts afresh.
    // One that is showing already stays.
    ctx.commands.TestSerial = [&ctx] {
        if (ctx.ui.showModal(ctx.forms.get<transfer::TestSerial>()))
            ctx.forms.unload<transfer::TestSerial>();
    };
}

// The macro editors and the popups they share.
void wireMacroEditors(context::AppContext& ctx) {
    define<editors::MacReview>(ctx);
    define<editors::MacHelp>(ctx);
    defineModal<editors::EMacros>(ctx, &WC::EMacros);
    define<editors::UMacMessage>(ctx);
    defineModal<editors::UMacros>(ctx, &WC::UMacros);
}

// The DTMF keypad: made once, afterwards only hidden; ShowKeyPad shows it.
void wireKeyPad(context::AppContext& ctx) {
    define<editors::frmKeyPad>(ctx);
}

void wireZones(context::AppContext& ctx) {
    defineModal<editors::Zones>(ctx, &WC::Zones);
}

void wireCodes(context::AppContext& ctx) {
    defineModal<editors::Codes>(ctx, &WC::Codes);
}

void wireTimers(context::AppContext& ctx) {
    defineModal<editors::Timers>(ctx, &WC::Timers);
}

// The CW identification, the courtesy tones with their picker, and the
// scheduler. Each editor unloads itself when it closes; the tone picker is
// made once and stays, hidden, for the whole run.
void wireCWTonesScheduler(context::AppContext& ctx) {
    defineModal<editors::CWForm>(ctx, &WC::CWForm);

    define<editors::ToneSet>(ctx);
    defineModal<editors::Tone>(ctx, &WC::Tone);

    defineModal<editors::Scheduler>(ctx, &WC::Scheduler);
}

// The voice messages and their word-construction dialog; Setup refreshes the
// voice window after loading the defaults, when that window is loaded.
void wireVoice(context::AppContext& ctx) {
    defineModal<editors::Voice>(ctx, &WC::Voice);
    define<editors::frmVoice>(ctx);
    ctx.VoiceLoadMessages = [&ctx] {
        if (ctx.forms.isLoaded<editors::Voice>())
            ctx.forms.get<editors::Voice>().LoadMessages();
    };
}

// Setup, from its tool only.
void wireSetup(context::AppContext& ctx) {
    defineModal<shell::Setup>(ctx, &WC::Setup);
}

// The print window stays loaded once opened: OK only hides it, so its pair
// boxes keep their state for the rest of the run.
void wireReport(context::AppContext& ctx) {
    defineModal<report::PrintData>(ctx, &WC::PrintData);
}

// The lists that start-up fills while the splash is up: the macro help
// window's command list and the word-construction dialog's word lists. Each
// window keeps its lists' adapters, so they outlive the fill.
void wireStartupLists(context::AppContext& ctx) {
    ctx.startupLists = [](context::AppContext& ctx) {
        context::StartupLists lists;
        // The macro help window is loaded hidden and keeps its list for the whole run.
        lists.Combo1 = &ctx.forms.get<editors::MacHelp>().Combo1List;
        auto& words = ctx.forms.get<editors::frmVoice>();
        lists.cboVoice = &words.cboVoiceItems;
        lists.cbocall = &words.cbocallItems;
        lists.cboSpecial = &words.cboSpecialItems;
        return lists;
    };
}

}  // namespace

void WireWindows(context::AppContext& ctx) {
    shell::DefineWindows(ctx);
    wireTransfers(ctx);
    wireMacroEditors(ctx);
    wireKeyPad(ctx);
    wireZones(ctx);
    wireCodes(ctx);
    wireTimers(ctx);
    wireCWTonesScheduler(ctx);
    wireVoice(ctx);
    wireSetup(ctx);
    wireReport(ctx);
    wireStartupLists(ctx);
}

}  // namespace app
