/*
 * Runs the editor's start. It registers the shell's windows and fills the start-up word tables. It
 * shows the About dialog as a splash screen while the settings and the main window are set up. The
 * splash timer is polled in a sleep loop until its tick sets SplashDone. After that the splash is
 * unloaded, the main window's menus, panels and title are set, and the tips window opens when the
 * settings ask for it.
 */
#include "shell/Startup.h"

#include <QDate>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QPushButton>
#include <QWidget>

#include "context/AppContext.h"
#include "platform/qt/StatusBar.h"
#include "shell/About.h"
#include "shell/Settings.h"
#include "shell/VOR370E.h"
#include "shell/frmTip.h"
#include "vocabulary/CommandHelp.h"
#include "vocabulary/VoiceWords.h"

namespace shell {

namespace {

// Stands in for a list that no window shows: the context was wired without
// the start-up lists, and only the word table is filled.
class DiscardList : public vocabulary::ItemList {
public:
    // Only a count is kept, so newIndex reports the index of the last item added. After clear and
    // three addItem calls it returns 2. Item data is dropped.
    void clear() override { newest_ = -1; }
    void addItem(const std::string&) override { ++newest_; }
    int newIndex() const override { return newest_; }
    void setItemData(int, std::int32_t) override {}

private:
    int newest_ = -1;
};

}  // namespace

void DefineWindows(context::AppContext& ctx) {
    ctx.forms.define<VOR370E>([&ctx] { return new VOR370E(ctx); });
    ctx.forms.define<About>([&ctx] { return new About(ctx); });
    ctx.forms.define<frmTip>([&ctx] { return new frmTip(ctx); });
    // Other parts reach the main window only through the MainWindowLink interface that this lambda
    // returns.
    ctx.mainWindowLink = [&ctx]() -> context::MainWindowLink& { return MainWindow(ctx); };
}

void LoadStartupTables(context::AppContext& ctx) {
    const context::StartupLists lists =
        ctx.startupLists ? ctx.startupLists(ctx) : context::StartupLists{};
    // Any list the context does not supply is replaced by this one DiscardList, so the word table
    // is still filled when no window shows those lists.
    DiscardList none;
    vocabulary::FillCommandHelpList(lists.Combo1 ? *lists.Combo1 : none);
    vocabulary::LoadVoiceWords(ctx.voiceWords, lists.cboVoice ? *lists.cboVoice : none,
                               lists.cbocall ? *lists.cbocall : none,
                               lists.cboSpecial ? *lists.cboSpecial : none);
}

bool Main(context::AppContext& ctx) {
    if (!ctx.claimSingleInstance())
        return false;

    About& splash = ctx.forms.get<About>();
    // A hidden OK and a reset SplashDone turn the About window into the splash. Enabling the timer
    // starts its interval.
    splash.cmdOK->setVisible(false);
    ctx.SplashDone = false;
    splash.Timer1.setEnabled(true);
    splash.setCursor(Qt::WaitCursor);
    splash.show();

    LoadSettings(ctx);
    VOR370E& main = MainWindow(ctx);
    // The file commands stay off until a file is opened or the defaults are loaded.
    main.EnableFileCommands(false);
    LoadStartupTables(ctx);
    main.DisplayFileList();

    // The splash stays up for its 2,000 ms, or until the work above is done
    // when that takes longer.
    ctx.pacer.pump();
    // One poll right after the work covers the case where 2,000 ms have already passed, and then
    // the loop is skipped. Otherwise the loop sleeps 20 ms between polls, about 75 times when the
    // work took 500 ms.
    splash.Timer1.poll();
    while (!ctx.SplashDone) {
        ctx.pacer.sleep(kSplashPollMs);
        splash.Timer1.poll();
    }
    // The timer is stopped so that no later poll sets SplashDone again.
    splash.Timer1.setEnabled(false);
    ctx.forms.unload<About>();

    main.StatusBar2->SetPanelText(
        3, QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat));
    // This is the title the About dialog carries when it is opened later from the Help menu.
    ctx.forms.get<About>().setWindowTitle(" About DAD-370 Repeater Controller Editor");
    // The button-help panel is shown or hidden according to the switch set in Setup.
    main.pnlIcon->setVisible(ctx.settings.ShowButtonHelp);
    // These two menus were disabled in buildMenus while start-up was still running.
    main.mnuFile->menuAction()->setEnabled(true);
    main.mnuTransfer->menuAction()->setEnabled(true);
    ctx.ui.setRootWindow(&main);
    main.show();
    main.Form_Activate();
    main.unsetCursor();

    // The tips window is shown modally, and only when the start-up tips switch is on.
    if (ctx.settings.ShowTipsAtStartup)
        ctx.ui.showModal(ctx.forms.get<frmTip>());
    return true;
}

}  // namespace shell
