/*
 * Tests the Setup window opened from the main window's tool. Its two check boxes change the
 * settings only through its exit button, and the change takes effect at the next start. Its
 * defaults button replaces the configuration with the factory one, at most once per opening. Every
 * test starts an editor with start-up tips turned off, and fromSetup hands the opened dialog to
 * the test's script as a Setup window.
 */
#include <QCheckBox>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolBar>
#include <filesystem>

#include "ShellFixture.h"
#include "context/HelpText.h"
#include "editors/Voice.h"
#include "editors/logic/VoiceMessages.h"
#include "model/DataFile.h"
#include "platform/qt/HelpBox.h"
#include "platform/qt/StatusBar.h"
#include "shell/Setup.h"

namespace {

// Named apart from the test framework's own Setup.
using SetupWindow = shell::Setup;

class SetupTest : public ShellTest {
protected:
    void SetUp() override {
        // Stored before start() so that the first start reads it and shows no tip window.
        store("EDITOR/ShowTipsAtStartup", "False");
        ASSERT_TRUE(start());
    }

    // Opens Setup from its tool; script runs on it.
    void fromSetup(std::function<void(SetupWindow&)> script) {
        // The reference dynamic_cast throws std::bad_cast if the tool opens some other dialog, so
        // a wrong window fails the test instead of being scripted.
        ASSERT_TRUE(
            fromTool("ID_SetUp", [&](QDialog& d) { script(dynamic_cast<SetupWindow&>(d)); }));
    }

