/*
 * Drives the three-page ISPMain wizard by calling its click and timer handlers directly, with a
 * FakePort, a VirtualPacer and a ScriptedUi in place of the serial port, time and file dialogs. A
 * SimulatedDevice attached to the fake port answers the scan and accepts or refuses records, and
 * its accepted list shows exactly which records a run sent. pacer.onPump runs on every pump, which
 * lets a test watch or click the window in the middle of a scan or a run. The cases check pages,
 * captions, status bars, the six fixed records before the file's lines, stops on refusal, the busy
 * bar and caption fitting.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QDir>
#include <QTest>

#include "LoaderTestSupport.h"
#include "loader/ui/ISPMain.h"
#include "support/qt/ScriptedUi.h"

using testing_support::FakePort;

namespace {

// window is declared after pacer, port and ui, so it is built after them and destroyed before
// them. The window holds references to all three.
struct WizardFixture : ::testing::Test {
    testing_support::VirtualPacer pacer;
    FakePort port{&pacer};
    testing_support::ScriptedUi ui;
    loader::ISPMain window{port, pacer, ui};
    bool ended = false;

    WizardFixture() {
        // Closing the wizard then only sets ended instead of ending the test process. Main leaves
        // the window on page 1, as the first test checks.
        window.endProgram = [this] { ended = true; };
        loader::Main(window);
    }

    // Pages 1 and 2 passed with a device answering on port 1 and the file loaded.
    void reachProgramPage(const std::string& hexPath) {
        window.Next_1_Click();
        window.cmdPortTest_Click();
        ui.openFiles.push_back(hexPath);
        window.Next_2_Click();
        ASSERT_TRUE(window.PicProgram->isVisible());
    }

    std::vector<std::string> expectedRecords(const std::vector<std::string>& lines) const {
        // Every run sends this order first: calibration twice, erase records 1 to 3, calibration
        // again, and then the file's lines.
        std::vector<std::string> records = {loader::kCalibrationRecord, loader::kCalibrationRecord,
                                            loader::kEraseRecords[0],   loader::kEraseRecords[1],
                                            loader::kEraseRecords[2],   loader::kCalibrationRecord};
        records.insert(records.end(), lines.begin(), lines.end());
        return records;
    }

    bool completionShown() const {
        return window.Frame2->title() == "Update Complete" && window.Command1->isHidden() &&
               window.cmdExit->text() == "Finish";
    }
};

std::string firmware() {
    return loader_test::dataPath("firmware.hex").string();
}

}  // namespace

TEST_F(WizardFixture, StartsOnPageOneWithTheBusyBarHidden) {
    EXPECT_TRUE(window.PicGettingStarted->isVisible());
    EXPECT_FALSE(window.PicSetup->isVisible());
    EXPECT_FALSE(window.PicProgram->isVisible());
    EXPECT_FALSE(window.Shape1->isVisible());
    EXPECT_FALSE(window.Shape2->isVisible());
    EXPECT_FALSE(window.Timer1->isActive());
    // Layout figures are written in units 15 times smaller than a pixel, so a height of 5460 is
    // 364 pixels.
    EXPECT_EQ(window.height(), 5460 / 15);
    EXPECT_EQ(window.PicGettingStarted->pos(), QPoint(120 / 15, 840 / 15));
    EXPECT_EQ(window.windowTitle(), "  Tessaly For DAD-370");
}

TEST_F(WizardFixture, PortTestResultsAndNextTwoRules) {
    window.Next_1_Click();
    EXPECT_TRUE(window.PicSetup->isVisible());
    EXPECT_FALSE(window.Next_2->isEnabled());

    loader_test::SimulatedDevice device(port);
    auto answer = port.onWrite;
    port.onWrite = [&](FakePort& p, int byte) {
        if (p.number() == 2)
            answer(p, byte);
    };
    // Nothing that would disturb the scan is clickable while it runs.
    bool anyEnabledDuringScan = false;
    // Samples the buttons on every pump during the scan. A single enabled button at any pump fails
    // the test.
    pacer.onPump = [&] {
        anyEnabledDuringScan |= window.cmdPortTest->isEnabled() || window.cmdExit->isEnabled() ||
                                window.Next_2->isEnabled();
    };
    window.cmdPortTest_Click();
    pacer.onPump = nullptr;
    EXPECT_FALSE(anyEnabledDuringScan);
    EXPECT_EQ(window.lblResults->text(), " Port 2 Ready.  Click NEXT to continue.");
    EXPECT_TRUE(window.Next_2->isEnabled());
    EXPECT_TRUE(window.cmdPortTest->isEnabled());
    EXPECT_TRUE(window.cmdExit->isEnabled());

    // With no port opening, the failure text shows, yet Next_2 stays enabled: the scan's result
    // does not gate the next page.
    port.opens = [](int) { return false; };
    window.cmdPortTest_Click();
    EXPECT_EQ(window.lblResults->text(), " Communications Fail on All Ports");
    EXPECT_TRUE(window.Next_2->isEnabled());
}

TEST_F(WizardFixture, CancelledFileDialogLeavesNoPage) {
    // No file is queued in ui.openFiles, so the dialog returns none and the wizard hides every
    // page.
    window.Next_1_Click();
    window.Next_2_Click();
    EXPECT_FALSE(window.PicGettingStarted->isVisible());
    EXPECT_FALSE(window.PicSetup->isVisible());
    EXPECT_FALSE(window.PicProgram->isVisible());
    EXPECT_TRUE(window.cmdExit->isVisible());
    ASSERT_EQ(ui.openDialogs.size(), 1u);
    EXPECT_EQ(ui.openDialogs[0].title, "Select file to Upload");
    EXPECT_EQ(ui.openDialogs[0].filter, "DAD-370 Files (*.HEX)|*.HEX");
    EXPECT_EQ(ui.openDialogs[0].initialDir, QDir::currentPath().toStdString());
    EXPECT_TRUE(window.StatusBar1->PanelText(1).isEmpty());
}

TEST_F(WizardFixture, LoadedFileShowsTheProgramPageAndStatusBars) {
    loader_test::SimulatedDevice device(port);
    reachProgramPage(firmware());
    EXPECT_FALSE(window.ProgressBar1->isVisible());
    EXPECT_EQ(window.ProgressBar1->value(), 0);
    EXPECT_EQ(window.StatusBar1->PanelText(1).toStdString(), firmware() + " ");
    EXPECT_EQ(window.StatusBar1->PanelText(2), " Number of Lines: 40  ");
    // 1728 bytes is 6C0 in hex, since 6 × 256 + 12 × 16 = 1728.
    EXPECT_EQ(window.StatusBar2->PanelText(1), " File Size: 1728     Hex: 6C0");
    EXPECT_TRUE(window.StatusBar2->PanelText(2).startsWith(" Created "));
    EXPECT_EQ(window.StatusBar2->PanelText(3), "Checksum: 12A94");
    EXPECT_EQ(window.lblPrg[0]->text(),
              "1. Verify the Filename listed at the bottom of this program window is correct.");
    EXPECT_FALSE(window.lblPrg[0]->font().bold());
    EXPECT_FALSE(window.lblPrgm->isVisible());
}

TEST_F(WizardFixture, ProgrammingRunSendsEveryLineAndShowsCompletion) {
    loader_test::SimulatedDevice device(port);
    reachProgramPage(firmware());
    // Clears what the device recorded before the run, so only the run's records are compared.
    device.accepted.clear();
    bool startedTwice = false;
    int clicks = 0;
    pacer.onPump = [&] {
        // The button is refused while a run goes on; a click that still arrives
        // must not start a second run.
        startedTwice |= window.Command1->isEnabled() && window.Timer1->isActive();
        // On the 201st pump, in the middle of the run, a second click arrives. It must not start
        // another run.
        if (clicks++ == 200)
            window.Command1_Click();
    };
    window.Command1_Click();
    pacer.onPump = nullptr;
    EXPECT_FALSE(startedTwice);
    EXPECT_EQ(device.accepted, expectedRecords(loader_test::crlfLines(firmware())));
    EXPECT_TRUE(completionShown());
    EXPECT_TRUE(window.lblPrg[0]->font().bold());
    EXPECT_EQ(window.lblPrg[0]->text(), "Congratulations programming is now complete.");
    EXPECT_EQ(window.lblPrg[3]->text(), "Close this program");
    EXPECT_FALSE(window.lblPrgm->isVisible());
    EXPECT_FALSE(window.Label10->isVisible());
    EXPECT_FALSE(window.ProgressBar1->isVisible());
    EXPECT_EQ(window.ProgressBar1->maximum(), 40);
    // The bar stops at 39 with a maximum of 40, the file's line count.
    EXPECT_EQ(window.ProgressBar1->value(), 39);
    EXPECT_FALSE(window.Shape2->isVisible());
    EXPECT_TRUE(window.cmdExit->isEnabled());
}

TEST_F(WizardFixture, RefusedLineStopsTheRunAndNamesIt) {
    // Six fixed records come first; record 11 is line 5 of the file.
    loader_test::SimulatedDevice device(port, {.rejectRecord = 11});
    reachProgramPage(firmware());
    device.accepted.clear();
    window.Command1_Click();
    auto lines = loader_test::crlfLines(firmware());
    lines.resize(4);
    EXPECT_EQ(device.accepted, expectedRecords(lines));
    EXPECT_EQ(window.lblPrgm->text(), "Programming Stopped: Line 5 Not Accepted");
    EXPECT_TRUE(window.lblPrgm->isVisible());
    EXPECT_FALSE(completionShown());
    EXPECT_TRUE(window.Command1->isEnabled());
    EXPECT_TRUE(window.cmdExit->isEnabled());
    EXPECT_FALSE(window.Shape1->isVisible());
}

TEST_F(WizardFixture, FailedEraseKeepsItsCaptionAndNoCompletion) {
    // Record 4 is kEraseRecords[1], the second erase. Its caption and the bar's value of 33 stay
    // as they were when the run stopped.
    loader_test::SimulatedDevice device(port, {.rejectRecord = 4});  // erase block 2
    reachProgramPage(firmware());
    window.Command1_Click();
    EXPECT_EQ(window.lblPrgm->text(), "Block #2 Erase in Process");
    EXPECT_EQ(window.ProgressBar1->value(), 33);
    EXPECT_FALSE(completionShown());
    EXPECT_EQ(window.cmdExit->text(), "Close");
}

TEST_F(WizardFixture, EmptyLineEndsTheLinesSent) {
    loader_test::TempDir dir;
    // The empty third line ends the lines sent, and the fourth line is never sent.
    const std::string path =
        dir.write("gap.HEX", ":00000001FF\r\n:0100000001FE\r\n\r\n:00000001FF\r\n");
    loader_test::SimulatedDevice device(port);
    reachProgramPage(path);
    device.accepted.clear();
    window.Command1_Click();
    EXPECT_EQ(device.accepted, expectedRecords({":00000001FF", ":0100000001FE"}));
    EXPECT_TRUE(completionShown());
}

TEST_F(WizardFixture, FullTableIsSentToItsLastSlot) {
    // 10,001 lines fill the table. Every slot is sent and the bar's maximum matches.
    std::string text;
    for (int i = 0; i < 10001; ++i)
        text += ":00000001FF\r\n";
    loader_test::TempDir dir;
    loader_test::SimulatedDevice device(port);
    reachProgramPage(dir.write("full.HEX", text));
    device.accepted.clear();
    window.Command1_Click();
    EXPECT_EQ(device.accepted.size(), 6u + 10001u);
    EXPECT_EQ(window.ProgressBar1->maximum(), 10001);
    EXPECT_TRUE(completionShown());
}

TEST_F(WizardFixture, EmptyFileProgramsNothingAndCompletes) {
    loader_test::TempDir dir;
    loader_test::SimulatedDevice device(port);
    reachProgramPage(dir.write("empty.HEX", ""));
    device.accepted.clear();
    window.Command1_Click();
    EXPECT_EQ(device.accepted, expectedRecords({}));
    EXPECT_TRUE(completionShown());
}

TEST_F(WizardFixture, BusyBarBlockRunsToAndFro) {
    window.StartBusyBar();
    EXPECT_TRUE(window.Shape2->isVisible());
    EXPECT_TRUE(window.Timer1->isActive());
    // The block starts at 120 and moves 15 per tick, so after 336 ticks it is at 120 + 336 × 15 =
    // 5160.
    for (int i = 0; i < 336; ++i)
        window.Timer1_Timer();
    EXPECT_EQ(window.blockLeft(), 5160);
    EXPECT_EQ(window.Shape2->x(), 5160 / 15);
    // At the right end it turns back on the very next tick, unlike the left end below.
    window.Timer1_Timer();
    EXPECT_EQ(window.blockLeft(), 5145);
    for (int i = 0; i < 335; ++i)
        window.Timer1_Timer();
    EXPECT_EQ(window.blockLeft(), 120);
    window.Timer1_Timer();  // stays one tick at the left end
    EXPECT_EQ(window.blockLeft(), 120);
    window.Timer1_Timer();
    EXPECT_EQ(window.blockLeft(), 135);
    window.StopBusyBar();
    EXPECT_FALSE(window.Shape1->isVisible());
    EXPECT_FALSE(window.Timer1->isActive());
}

// Return presses the button that has the focus, as in the system's windows;
// Esc, with no Cancel button on any page, does nothing.
TEST_F(WizardFixture, ReturnPressesTheFocusedButtonAndEscNothing) {
    window.Next_1->setFocus();
    // Esc leaves page 1 showing.
    QTest::keyClick(window.Next_1, Qt::Key_Escape);
    EXPECT_TRUE(window.PicGettingStarted->isVisible());
    QTest::keyClick(window.Next_1, Qt::Key_Return);
    EXPECT_TRUE(window.PicSetup->isVisible());
    EXPECT_FALSE(window.PicGettingStarted->isVisible());

    window.cmdExit->setFocus();
    // Enter on the keypad presses the focused cmdExit too, which ends the program.
    QTest::keyClick(window.cmdExit, Qt::Key_Enter);
    EXPECT_TRUE(ended);
}

TEST_F(WizardFixture, CloseMinimisesAndEndsTheProgram) {
    window.cmdExit_Click();
    EXPECT_TRUE(ended);
    EXPECT_TRUE(window.windowState() & Qt::WindowMinimized);
}

// A caption that needs more room than its box loses words silently: a wrapped
// second line falls below the box, a long single line is cut at its edge.
std::vector<std::string> clippedCaptions(const QWidget& page) {
    std::vector<std::string> clipped;
    for (const QLabel* l : page.findChildren<QLabel*>()) {
        if (!l->isVisibleTo(&page) || l->text().isEmpty())
            continue;
        // A wrapped label needs the height its text takes at its current width. An unwrapped label
        // needs its size hint, and it is clipped if that hint is wider or taller than the label.
        const int needed = l->wordWrap() ? l->heightForWidth(l->width()) : l->sizeHint().height();
        if (needed > l->height() || (!l->wordWrap() && l->sizeHint().width() > l->width()))
            clipped.push_back(l->text().toStdString());
    }
    return clipped;
}

TEST_F(WizardFixture, EveryCaptionFitsItsBoxOnEachPage) {
    loader_test::SimulatedDevice device(port);
    window.show();
    EXPECT_THAT(clippedCaptions(*window.PicGettingStarted), ::testing::IsEmpty());
    window.Next_1_Click();
    window.cmdPortTest_Click();
    EXPECT_THAT(clippedCaptions(*window.PicSetup), ::testing::IsEmpty());
    ui.openFiles.push_back(firmware());
    window.Next_2_Click();
    EXPECT_THAT(clippedCaptions(*window.PicProgram), ::testing::IsEmpty());
    // The program page is checked again after the run, since the run rewrites its captions.
    window.Command1_Click();
    EXPECT_THAT(clippedCaptions(*window.PicProgram), ::testing::IsEmpty());
}

// Pictures of the three pages in the build folder, for people to look at.
TEST_F(WizardFixture, ScreenshotsOfTheThreePages) {
    loader_test::SimulatedDevice device(port);
    window.show();
    EXPECT_TRUE(window.grab().save("ISPMain-1.png"));
    window.Next_1_Click();
    window.cmdPortTest_Click();
    EXPECT_TRUE(window.grab().save("ISPMain-2.png"));
    ui.openFiles.push_back(firmware());
    window.Next_2_Click();
    EXPECT_TRUE(window.grab().save("ISPMain-3.png"));
}

// The program page while the run erases and after it completed.
TEST_F(WizardFixture, ScreenshotsDuringAndAfterARun) {
    loader_test::SimulatedDevice device(port);
    reachProgramPage(firmware());
    window.show();
    bool taken = false;
    // Grabs the window only once, on the first pump that shows the block 2 erase caption.
    pacer.onPump = [&] {
        if (!taken && window.lblPrgm->text() == "Block #2 Erase in Process") {
            taken = true;
            EXPECT_TRUE(window.grab().save("ISPMain-3-erasing.png"));
        }
    };
    window.Command1_Click();
    pacer.onPump = nullptr;
    EXPECT_TRUE(taken);
    EXPECT_TRUE(window.grab().save("ISPMain-3-complete.png"));
}
