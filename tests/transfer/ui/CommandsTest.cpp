/*
 * Drives the main window's transfer commands through its menus and toolbar, with a scripted UI
 * that runs the next queued script whenever a modal dialog opens and records message boxes and
 * save dialogs. Each test queues a script on ui.modalScripts and then triggers a command. The
 * script inspects and clicks the dialog while it is up; once the command returns, the test checks
 * what the window and the shared AppContext kept, such as the decoded config, panel text and
 * enabled menus. The context is built over TransferFixture's scripted port and pacer, so a
 * controller set up with controllerOn answers the transfers.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

#include "TransferFixture.h"
#include "app/Wiring.h"
#include "context/AppContext.h"
#include "context/HelpText.h"
#include "platform/qt/StatusBar.h"
#include "shell/VOR370E.h"
#include "support/qt/ScriptedUi.h"
#include "transfer/ui/TestSerial.h"
#include "transfer/ui/UpDnLoad.h"

namespace transfer_tests {
namespace {

using transfer::UpDnLoad;

// The editor's main window with the transfer commands wired to a scripted
// port on which the simulated controller answers.
class Commands : public TransferFixture {
protected:
    // Points the context at the fixture's port before the windows are wired. File commands start
    // disabled, so a test can see a decoded download turn them on.
    Commands() {
        ctx = std::make_unique<context::AppContext>(ui, pacer);
        ctx->port = &port;
        app::WireWindows(*ctx);
        main().EnableFileCommands(false);
    }
    // The context is destroyed first, then posted deferred deletions are delivered, so objects
    // queued with deleteLater are freed while the fixture's members still exist.
    ~Commands() override {
        ctx.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    shell::VOR370E& main() { return shell::MainWindow(*ctx); }

    testing_support::ScriptedUi ui;
    std::unique_ptr<context::AppContext> ctx;
};

// The controller serves an image built from a config that differs only in CWId. Finding that CWId
// in ctx->config afterwards shows the image was decoded into the model. Tag "2" selects the
// download view, whose progress frame starts hidden.
TEST_F(Commands, DownloadFromTheMenuDecodesEnablesTheFileCommandsAndOffersSaveAs) {
    model::Config other = config;
    other.CWId = "DE K1ABC";
    transfer::MemoryImage image{};
    ASSERT_TRUE(transfer::BuildMemoryImage(other, image).ok);
    // Puts the simulated controller on port 1 with that image; panel two later reads "Using Serial
    // Port 1".
    controllerOn(1, {}, image);
    ui.modalScripts.push_back([](QDialog& window) {
        auto& dialog = dynamic_cast<UpDnLoad&>(window);
        EXPECT_EQ(dialog.Tag, "2");
        EXPECT_TRUE(dialog.frmPrgm->isHidden());
        EXPECT_FALSE(dialog.cmdDownload->isHidden());
        dialog.cmdDownload->click();
        dialog.cmdExit->click();
    });

    main().Menu("mnuDownload")->trigger();

    // Exactly one modal dialog was shown, and the download's completion box is the last box
    // recorded.
    EXPECT_EQ(ui.modalShown, std::vector<std::string>{"transfer::UpDnLoad"});
    EXPECT_EQ(ctx->config.CWId, "DE K1ABC");
    EXPECT_TRUE(main().FileCommandsEnabled());
    EXPECT_TRUE(main().Menu("mnuSave")->isEnabled());
    EXPECT_EQ(ui.saveDialogs.size(), 1u) << "Save As is offered";
    EXPECT_EQ(main().StatusBar1->PanelText(2), "Using Serial Port 1");
    ASSERT_FALSE(ui.boxes.empty());
    EXPECT_EQ(ui.boxes.back().title, " DAD-370 Serial Download");
}

// No port opens, so the upload fails at the port search: panel two shows the failure and a single
// box reports that no ACK came. Tag "1" selects the upload view.
TEST_F(Commands, UploadToolOpensTheUploadViewAndAFailedSearchShowsInPanelTwo) {
    port.opens = [](int) { return false; };
    ctx->config = config;
    main().EnableFileCommands(true);
    ui.modalScripts.push_back([](QDialog& window) {
        auto& dialog = dynamic_cast<UpDnLoad&>(window);
        EXPECT_EQ(dialog.Tag, "1");
        EXPECT_FALSE(dialog.cmdUpload->isHidden());
        EXPECT_TRUE(dialog.cmdDownload->isHidden());
        dialog.cmdUpload->click();
    });

    main().SSActiveToolBars1_ToolClick("ID_UpLoad");

    EXPECT_EQ(main().StatusBar1->PanelText(2), "All Serial Ports Fail");
    ASSERT_EQ(ui.boxes.size(), 1u);
    EXPECT_EQ(ui.boxes[0].text, "Serial Data Upload Fail. No ACK received. ");
}

// The wrapped steps are laid out afresh at each opening; the dialog keeps one
// size all the same, in both directions, and shows every step in full.
TEST_F(Commands, TheTransferDialogKeepsOneSizeInBothDirectionsAndAtEveryOpening) {
    main().EnableFileCommands(true);
    std::vector<QSize> sizes;
    for (const char* item :
         {"mnuUpload", "mnuDownload", "mnuUpload", "mnuDownload", "mnuDownload", "mnuUpload"}) {
        SCOPED_TRACE(item);
        // Each opening queues its own script. processEvents lets pending layout run before the
        // size and label heights are measured, and every wrapped step must get at least the height
        // its width needs.
        ui.modalScripts.push_back([&](QDialog& window) {
            auto& dialog = dynamic_cast<UpDnLoad&>(window);
            QApplication::processEvents();
            sizes.push_back(dialog.size());
            for (QLabel* step : dialog.Label1)
                EXPECT_GE(step->height(), step->heightForWidth(step->width()));
            EXPECT_TRUE(dialog.rect().contains(dialog.cmdExit->geometry()));
            // The first two openings are one upload and one download, so each view is saved as a
            // picture once.
            if (sizes.size() <= 2) {
                const QString view = dialog.Tag == "1" ? "upload" : "download";
                EXPECT_TRUE(dialog.grab().save("UpDnLoad-" + view + ".png"));
            }
        });
        main().Menu(item)->trigger();
    }
    // Six menu triggers must give six scripts run, each at the first opening's size.
    ASSERT_EQ(sizes.size(), 6u);
    for (const QSize& size : sizes)
        EXPECT_EQ(size, sizes[0]);
}

// The expected text comes from help topic 90, the topic the serial test window asks for when it is
// activated.
TEST_F(Commands, TestSerialShowsItsHelpText) {
    ui.modalScripts.push_back([](QDialog& window) {
        auto& test = dynamic_cast<transfer::TestSerial&>(window);
        // The text box shows the CR LF line ends as plain line breaks.
        EXPECT_EQ(test.Text1->toPlainText(),
                  QString::fromStdString(context::GetHelpText(90)).replace("\r\n", "\n"));
        test.cmdOK->click();
    });
    main().Menu("mnuTestSerial")->trigger();
    EXPECT_EQ(ui.modalShown, std::vector<std::string>{"transfer::TestSerial"});
}

TEST_F(Commands, TheSerialTestForgetsItsResultsWhenClosed) {
    // A failed probe colours its label red; the next opening is a fresh window.
    QColor designColour;
    ui.modalScripts.push_back([&](QDialog& window) {
        auto& test = dynamic_cast<transfer::TestSerial&>(window);
        // The label's colour is taken before any probe, so the second opening can compare against
        // it.
        designColour = test.lblPassFail[0]->palette().color(QPalette::WindowText);
        test.PortTest->click();
        test.PingTest[0]->click();
        EXPECT_EQ(test.lblPassFail[0]->text(), "FAIL");
        test.cmdOK->click();
    });
    main().Menu("mnuTestSerial")->trigger();
    // Closing with OK unloads the form, so the next trigger builds a new window rather than
    // reusing this one.
    EXPECT_FALSE(ctx->forms.isLoaded<transfer::TestSerial>());

    // With no port opening, the port test marks port 1 inactive. Its label must show the design
    // colour, not the red left by the first window's failed probe.
    port.opens = [](int) { return false; };
    ui.modalScripts.push_back([&](QDialog& window) {
        auto& test = dynamic_cast<transfer::TestSerial&>(window);
        test.PortTest->click();
        EXPECT_EQ(test.lblPassFail[0]->text(), "Inactive Port");
        EXPECT_EQ(test.lblPassFail[0]->palette().color(QPalette::WindowText), designColour);
        test.cmdOK->click();
    });
    main().Menu("mnuTestSerial")->trigger();
}

}  // namespace
}  // namespace transfer_tests