    // The configuration LoadDefaults produces. The editor copies it also fills are not needed and
    // are dropped.
    static model::Config factory() {
        model::Config config;
        model::EditorCopies copies;
        model::LoadDefaults(config, copies);
        return config;
    }
    std::string defaultPath() const { return ctx->programFolder + "/Default.370"; }
};

TEST_F(SetupTest, ChecksShowTheSettingsAndOnlyExitStoresThemForTheNextStart) {
    ctx->settings.ShowTipsAtStartup = true;
    fromSetup([&](SetupWindow& s) {
        EXPECT_EQ(s.windowTitle(), " DAD-370 Setup");
        EXPECT_TRUE(s.chkTips[0]->isChecked());
        EXPECT_TRUE(s.chkTips[1]->isChecked());
        EXPECT_EQ(s.Text1->toPlainText(), platform::HelpBoxText(context::GetHelpText(1)));
        screenshot(s, "Setup");
        // This unchecks index 1, so after exit only ShowButtonHelp turns false. The help panel
        // stays up because the change is applied at the next start.
        click(s, "chkTips", 1);
        click(s, "cmdExit");
    });
    EXPECT_TRUE(ctx->settings.ShowTipsAtStartup);
    EXPECT_FALSE(ctx->settings.ShowButtonHelp);
    EXPECT_TRUE(main().pnlIcon->isVisible()) << "the help panel goes at the next start";

    // Closed through its frame, Setup keeps the settings as they were.
    fromSetup([&](SetupWindow& s) {
        EXPECT_FALSE(s.chkTips[1]->isChecked());
        click(s, "chkTips", 0);
        click(s, "chkTips", 1);
        // Closed through the frame instead of cmdExit, so both toggles are thrown away, as the
        // checks below confirm.
        s.close();
    });
    EXPECT_TRUE(ctx->settings.ShowTipsAtStartup);
    EXPECT_FALSE(ctx->settings.ShowButtonHelp);

    // Closing the main window writes the settings file. newEditor and start then read it as a new
    // run would: the panel is hidden and the tip window is shown.
    EXPECT_TRUE(main().close());
    EXPECT_EQ(stored("EDITOR/ShowButtonHelp"), "False");
    EXPECT_EQ(stored("EDITOR/ShowTipsAtStartup"), "True");
    newEditor();
    ASSERT_TRUE(start());
    EXPECT_TRUE(main().pnlIcon->isHidden());
    EXPECT_EQ(ui.modalShown.back(), "shell::frmTip");
}

TEST_F(SetupTest, DefaultsLoadOncePerActivationAndNameDefault370) {
    // File commands start disabled because no file is open; the defaults make them usable, as the
    // next test checks.
    ASSERT_FALSE(main().FileCommandsEnabled());
    ctx->config.MessageLines[0] = "edited";
    fromSetup([&](SetupWindow& s) {
        EXPECT_TRUE(s.cmdDefaults->isEnabled());
        click(s, "cmdDefaults");
        EXPECT_EQ(ctx->config, factory());
        EXPECT_FALSE(s.cmdDefaults->isEnabled());
        screenshot(s, "Setup-after-defaults");
        ctx->config.MessageLines[0] = "edited";
        // A second click in the same opening leaves the edited line alone, because the first click
        // disabled the button.
        click(s, "cmdDefaults");
        EXPECT_EQ(ctx->config.MessageLines[0], "edited") << "one load per activation";
        click(s, "cmdExit");
    });
    EXPECT_TRUE(ui.boxes.empty()) << "no question before the defaults replace the configuration";
    fromSetup([&](SetupWindow& s) {
        EXPECT_TRUE(s.cmdDefaults->isEnabled());
        click(s, "cmdDefaults");
    });
    EXPECT_EQ(ctx->config, factory());
    // The defaults name Default.370 in the program folder as the current file in status panel 1.
    // They neither add it to the recent files nor write it.
    EXPECT_EQ(main().StatusBar1->PanelText(1).toStdString(), defaultPath());
    EXPECT_TRUE(ctx->settings.HoldFile[0].empty()) << "the recent files stay as they are";
    EXPECT_FALSE(std::filesystem::exists(defaultPath())) << "nothing is written yet";
}

TEST_F(SetupTest, AfterTheDefaultsEveryFileCommandWorksAndExitOffersDefault370) {
    fromSetup([&](SetupWindow& s) { click(s, "cmdDefaults"); });
    EXPECT_TRUE(main().FileCommandsEnabled());
    for (QAction* tool : main().ToolBar1->actions())
        EXPECT_TRUE(tool->isEnabled()) << tool->objectName().toStdString();
    for (const char* item : {"mnuSave", "mnuSaveAs", "mnuPrint", "mnuUpload"})
        EXPECT_TRUE(main().Menu(item)->isEnabled()) << item;
    EXPECT_TRUE(main().mnuEdit->menuAction()->isEnabled());

    // The queued Yes answers the save question that the close asks. The factory configuration is
    // then written to Default.370 and can be read back.
    ui.answers.push_back(platform::MsgAnswer::Yes);
    EXPECT_TRUE(main().close());
    ASSERT_EQ(ui.boxes.size(), 1u);
    EXPECT_EQ(ui.boxes[0].text, " Do you want to save any changes to: \n" + defaultPath() + "   ");
    model::Config saved;
    ASSERT_TRUE(model::ReadDataFile(saved, defaultPath()));
    EXPECT_EQ(saved.MessageLines, factory().MessageLines);
    EXPECT_EQ(saved.ZoneBits, factory().ZoneBits);
}

TEST_F(SetupTest, DefaultsRefreshTheVoiceWindowOnlyWhenItIsLoaded) {
    fromSetup([&](SetupWindow& s) { click(s, "cmdDefaults"); });
    EXPECT_FALSE(ctx->forms.isLoaded<editors::Voice>()) << "Setup does not load it";

    // Closed through its frame the voice window stays loaded, on its page.
    ASSERT_TRUE(fromMenu("mnuVocID", [&](QDialog& d) { click(d, "optVocSelect", 1); }));
    ASSERT_TRUE(ctx->forms.isLoaded<editors::Voice>());
    editors::Voice& voice = ctx->forms.get<editors::Voice>();
    voice.lblMess[0]->clear();
    fromSetup([&](SetupWindow& s) { click(s, "cmdDefaults"); });
    EXPECT_EQ(voice.lblMess[0]->text().toStdString(),
              editors::MessageText(factory().MessageLines[5], ctx->voiceWords));
}

}  // namespace
