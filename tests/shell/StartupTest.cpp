/*
 * Tests the editor's start-up: the single-instance check, loading the settings, the splash window
 * held up while the start-up tables are filled, the main window's state afterwards and the tip
 * window at the end. watchStartupTables replaces the table-filling step with one that records the
 * editor's state at that moment in seen. It also advances the virtual clock by a chosen amount and
 * returns lists that fill the fixture's own combo boxes. The timing tests read the pacer's clock
 * and its recorded sleeps to check how long the splash stays up.
 */
#include <QCheckBox>
#include <QDate>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include "ShellFixture.h"
#include "context/HelpText.h"
#include "context/QtItemList.h"
#include "platform/qt/EditorSettings.h"
#include "platform/qt/SettingsFile.h"
#include "platform/qt/StatusBar.h"
#include "shell/About.h"
#include "shell/Startup.h"
#include "shell/frmTip.h"
#include "vocabulary/CommandHelp.h"

namespace {

using shell::About;
using shell::frmTip;

// What the start-up tables' step saw of the editor when it ran.
struct Seen {
    bool ran = false;
    bool splashUp = false;
    bool okHidden = false;
    bool hourglass = false;
    std::string version;
    // These three start out true, the opposite of what a correct start-up shows, so a step that
    // never runs cannot pass the checks by default.
    bool fileCommandsOn = true;
    bool recentShown = true;
    bool mainVisible = true;
};

class StartupTest : public ShellTest {
protected:
    // The start-up tables' step: notes the state, fills the given lists and
    // takes workMs on the clock.
    void watchStartupTables(long long workMs) {
        // The lambda captures this and writes into the fixture's seen and pacer, so it must not
        // outlive the test.
        ctx->startupLists = [this, workMs](context::AppContext& c) {
            About& splash = c.forms.get<About>();
            seen.ran = true;
            seen.splashUp = splash.isVisible();
            seen.okHidden = splash.cmdOK->isHidden();
            // The hourglass is checked as the wait cursor set on the splash itself.
            seen.hourglass = splash.cursor().shape() == Qt::WaitCursor;
            seen.version = c.settings.EditorVersion;
            seen.fileCommandsOn = c.mainWindow().FileCommandsEnabled();
            seen.recentShown = shell::MainWindow(c).mnuFileList[0]->isVisible();
            seen.mainVisible = shell::MainWindow(c).isVisible();
            // Moves the virtual clock on by workMs as though the tables took that long; the splash
            // timing tests measure against this.
            pacer.advance(workMs);
            // The lists wrap the fixture's combo boxes, so the test can count what start-up put
            // into each one.
            return context::StartupLists{&helpList, &voiceList, &callList, &specialList};
        };
    }

    Seen seen;
    QComboBox helpBox, voiceBox, callBox, specialBox;
    context::ComboItemList helpList{helpBox}, voiceList{voiceBox}, callList{callBox},
        specialList{specialBox};
};

TEST_F(StartupTest, RunsItsStepsInOrderBehindTheSplashAndEndsWithTheTip) {
    // A stored recent file lets the test see that its menu entry is hidden while the tables are
    // filled and shown afterwards.
    store("EDITOR/HoldFile1", "/data/one.370");
    watchStartupTables(300);
    ASSERT_TRUE(start());

    EXPECT_TRUE(seen.ran);
    EXPECT_TRUE(seen.splashUp) << "the tables are filled behind the splash";
    EXPECT_TRUE(seen.okHidden);
    EXPECT_TRUE(seen.hourglass);
    EXPECT_EQ(seen.version, "1.07.06") << "settings are loaded first";
    EXPECT_FALSE(seen.fileCommandsOn) << "file commands are disabled before the tables";
    EXPECT_FALSE(seen.recentShown) << "the recent files come after the tables";
    EXPECT_FALSE(seen.mainVisible);

    // The help and voice boxes get one item per command-help line and one per vocabulary word; the
    // call and special lists have fixed sizes of 36 and 6.
    EXPECT_EQ(helpBox.count(), vocabulary::kCommandHelpLineCount);
    EXPECT_EQ(voiceBox.count(), vocabulary::kVocabularyWords);
    EXPECT_EQ(callBox.count(), 36);
    EXPECT_EQ(specialBox.count(), 6);
    EXPECT_EQ(ctx->voiceWords[0].Word, std::string(vocabulary::kVocabulary[0].word));

    shell::VOR370E& w = main();
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(w.windowTitle(), " DAD-370 Windows Editor");
    EXPECT_TRUE(w.mnuFile->menuAction()->isEnabled());
    EXPECT_TRUE(w.mnuTransfer->menuAction()->isEnabled());
    EXPECT_FALSE(w.mnuEdit->menuAction()->isEnabled());
    EXPECT_TRUE(w.mnuFileList[0]->isVisible());
    // Status panel 3 shows today's date in the system locale's short format.
    EXPECT_EQ(w.StatusBar2->PanelText(3),
              QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat));
    EXPECT_TRUE(w.StatusBar1->PanelText(1).isEmpty());

