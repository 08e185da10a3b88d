/*
 * Drives the event macro editor through the shared MacroEditorTest fixture. The editor shows fifty
 * macros five to a page under ten page buttons, each macro with an enable box and sixteen
 * four-digit step cells. Changing page copies the shown page into the working copy in ctx->copies.
 * OK commits to the model and stops at the first bad cell with an error box, while closing through
 * the frame leaves the model untouched. Row-number labels set the frame title on a click and open
 * MacReview on a double click, Help opens MacHelp, and both dialogs stay loaded after they close.
 */
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

#include "MacroEditorTest.h"
#include "context/HelpText.h"
#include "editors/EMacros.h"
#include "editors/MacHelp.h"
#include "editors/MacReview.h"
#include "vocabulary/CommandHelp.h"

namespace {

using editors::EMacros;
using editors::StepCell;
using platform::MsgIcon;

using EMacrosTest = editors_tests::MacroEditorTest;

// Macro 1's second step holds five digits; the window and the working copy both show it as "0000".
TEST_F(EMacrosTest, OpensOnPageOneFromTheModel) {
    ctx->config.EventMacros[0].Steps[1] = "12345";  // from a file written elsewhere
    ASSERT_TRUE(fromTool("ID_EMacros", [&](QDialog& d) {
        auto& w = dynamic_cast<EMacros&>(d);
        EXPECT_EQ(w.windowTitle(), " DAD-370 Event  Macros");
        EXPECT_EQ(w.SSFrame1->title(), " Event Macros ");
        EXPECT_TRUE(w.optSelect[0]->isChecked());
        EXPECT_EQ(w.optSelect[9]->text(), "46 - 50");
        EXPECT_EQ(w.lblCount[4]->text(), "5");
        EXPECT_EQ(w.lblColNum[15]->text(), "16");
        EXPECT_EQ(w.chkEn[4]->text(), "Enabled");
        EXPECT_TRUE(w.chkEn[4]->isChecked());
        EXPECT_FALSE(w.chkEn[0]->isChecked());
        EXPECT_EQ(cell(w, 4, 0), "1511");
        EXPECT_EQ(cell(w, 4, 1), "0000");
        EXPECT_EQ(cell(w, 0, 1), "0000") << "page 1 is stored and shown again at load";
        EXPECT_EQ(ctx->copies.EventMacroStepsEdit[0][1], "0000");
        screenshot(w, "EMacros-page1");
    }));
    // Only the editor itself was shown modally while loading.
    EXPECT_EQ(ui.modalShown, std::vector<std::string>{"editors::EMacros"});
}

// The edits span page 1 and page 10, so OK has to gather both pages. PageStart 45 shows that a
// page's first macro index counts from zero, while the labels count from 1. The same checks run on
// the model, the saved file and the upload, and the short and emptied cells come back as "0000" in
// all three.
TEST_F(EMacrosTest, EditsReachTheModelTheFileAndTheUpload) {
    const bool lastWasOn = ctx->config.EventMacros[49].Enabled;
    ASSERT_TRUE(fromMenu("mnuMacrosE", [&](QDialog& d) {
        auto& w = dynamic_cast<EMacros&>(d);
        typeCell(w, 0, 0, "1110");
        typeCell(w, 1, 3, "12");  // short: stored as "0000"
        typeCell(w, 4, 0, "");    // emptied: stored as "0000"
        click(w, "chkEn", 0);
        click(w, "optSelect", 9);
        EXPECT_EQ(w.PageStart, 45);
        EXPECT_EQ(w.lblCount[0]->text(), "46");
        EXPECT_EQ(w.lblCount[4]->text(), "50");
        EXPECT_EQ(w.SSFrame1->title(), "");
        typeCell(w, 4, 15, "2001");
        click(w, "chkEn", 4);
        screenshot(w, "EMacros-page10");
        click(w, "cmdOK");
        EXPECT_FALSE(w.isVisible());
    }));
    EXPECT_TRUE(ui.boxes.empty());
    EXPECT_FALSE(ctx->forms.isLoaded<EMacros>());

    const auto check = [lastWasOn](const model::Config& c, const char* where) {
        EXPECT_TRUE(c.EventMacros[0].Enabled) << where;
        EXPECT_EQ(c.EventMacros[0].Steps[0], "1110") << where;
        EXPECT_EQ(c.EventMacros[1].Steps[3], "0000") << where;
        EXPECT_EQ(c.EventMacros[4].Steps[0], "0000") << where;
        EXPECT_EQ(c.EventMacros[49].Enabled, !lastWasOn) << where;
        EXPECT_EQ(c.EventMacros[49].Steps[15], "2001") << where;
        EXPECT_EQ(c.EventMacros[12].Steps[0], "5301") << where << ": untouched macro";
    };
    check(ctx->config, "model");
    check(savedAndReadBack(), "file");
    check(uploaded(), "upload");
}

// Typed keys pass through Validate: only digits and Backspace reach the cell, and it stops at
// four. Ctrl+V and Shift+Insert paste nothing, and Return leaves the window open.
TEST_F(EMacrosTest, CellsTakeOnlyDigitsAndBackspaceAndFourAtMost) {
    ASSERT_TRUE(fromMenu("mnuMacrosE", [&](QDialog& d) {
        auto& w = dynamic_cast<EMacros&>(d);
        typeCell(w, 0, 0, "1a*2# 3.45");
        EXPECT_EQ(cell(w, 0, 0), "1234");
        StepCell& box = control<StepCell>(w, "LMac1", 0);
        QTest::keyClick(&box, Qt::Key_Backspace);
        EXPECT_EQ(cell(w, 0, 0), "123");
        QApplication::clipboard()->setText("9");
        QTest::keyClick(&box, Qt::Key_V, Qt::ControlModifier);
        QTest::keyClick(&box, Qt::Key_Insert, Qt::ShiftModifier);
        EXPECT_EQ(cell(w, 0, 0), "123") << "nothing is pasted";
        QTest::keyClick(&box, Qt::Key_Return);
        EXPECT_TRUE(w.isVisible()) << "Enter does not press OK";
        EXPECT_EQ(w.Validate('7'), '7');
        EXPECT_EQ(w.Validate('x'), 0);
    }));
}

// The step cells sit in a horizontally scrolled panel. At the slider's maximum, step 16 of row 5
// must lie fully inside the viewport, and picking another page puts the slider back to 0.
TEST_F(EMacrosTest, TheSlidingPanelReachesEveryColumnAndReturnsOnAPageChange) {
    ASSERT_TRUE(fromMenu("mnuMacrosE", [&](QDialog& d) {
        auto& w = dynamic_cast<EMacros&>(d);
        QScrollBar* slider = w.SSScroll1->horizontalScrollBar();
        ASSERT_GT(slider->maximum(), 0) << "the panel is wider than its view";
        slider->setValue(slider->maximum());
        QWidget* view = w.SSScroll1->viewport();
        const QRect last(w.LMac5[15]->mapTo(view, QPoint(0, 0)), w.LMac5[15]->size());
        EXPECT_TRUE(view->rect().contains(last)) << "step 16 is in view at the end";
        screenshot(w, "EMacros-slid");
        click(w, "optSelect", 1);
        EXPECT_EQ(slider->value(), 0);
    }));
}

TEST_F(EMacrosTest, RowsStayPutAndLevelWithTheirNumbersWhateverTheHeading) {
    ASSERT_TRUE(fromMenu("mnuMacrosE", [&](QDialog& d) {
        auto& w = dynamic_cast<EMacros&>(d);
        // The middles of each row's number and first cell, as they stand now.
        const auto rows = [&w] {
            // Vertical middles are mapped into window coordinates, so any shift in the frame's
            // layout would change them.
            const auto middle = [&w](QWidget* c) { return c->mapTo(&w, c->rect().center()).y(); };
            std::vector<std::pair<int, int>> middles;
            for (int r = 0; r < editors::kMacroRows; ++r)
                middles.emplace_back(middle(w.lblCount[r]), middle(w.Grid->LMac[r][0]));
            return middles;
        };
        const auto atLoad = rows();  // under the heading " Event Macros "
        for (const auto& [number, cell] : atLoad)
            EXPECT_EQ(number, cell) << "a row number stands level with its row";
        click(w, "optSelect", 9);
        ASSERT_EQ(w.SSFrame1->title(), "");
        EXPECT_EQ(rows(), atLoad) << "an empty heading moves nothing";
        click(w, "lblCount", 2);
        EXPECT_EQ(rows(), atLoad) << "nor does a title";
        screenshot(w, "EMacros-title");
    }));
}

// Macro 7 holds a two-digit step that came from the model rather than being typed. OK commits
// macro 1's edits, then stops with a critical box naming row 7 cell 3 and keeps the window open.
// After the cell is corrected, OK goes through and macro 7's fourth step stays "3300".
TEST_F(EMacrosTest, ACellErrorCommitsUpToTheCellAndKeepsTheWindowOpen) {
    ctx->config.EventMacros[6].Steps[2] = "12";  // macro 7, on a page not yet saved
    ctx->config.EventMacros[6].Steps[3] = "3300";
    ctx->config.EventMacros[6].Enabled = false;
    ASSERT_TRUE(fromMenu("mnuMacrosE", [&](QDialog& d) {
        auto& w = dynamic_cast<EMacros&>(d);
        typeCell(w, 0, 0, "1111");
        click(w, "chkEn", 0);
        click(w, "cmdOK");
        ASSERT_EQ(ui.boxes.size(), 1u);
        EXPECT_EQ(ui.boxes[0].text, "Error, Macro at Row 7 Cell 3 Needs Your Attention");
        EXPECT_EQ(ui.boxes[0].title, "Macro Cell Error Detected");
        EXPECT_EQ(ui.boxes[0].icon, MsgIcon::Critical);
        EXPECT_TRUE(w.isVisible());
        EXPECT_EQ(ctx->config.EventMacros[0].Steps[0], "1111") << "committed before the stop";
        EXPECT_TRUE(ctx->config.EventMacros[0].Enabled);
        screenshot(w, "EMacros-cellError");

        // The page with the bad cell shows it; correcting it lets OK through.
        click(w, "optSelect", 1);
        EXPECT_EQ(cell(w, 1, 2), "12");
        typeCell(w, 1, 2, "3800");
        click(w, "cmdOK");
        EXPECT_FALSE(w.isVisible());
    }));
    EXPECT_EQ(ui.boxes.size(), 1u);
    EXPECT_EQ(ctx->config.EventMacros[6].Steps[2], "3800");
    EXPECT_EQ(ctx->config.EventMacros[6].Steps[3], "3300");
}

// A page change has already copied page 1 into the working copy, yet reject() leaves the whole
// config equal to the copy taken before opening.
TEST_F(EMacrosTest, ClosingWithoutOKLeavesTheModelAsItWas) {
    const model::Config before = ctx->config;
    ASSERT_TRUE(fromMenu("mnuMacrosE", [&](QDialog& d) {
        auto& w = dynamic_cast<EMacros&>(d);
        typeCell(w, 0, 0, "1110");
        click(w, "chkEn", 1);
        click(w, "optSelect", 3);  // saves page 1 into the working copy
        typeCell(w, 2, 2, "2000");
        w.reject();  // the close box
    }));
    EXPECT_EQ(ctx->config, before);
    EXPECT_FALSE(ctx->forms.isLoaded<EMacros>());

    ASSERT_TRUE(fromMenu("mnuMacrosE", [&](QDialog& d) {
        auto& w = dynamic_cast<EMacros&>(d);
        EXPECT_EQ(cell(w, 0, 0), "0000") << "the next opening starts from the model";
        EXPECT_FALSE(w.chkEn[1]->isChecked());
    }));
}

// On the page for macros 31 to 35, a click on row 5 titles the frame from macro 35. On page 1 the
// double click on row 3 reviews the cells just typed, and the short "12" shows as Empty. The cells
// themselves keep "12".
TEST_F(EMacrosTest, RowNumbersShowTheTitleAndADoubleClickReviewsWhatWasJustTyped) {
    ASSERT_TRUE(fromMenu("mnuMacrosE", [&](QDialog& d) {
        auto& w = dynamic_cast<EMacros&>(d);
        click(w, "optSelect", 6);  // macros 31 to 35
        click(w, "lblCount", 4);
        EXPECT_EQ(w.SSFrame1->title(), " Event Macro 35  Scheduled Event Macro 35 ");

        click(w, "optSelect", 0);
        typeCell(w, 2, 0, "3300");
        typeCell(w, 2, 1, "12");
        answerNextModal([&](QDialog& r) {
            auto& review = dynamic_cast<editors::MacReview&>(r);
            EXPECT_EQ(review.windowTitle(), "  DAD-370 Macro Commands Review");
            EXPECT_EQ(review.lblHeading->text(), "Event Macro 3  Port #2 COR/CTCSS ACTIVE");
            EXPECT_TRUE(review.lblCode->isHidden());
            EXPECT_TRUE(review.lblCodeText->isHidden());
            EXPECT_EQ(review.lblDis[0]->text(), " Play CW ID Message");
            EXPECT_EQ(review.lblDis[1]->text(), " Empty") << "the short cell was stored as 0000";
            EXPECT_EQ(review.lblCount[15]->text(), "16");
            screenshot(review, "MacReview-event");
            click(review, "cmdOK");
            EXPECT_FALSE(review.isVisible());
        });
        // The platform delivers a click ahead of every double click.
        click(w, "lblCount", 2);
        EXPECT_EQ(w.SSFrame1->title(), " Event Macro 3  Port #2 COR/CTCSS ACTIVE ");
        doubleClick(w, "lblCount", 2);
        EXPECT_EQ(cell(w, 2, 1), "12") << "the review leaves the cells as they were";
    }));
    EXPECT_EQ(ui.modalShown, (std::vector<std::string>{"editors::EMacros", "editors::MacReview"}));
    EXPECT_TRUE(ctx->forms.isLoaded<editors::MacReview>()) << "hidden, not unloaded";
}

// Help shows help text 70 with its line ends converted to "\n" and fills the command list. The
// second opening, after a close through the frame, still holds the same number of entries, and an
// entry can be picked from it.
TEST_F(EMacrosTest, HelpShowsTheEventHelpAndTheCommandListForTheWholeRun) {
    ASSERT_TRUE(fromMenu("mnuMacrosE", [&](QDialog& d) {
        auto& w = dynamic_cast<EMacros&>(d);
        answerNextModal([&](QDialog& h) {
            auto& help = dynamic_cast<editors::MacHelp&>(h);
            EXPECT_EQ(help.windowTitle(), " Event Macro Help ");
            EXPECT_EQ(help.Tag, "Event");
            EXPECT_EQ(help.Text1->toPlainText(),
                      QString::fromStdString(context::GetHelpText(70)).replace("\r\n", "\n"));
            EXPECT_EQ(help.Combo1->count(), vocabulary::kCommandHelpLineCount);
            EXPECT_EQ(help.Combo1->itemText(0), " 1110 = Port #1 Transmitter OFF");
            EXPECT_EQ(help.Combo1->currentText(),
                      "Macro Pointer Listing.  Click for display  ---->");
            screenshot(help, "MacHelp-event");
            help.reject();  // closed through its frame
        });
        click(w, "cmdHelp");
        answerNextModal([&](QDialog& h) {
            auto& help = dynamic_cast<editors::MacHelp&>(h);
            EXPECT_EQ(help.Combo1->count(), vocabulary::kCommandHelpLineCount)
                << "the list survives a close through the frame";
            help.Combo1->setCurrentIndex(1);
            EXPECT_EQ(help.Combo1->currentText(), " 1111 = Port #1 Transmitter ON");
            click(help, "cmdOK");
        });
        click(w, "cmdHelp");
    }));
    EXPECT_TRUE(ctx->forms.isLoaded<editors::MacHelp>());
}

// Help must not reload the page: the cell typed for macro 17 and the enable box of macro 19 on
// page 4 survive it and reach the model through OK.
TEST_F(EMacrosTest, HelpKeepsWhatWasTypedAndTicked) {
    const bool wasEnabled = ctx->config.EventMacros[18].Enabled;
    ASSERT_TRUE(fromMenu("mnuMacrosE", [&](QDialog& d) {
        auto& w = dynamic_cast<EMacros&>(d);
        click(w, "optSelect", 3);
        typeCell(w, 1, 7, "4105");
        click(w, "chkEn", 3);
        answerNextModal([&](QDialog& help) { help.close(); });
        click(w, "cmdHelp");
        EXPECT_EQ(cell(w, 1, 7), "4105");
        EXPECT_NE(w.chkEn[3]->isChecked(), wasEnabled);
        click(w, "cmdOK");
    }));
    EXPECT_EQ(ctx->config.EventMacros[16].Steps[7], "4105");
    EXPECT_NE(ctx->config.EventMacros[18].Enabled, wasEnabled);
}

// Calls MacHelp directly: once the "User" tag has filled the text, a tag it does not handle leaves
// that text in place.
TEST_F(EMacrosTest, HelpWithAnotherTagKeepsItsText) {
    auto& help = ctx->forms.get<editors::MacHelp>();
    help.Tag = "User";
    help.Form_Activate();
    const QString userHelp = help.Text1->toPlainText();
    help.Tag = "Other";
    help.Form_Activate();
    EXPECT_EQ(help.Text1->toPlainText(), userHelp);
    EXPECT_FALSE(userHelp.isEmpty());
}

}  // namespace
