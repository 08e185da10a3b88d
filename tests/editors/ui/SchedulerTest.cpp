/*
 * Tests the scheduler editor, which shows the schedule entries five rows to a page, entry 30
 * onward, and on OK rewrites ScheduleLines. The fixture fills every ScheduleLines entry with a
 * distinct well-formed line and keeps a copy in before, so each test can see exactly which entries
 * the editor wrote. The lines read as enable, month, day of month, day of week, hour and minute,
 * with FF standing for Skip or "**". Edits go to a working copy, ctx->copies, which persists
 * across page changes until OK writes it out. Closing through the frame writes nothing.
 */
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTest>

#include "context/HelpText.h"
#include "editors/Scheduler.h"
#include "platform/qt/HelpBox.h"
#include "support/editor/EditorFixture.h"
#include "transfer/MemoryImage.h"

namespace {

using editors::Scheduler;

class SchedulerTest : public testing_support::EditorTest {
protected:
    SchedulerTest() {
        startWithDefaults();
        // Well-formed lines of every kind, each different, for the entries not edited.
        for (int k = 0; k < model::kScheduleEntries; ++k) {
            // Pads k to two digits and varies the fields with k % 2, k % 3 and k % 4. For k = 2
            // this gives "0,FF,02,02,FF,02".
            const std::string n = (k < 10 ? "0" : "") + std::to_string(k);
            ctx->config.ScheduleLines[k] =
                (k % 2 ? "1," : "0,") + std::string(k % 3 ? "FF" : "07") + "," + n + ",0" +
                std::to_string(k % 10) + "," + (k % 4 ? "FF" : "12") + "," + n;
        }
        // Entry 30 has hour FF, so its time box shows "**20".
        ctx->config.ScheduleLines[0] = "1,FF,15,03,FF,20";
        // Taken after every line is set, so tests that change an entry update before to match.
        before = ctx->config.ScheduleLines;
    }
    void openScheduler(const std::function<void(Scheduler&)>& script) {
        ASSERT_TRUE(
            fromMenu("mnuScheduler", [&](QDialog& d) { script(dynamic_cast<Scheduler&>(d)); }));
    }
    // Renders one row as count, on or off, time, day of week, month and day of month, for example
    // "30 on **20 Tuesday Skip Skip".
    static QString row(Scheduler& w, int r) {
        return QString("%1 %2 %3 %4 %5 %6")
            .arg(w.lblCount[r]->text(), w.chkEn[r]->isChecked() ? "on" : "off",
                 w.txtTime[r]->text(), w.cmbDOW[r]->currentText(), w.cmbMonth[r]->currentText(),
                 w.cmbDOM[r]->currentText());
    }
    std::array<std::string, model::kScheduleEntries> before;
};

TEST_F(SchedulerTest, ShowsTheFirstPageAndOKRewritesOnlyItsEntries) {
    ctx->config.ScheduleLines[1] = "0,12,31,09,23,59";
    before[1] = ctx->config.ScheduleLines[1];
    openScheduler([&](Scheduler& w) {
        EXPECT_EQ(w.windowTitle(), " DAD-370 Scheduler Programming");
        EXPECT_TRUE(w.optSel[0]->isChecked());
        EXPECT_EQ(control<QLabel>(w, "Label2").text(),
                  "Fires Event Macro Number at the specified time");
        QStringList headings;
        for (int h = 0; h < 4; ++h)
            headings << control<QLabel>(w, "Label1", h).text();
        EXPECT_EQ(headings, (QStringList{"Time", "Day Of Week", "Month", "Enable"}));
        EXPECT_EQ(w.findChildren<QFrame*>(QRegularExpression("^Line[1-6]$")).size(), 6);
        EXPECT_EQ(row(w, 0), "30 on **20 Tuesday Skip Skip");
        EXPECT_EQ(row(w, 1), "31 off 2359 Weekends December 31");
        EXPECT_FALSE(w.txtTime[1]->isEnabled());
        EXPECT_FALSE(w.cmbDOM[1]->isEnabled());
        EXPECT_TRUE(w.cmbDOW[0]->isEnabled());
        // Ten day-of-week choices, twelve months plus Skip, and 31 days plus Skip.
        EXPECT_EQ(w.cmbDOW[0]->count(), 10);
        EXPECT_EQ(w.cmbMonth[0]->count(), 13);
        EXPECT_EQ(w.cmbDOM[0]->count(), 32);
        EXPECT_EQ(w.Text1->toPlainText(), platform::HelpBoxText(context::GetHelpText(80)));
        screenshot(w, "Scheduler-30");
        click(w, "cmdOK");
    });
    EXPECT_FALSE(ctx->forms.isLoaded<Scheduler>());
    auto expected = before;
    // Month FF is read as Skip but written back as 00 with day 00; the hour FF and the other
    // fields are kept.
    expected[0] = "1,00,00,03,FF,20";
    expected[2] = "0,00,00,02,FF,02";  // month FF: its day is Skip
    expected[4] = "0,00,00,04,12,04";  // entry 33 is well formed: written as read
    EXPECT_EQ(ctx->config.ScheduleLines, expected);
    // Only the five entries of the page shown are rewritten; entries 35 onward keep their lines.
    for (int k = 5; k < model::kScheduleEntries; ++k)
        EXPECT_EQ(ctx->config.ScheduleLines[k], before[k]) << "entry " << 30 + k;
}

TEST_F(SchedulerTest, TimeBoxesStoreFourCharactersAsTypedAndElseMidnight) {
    openScheduler([&](Scheduler& w) {
        typeInto(w, "txtTime", "**45", 0);
        typeInto(w, "txtTime", "730", 1);
        typeInto(w, "txtTime", "", 2);
        typeInto(w, "txtTime", "2575", 3);
        EXPECT_EQ(w.txtTime[0]->text(), "**45");
        EXPECT_EQ(w.txtTime[3]->text(), "2575");
        click(w, "chkEn", 2);  // enables row 32 (redrawn from the stored time)
        typeInto(w, "txtTime", "", 2);
        click(w, "cmdOK");
    });
    const auto& lines = ctx->config.ScheduleLines;
    // "**45" stores hour FF, minute 45. The three-character "730" and both empty boxes store
    // 00,00. "2575" is stored as typed, with no range check.
    EXPECT_EQ(lines[0], "1,00,00,03,FF,45");
    EXPECT_EQ(lines[1], "1,00,00,01,00,00");
    EXPECT_EQ(lines[2], "1,00,00,02,00,00");
    EXPECT_EQ(lines[3], "1,07,03,03,25,75");
}

TEST_F(SchedulerTest, TheTimeBoxKeyFilter) {
    openScheduler([&](Scheduler& w) {
        QLineEdit& box = *w.txtTime[0];
        struct Step {
            const char* start;  // replaces the text, caret at the end
            QString keys;
            const char* after;
        };
        // Letters and the colon are dropped, "*" is accepted only in the first two places, and
        // input stops at four characters. setText bypasses the filter, so "***" stays.
        const Step steps[] = {
            {"", "a1 b2:c", "12"}, {"1", "*", "1*"}, {"12", "*", "12"},  {"123", "*", "123"},
            {"1234", "5", "1234"}, {"", "**", "**"}, {"***", "", "***"},
        };
        for (const auto& s : steps) {
            SCOPED_TRACE(std::string(s.start) + " + " + s.keys.toStdString());
            box.setText(s.start);
            box.setFocus();
            box.end(false);
            QTest::keyClicks(&box, s.keys);
            EXPECT_EQ(box.text(), s.after);
        }
        // With all four characters selected, "*" replaces them.
        box.setText("1234");
        box.selectAll();
        QTest::keyClick(&box, Qt::Key_Asterisk, Qt::NoModifier);
        EXPECT_EQ(box.text(), "*");
        // Backspace and Delete edit; Enter and Esc are the dialog's.
        box.setText("1234");
        box.end(false);
        QTest::keyClick(&box, Qt::Key_Backspace);
        EXPECT_EQ(box.text(), "123");
        box.home(false);
        QTest::keyClick(&box, Qt::Key_Delete);
        EXPECT_EQ(box.text(), "23");
        // Paste is refused: only the filter's keys reach the box.
        box.setText("");
        QTest::keyClick(&box, Qt::Key_V, Qt::ControlModifier);
        QTest::keyClick(&box, Qt::Key_Insert, Qt::ShiftModifier);
        EXPECT_EQ(box.text(), "");
        EXPECT_EQ(box.contextMenuPolicy(), Qt::NoContextMenu);
        click(w, "cmdOK");
    });
}

TEST_F(SchedulerTest, TheEnableBoxStoresAtOnceAndRedrawsItsRowFromTheWorkingCopy) {
    // With the enable field empty, the entry shows as on, and OK writes it as an enabled line with
    // every other field 00.
    ctx->config.ScheduleLines[4] = ",05,05,05,05,05";  // no enable flag: shown on
    openScheduler([&](Scheduler& w) {
        typeInto(w, "txtTime", "1111", 0);
        click(w, "chkEn", 0);  // off: the typed time goes, the stored one comes back
        EXPECT_EQ(row(w, 0), "30 off **20 Tuesday Skip Skip");
        EXPECT_FALSE(w.txtTime[0]->isEnabled());
        EXPECT_FALSE(w.cmbMonth[0]->isEnabled());
        // The working copy takes the flag at the click, before OK.
        EXPECT_EQ(ctx->copies.ScheduleEntries[0].Enabled, "0");
        click(w, "chkEn", 0);
        EXPECT_TRUE(w.txtTime[0]->isEnabled());
        EXPECT_TRUE(w.chkEn[4]->isChecked());
        screenshot(w, "Scheduler-enable");
        click(w, "cmdOK");
    });
    // The typed 1111 was dropped when the entry was turned off, so entry 30 keeps its stored time.
    EXPECT_EQ(ctx->config.ScheduleLines[0], "1,00,00,03,FF,20");
    EXPECT_EQ(ctx->config.ScheduleLines[4], "1,00,00,00,00,00");
}

TEST_F(SchedulerTest, PageChangesKeepTheEditsOfEveryPageUntilOK) {
    openScheduler([&](Scheduler& w) {
        typeInto(w, "txtTime", "0615", 0);
        w.cmbMonth[0]->setCurrentIndex(3);
        w.cmbDOM[0]->setCurrentIndex(17);
        // Page 3 shows entries 45 to 49, and PageStart holds its first index, 15.
        click(w, "optSel", 3);
        EXPECT_EQ(w.lblCount[0]->text(), "45");
        EXPECT_EQ(w.lblCount[4]->text(), "49");
        EXPECT_EQ(w.PageStart, 15);
        w.cmbDOW[4]->setCurrentIndex(8);
        typeInto(w, "txtTime", "**00", 4);
        screenshot(w, "Scheduler-45");
        click(w, "optSel", 0);
        EXPECT_EQ(row(w, 0), "30 on 0615 Tuesday March 17");
        click(w, "optSel", 3);
        EXPECT_EQ(row(w, 4), "49 on **00 Weekdays Skip Skip");
        click(w, "cmdOK");
    });
    const auto& lines = ctx->config.ScheduleLines;
    // Entry 49 is index 19: day of week 8 is stored as 08, and the "**" hour as FF.
    EXPECT_EQ(lines[19], "1,00,00,08,FF,00");
    EXPECT_EQ(lines[0], "1,03,17,03,06,15") << "hour then minute";

    // The edits must survive both the saved file and the upload image.
    const model::Config saved = savedAndReadBack();
    EXPECT_EQ(saved.ScheduleLines, lines);
    model::Config decoded;
    transfer::DecodeMemoryImage(uploadImage(), decoded);
    EXPECT_EQ(decoded.ScheduleLines[0], "1,03,17,03,06,15");
    EXPECT_EQ(decoded.ScheduleLines[19], "1,00,00,08,FF,00");
}

TEST_F(SchedulerTest, ClosingThroughTheFrameWritesNothingAndTheNextOpeningStartsOnPageOne) {
    openScheduler([&](Scheduler& w) {
        typeInto(w, "txtTime", "1200", 0);
        click(w, "optSel", 2);
        click(w, "chkEn", 1);
        w.reject();
    });
    EXPECT_EQ(ctx->config.ScheduleLines, before);
    EXPECT_FALSE(ctx->forms.isLoaded<Scheduler>());
    // The second opening, from the toolbar, starts on page 1 again, with the stored entries rather
    // than the discarded edits.
    ASSERT_TRUE(fromTool("ID_Scheduler", [&](QDialog& d) {
        auto& w = dynamic_cast<Scheduler&>(d);
        EXPECT_TRUE(w.optSel[0]->isChecked());
        EXPECT_EQ(row(w, 0), "30 on **20 Tuesday Skip Skip");
        click(w, "cmdOK");
    }));
}

}  // namespace