    About& about = ctx->forms.get<About>();
    EXPECT_FALSE(about.isVisible()) << "the splash is gone";
    EXPECT_EQ(about.windowTitle(), " About DAD-370 Repeater Controller Editor");
    EXPECT_EQ(ui.modalShown, std::vector<std::string>{"shell::frmTip"});
}

TEST_F(StartupTest, ShortWorkKeepsTheSplashUpForTwoSeconds) {
    watchStartupTables(300);
    ASSERT_TRUE(start());
    // With 300 ms of work the splash still waits until 2000 ms and ends within one poll interval
    // after that. The remaining 1700 ms pass in waits of at most kSplashPollMs each.
    EXPECT_GE(pacer.nowMs(), 2000);
    EXPECT_LT(pacer.nowMs(), 2000 + shell::kSplashPollMs);
    for (int ms : pacer.sleeps)
        EXPECT_LE(ms, shell::kSplashPollMs) << "the splash wait polls, it does not sleep it out";
}

TEST_F(StartupTest, LongWorkEndsTheSplashAsSoonAsItIsDone) {
    watchStartupTables(3500);
    ASSERT_TRUE(start());
    // 3500 ms of work already exceeds the 2000 ms minimum, so the clock stops exactly at the end
    // of the work and no sleep is taken.
    EXPECT_EQ(pacer.nowMs(), 3500);
    EXPECT_TRUE(pacer.sleeps.empty());
}

TEST_F(StartupTest, ASecondInstanceEndsSilently) {
    // A refused instance claim must stop start() before anything is loaded or any question is
    // asked.
    ctx->claimSingleInstance = [] { return false; };
    EXPECT_FALSE(start());
    EXPECT_FALSE(ctx->forms.isLoaded<About>()) << "not even the splash";
    EXPECT_FALSE(ctx->forms.isLoaded<shell::VOR370E>());
    EXPECT_TRUE(ui.boxes.empty());
    EXPECT_TRUE(ui.modalShown.empty());
}

TEST_F(StartupTest, FirstStartUsesTheDefaultsAndExitWritesEveryKey) {
    // With nothing stored, the first start takes every default, so both the tip window and the
    // help panel appear.
    ASSERT_TRUE(start());
    EXPECT_EQ(ui.modalShown, std::vector<std::string>{"shell::frmTip"});
    EXPECT_TRUE(main().pnlIcon->isVisible());
    for (QAction* item : main().mnuFileList)
        EXPECT_FALSE(item->isVisible());
    EXPECT_FALSE(main().Menu("mnuSep4")->isVisible());
    EXPECT_EQ(ctx->settings.SerialPort, 1);
    EXPECT_EQ(ctx->settings.PrinterFont, "Arial");
    EXPECT_EQ(ctx->settings.PrinterFontSize, "10");

    EXPECT_TRUE(main().close()) << "no file named: no question";
    EXPECT_TRUE(ui.boxes.empty());
    // Exit ends the program once and minimizes the main window. The settings file then holds every
    // key, empty recent-file slots included.
    EXPECT_EQ(programEnds, 1);
    EXPECT_TRUE(main().isMinimized());
    const std::pair<const char*, const char*> expected[] = {
        {"EDITOR/SerialPort", "1"},
        {"EDITOR/EditorVersion", "1.07.06"},
        {"EDITOR/ShowTipsAtStartup", "True"},
        {"EDITOR/ShowButtonHelp", "True"},
        {"EDITOR/HoldFile1", ""},
        {"EDITOR/HoldFile4", ""},
        {"PRINTER/Font", "Arial"},
        {"PRINTER/Size", "10"},
    };
    auto settings = platform::openSettings();
    for (const auto& [key, value] : expected) {
        EXPECT_TRUE(settings->contains(key)) << key;
        EXPECT_EQ(settings->value(key).toString(), value) << key;
    }
}

TEST_F(StartupTest, StoredSettingsAreUsedAndUnreadableOnesTakeTheirDefaults) {
    store("EDITOR/SerialPort", "3");
    store("EDITOR/ShowTipsAtStartup", "False");
    store("EDITOR/ShowButtonHelp", "False");
    store("PRINTER/Font", "DejaVu Sans");
    ASSERT_TRUE(start());
    EXPECT_EQ(ctx->settings.SerialPort, 3);
    EXPECT_EQ(ctx->settings.PrinterFont, "DejaVu Sans");
    EXPECT_TRUE(ui.modalShown.empty()) << "no tip window";
    EXPECT_FALSE(main().pnlIcon->isVisible());

    // These values cannot be read as their type: a port name instead of a number, a word other
    // than True or False, and an empty string. Each falls back to its default of 1, true or true.
    store("EDITOR/SerialPort", "COM2");
    store("EDITOR/ShowTipsAtStartup", "maybe");
    store("EDITOR/ShowButtonHelp", "");
    const auto s = platform::readEditorSettings();
    EXPECT_EQ(s.SerialPort, 1);
    EXPECT_TRUE(s.ShowTipsAtStartup);
    EXPECT_TRUE(s.ShowButtonHelp);

    // Paths keep commas, blanks and letters beyond ASCII through a round trip.
    platform::Settings out;
    // The empty slot between filled ones must keep its place through the round trip.
    out.HoldFile = {"/data/a, b \u00fc.370", "C:\\x.370", "", "/z.370"};
    platform::writeEditorSettings(out);
    EXPECT_EQ(platform::readEditorSettings().HoldFile, out.HoldFile);
}

TEST_F(StartupTest, TheTipsCheckBoxDecidesTheNextStart) {
    ui.modalScripts.push_back([](QDialog& d) {
        auto& tip = dynamic_cast<frmTip&>(d);
        EXPECT_EQ(tip.windowTitle(), " DAD-370 Startup Tip");
        EXPECT_FALSE(tip.chkTip->isChecked());
        EXPECT_EQ(tip.Text1->toPlainText().toStdString().substr(0, 22), "DAD-370 Windows Editor");
        // Checking chkTip and then pressing OK turns ShowTipsAtStartup off.
        tip.chkTip->setChecked(true);
        QTest::mouseClick(tip.cmdOK, Qt::LeftButton);
        EXPECT_FALSE(tip.isVisible());
    });
    ASSERT_TRUE(start());
    EXPECT_FALSE(ctx->settings.ShowTipsAtStartup);
    EXPECT_FALSE(ctx->forms.isLoaded<frmTip>()) << "OK unloads the tip window";
    main().close();
    EXPECT_EQ(stored("EDITOR/ShowTipsAtStartup"), "False");

    // ui's record of shown dialogs survives newEditor, so it is cleared before the second start.
    newEditor();
    ui.modalShown.clear();
    ASSERT_TRUE(start());
    EXPECT_TRUE(ui.modalShown.empty());
}

TEST_F(StartupTest, ClosingTheTipWithoutOkChangesNothing) {
    ui.modalScripts.push_back([](QDialog& d) {
        // The box is checked but the window is closed through its frame, so the change is dropped
        // and tips stay on.
        dynamic_cast<frmTip&>(d).chkTip->setChecked(true);
        d.close();
    });
    ASSERT_TRUE(start());
    EXPECT_TRUE(ctx->settings.ShowTipsAtStartup);
}

TEST_F(StartupTest, AboutFromTheHelpMenuShowsItsOkButtonAndVersion) {
    ASSERT_TRUE(start());
    // Queued before the menu is triggered, because the script runs when the dialog is shown
    // modally.
    ui.modalScripts.push_back([](QDialog& d) {
        auto& about = dynamic_cast<About&>(d);
        // When About is opened from the menu, its OK button is visible, unlike during the splash.
        EXPECT_TRUE(about.cmdOK->isVisible());
        EXPECT_EQ(about.lblVersion->text(), "1.07.06");
        QTest::mouseClick(about.cmdOK, Qt::LeftButton);
        EXPECT_FALSE(about.isVisible());
    });
    main().Menu("mnuAbout")->trigger();
    EXPECT_EQ(ui.modalShown.back(), "shell::About");
    EXPECT_TRUE(ctx->forms.isLoaded<About>()) << "OK only hides it";
}

}  // namespace
