/*
 * Exercises the courtesy tone window and its ToneSet picker. The window shows eight tones on tabs,
 * and each record of eight codes appears as frequency, duration and gap labels looked up through
 * tables. Clicking a label opens the picker modally, and its choice goes into
 * ctx->config.CourtesyTones at once. The comma-joined CourtesyToneLines entry is rebuilt when the
 * window closes, by OK or by its frame. The tests then compare the model, the saved file and the
 * decoded upload image.
 */
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTest>

#include "context/HelpText.h"
#include "editors/Tone.h"
#include "editors/ToneSet.h"
#include "platform/qt/HelpBox.h"
#include "platform/qt/WindowKit.h"
#include "support/editor/EditorFixture.h"
#include "transfer/MemoryImage.h"

namespace {

using editors::Tone;
using editors::ToneSet;

class ToneTest : public testing_support::EditorTest {
protected:
    // The eight labels of one tone's page, in record order.
    static QStringList page(Tone& w, int i) {
        // The names follow the record's field order Tone1, Len1, Delay1, Tone2, Len2, Delay2,
        // Tone3, Len3. For example, codes {"32","09","01",…} read as 1244, 450, 50.
        QStringList texts;
        for (const char* name : {"lblTone1", "lblT1Dly", "lblDly1", "lblTone2", "lblT2Dly",
                                 "lblDly2", "lblTone3", "lblT3Dly"})
            texts << control<QLabel>(w, name, i).text();
        return texts;
    }
    static void pick(QComboBox& box, const QString& text) {
        // Matching is exact, so a missing entry fails the current test instead of picking a
        // neighbour.
        const int index = box.findText(text, Qt::MatchExactly);
        ASSERT_GE(index, 0) << text.toStdString();
        box.setCurrentIndex(index);
    }
    // Clears the editable text and types it key by key. The text may then lie outside the list,
    // and the item count stays the same.
    static void type(QComboBox& box, const QString& text) {
        box.lineEdit()->selectAll();
        QTest::keyClick(box.lineEdit(), Qt::Key_Delete);
        QTest::keyClicks(box.lineEdit(), text);
    }
    // Opens the tone window on tab `tab` (0-based) and runs script there.
    void onTab(int tab, const std::function<void(Tone&)>& script) {
        ASSERT_TRUE(fromMenu("mnuTones", [&](QDialog& d) {
            auto& w = dynamic_cast<Tone&>(d);
            // The tab is set before the script runs, so the script's clicks use that tab's index.
            w.SSActiveTabs1->setCurrentIndex(tab);
            script(w);
        }));
    }
};

TEST_F(ToneTest, ShowsEveryToneOnItsTabWithTheHelpText) {
    startWithDefaults();
    // The codes "7" and "10" for the third tone have no table entry.
    ctx->config.CourtesyTones[7] = {"32", "09", "01", "00", "00", "00", "7", "10"};
    ASSERT_TRUE(fromTool("ID_Tones", [&](QDialog& d) {
        auto& w = dynamic_cast<Tone&>(d);
        EXPECT_EQ(w.windowTitle(), " DAD-370 Courtesy Tones");
        ASSERT_EQ(w.SSActiveTabs1->count(), 8);
        EXPECT_EQ(w.SSActiveTabs1->tabText(0), "CT#1");
        EXPECT_EQ(w.SSActiveTabs1->tabText(7), "CT#8");
        // The default record 09,03,00,16,03,00,21,03 shows 09 as 330, 03 as 150, 16 as 493 and 21
        // as 660.
        EXPECT_EQ(page(w, 0), QStringList({"330", "150", "0", "493", "150", "0", "660", "150"}));
        EXPECT_EQ(page(w, 1), QStringList({"660", "150", "0", "493", "150", "0", "330", "150"}));
        // Codes without a table entry show as empty labels.
        EXPECT_EQ(page(w, 7), QStringList({"1244", "450", "50", "0", "0", "0", "", ""}));
        EXPECT_EQ(w.Text1->toPlainText(), platform::HelpBoxText(context::GetHelpText(60)));
        screenshot(w, "Tone-CT1");
        w.SSActiveTabs1->setCurrentIndex(7);
        screenshot(w, "Tone-CT8");
        click(w, "cmdOK");
    }));
    // A code the tables lack stays as it was read.
    EXPECT_EQ(ctx->config.CourtesyTones[7].Tone3, "7");
    // The line joins the eight codes with commas exactly as they were read.
    EXPECT_EQ(ctx->config.CourtesyToneLines[7], "32,09,01,00,00,00,7,10");
    EXPECT_FALSE(ctx->forms.isLoaded<Tone>());
    EXPECT_TRUE(ctx->forms.isLoaded<ToneSet>()) << "the picker stays for the run";
}

TEST_F(ToneTest, PickingAToneStoresItsCodesAtOnceAndOKRebuildsTheLine) {
    startWithDefaults();
    // Codes 14 and 02 appear as 440 and 100, and the picker opens on those same values.
    ctx->config.CourtesyTones[2] = {"14", "02", "00", "00", "00", "00", "00", "00"};
    onTab(2, [&](Tone& w) {
        EXPECT_EQ(w.lblTone1[2]->text(), "440");
        EXPECT_EQ(w.lblT1Dly[2]->text(), "100");
        answerNextModal([&](QDialog& d) {
            auto& p = dynamic_cast<ToneSet&>(d);
            EXPECT_EQ(p.windowTitle(), " Courtesy Tone Programming");
            EXPECT_EQ(p.cmbToneFreq->currentText(), "440");
            EXPECT_EQ(p.cmbToneDly->currentText(), "100");
            EXPECT_TRUE(p.frameTone->isEnabled());
            // The picker offers 33 frequencies and 10 durations.
            EXPECT_EQ(p.cmbToneFreq->count(), 33);
            EXPECT_EQ(p.cmbToneDly->count(), 10);
            pick(*p.cmbToneFreq, "523");
            pick(*p.cmbToneDly, "150");
            screenshot(p, "ToneSet-tone");
            click(p, "cmdOK");
        });
        click(w, "lblTone1", 2);
        EXPECT_EQ(w.lblTone1[2]->text(), "523");
        EXPECT_EQ(w.lblT1Dly[2]->text(), "150");
        // The pick 523/150 is stored at once as codes 17 and 03.
        EXPECT_EQ(ctx->config.CourtesyTones[2].Tone1, "17");
        EXPECT_EQ(ctx->config.CourtesyTones[2].Len1, "03");
        // Writing the record directly did not touch the line, which still holds the default until
        // OK rebuilds it.
        EXPECT_EQ(ctx->config.CourtesyToneLines[2], "00,00,00,00,00,00,00,00")
            << "the line follows at OK";
        click(w, "cmdOK");
    });
    const std::string line = "17,03,00,00,00,00,00,00";
    EXPECT_EQ(ctx->config.CourtesyToneLines[2], line);
    const model::Config saved = savedAndReadBack();
    EXPECT_EQ(saved.CourtesyToneLines[2], line);
    EXPECT_EQ(saved.CourtesyTones[2], ctx->config.CourtesyTones[2]);
    model::Config decoded;
    // The image is decoded into a fresh configuration, so tone 0 must come back as it was
    // uploaded.
    transfer::DecodeMemoryImage(uploadImage(), decoded);
    EXPECT_EQ(decoded.CourtesyToneLines[2], line);
    EXPECT_EQ(decoded.CourtesyToneLines[0], ctx->config.CourtesyToneLines[0]);
}

TEST_F(ToneTest, EachClickablePlaceSetsItsOwnFields) {
    startWithDefaults();
    struct Case {
        const char* label;
        const char* freq;  // nullptr for a gap: the frequency frame is shut
        const char* time;
        model::CourtesyTone after;
    };
    // Each label writes only its own fields. A tone label sets a frequency code and its length,
    // and a gap label sets one delay; for example, 250 ms on lblDly1 gives "05".
    const Case cases[] = {
        {"lblTone1", "0", "450", {"00", "09", "00", "00", "00", "00", "00", "00"}},
        {"lblDly1", nullptr, "250", {"00", "00", "05", "00", "00", "00", "00", "00"}},
        {"lblTone2", "1244", "50", {"00", "00", "00", "32", "01", "00", "00", "00"}},
        {"lblDly2", nullptr, "400", {"00", "00", "00", "00", "00", "08", "00", "00"}},
        {"lblTone3", "207", "0", {"00", "00", "00", "00", "00", "00", "01", "00"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        // Tab 4 is reset each round, and a copy of tone 3 shows that its neighbour stays
        // untouched.
        ctx->config.CourtesyTones[4] = {"00", "00", "00", "00", "00", "00", "00", "00"};
        const model::CourtesyTone other = ctx->config.CourtesyTones[3];
        onTab(4, [&](Tone& w) {
            answerNextModal([&](QDialog& d) {
                auto& p = dynamic_cast<ToneSet&>(d);
                // The frequency frame is enabled only for the tone labels.
                EXPECT_EQ(p.frameTone->isEnabled(), c.freq != nullptr);
                // An all-zero record opens the duration list on "0".
                EXPECT_EQ(p.cmbToneDly->currentText(), "0");
                if (c.freq) {
                    pick(*p.cmbToneFreq, c.freq);
                } else {
                    EXPECT_EQ(p.cmbToneFreq->currentText(), "") << "a gap has no frequency";
                    screenshot(p, "ToneSet-gap");
                }
                pick(*p.cmbToneDly, c.time);
                click(p, "cmdOK");
            });
            click(w, c.label, 4);
            click(w, "cmdOK");
        });
        EXPECT_EQ(ctx->config.CourtesyTones[4], c.after);
        EXPECT_EQ(ctx->config.CourtesyTones[3], other);
    }
}

TEST_F(ToneTest, TypedTextOutsideTheTablesEmptiesTheFieldAndOKStoresZeros) {
    startWithDefaults();
    onTab(0, [&](Tone& w) {
        answerNextModal([&](QDialog& d) {
            auto& p = dynamic_cast<ToneSet&>(d);
            // The value 441 is not in the frequency table, so the field and the label go empty
            // while the duration 150 is still taken.
            type(*p.cmbToneFreq, "441");
            type(*p.cmbToneDly, "150");
            click(p, "cmdOK");
        });
        click(w, "lblTone2", 0);
        EXPECT_EQ(w.lblTone2[0]->text(), "");
        EXPECT_EQ(w.lblT2Dly[0]->text(), "150");
        EXPECT_EQ(ctx->config.CourtesyTones[0].Tone2, "");
        answerNextModal([&](QDialog& d) {
            auto& p = dynamic_cast<ToneSet&>(d);
            // The value 587 is a frequency, not a duration, so the delay lookup fails and Delay1
            // goes empty.
            type(*p.cmbToneDly, "587");  // typed text is read as it stands
            EXPECT_EQ(p.cmbToneDly->count(), 10) << "typing adds no item";
            click(p, "cmdOK");
        });
        click(w, "lblDly1", 0);
        EXPECT_EQ(ctx->config.CourtesyTones[0].Delay1, "");
        click(w, "cmdOK");
    });
    // At OK the empty fields are written as "00", so Tone2 and Delay1 both show 00 in the rebuilt
    // line.
    EXPECT_EQ(ctx->config.CourtesyToneLines[0], "09,03,00,00,03,00,21,03");
}

TEST_F(ToneTest, ClearResetsOnlyTheSelectedTone) {
    startWithDefaults();
    onTab(1, [&](Tone& w) {
        // Clear resets only the current tab, and every code reads as "0" there.
        click(w, "cmdClear");
        EXPECT_EQ(page(w, 1), QStringList(8, "0"));
        EXPECT_EQ(page(w, 0), QStringList({"330", "150", "0", "493", "150", "0", "660", "150"}));
        click(w, "cmdOK");
    });
    EXPECT_EQ(ctx->config.CourtesyTones[1],
              (model::CourtesyTone{"00", "00", "00", "00", "00", "00", "00", "00"}));
    EXPECT_EQ(ctx->config.CourtesyToneLines[1], "00,00,00,00,00,00,00,00");
    // Tone 0 keeps its default line.
    EXPECT_EQ(ctx->config.CourtesyToneLines[0], "09,03,00,16,03,00,21,03");
}

TEST_F(ToneTest, ClosingEitherWindowThroughItsFrameKeepsPicksAndLinesInStep) {
    startWithDefaults();
    onTab(0, [&](Tone& w) {
        // The picker's frame close acts as its OK: the texts are read back.
        answerNextModal([&](QDialog& d) {
            auto& p = dynamic_cast<ToneSet&>(d);
            pick(*p.cmbToneFreq, "587");
            p.close();
        });
        click(w, "lblTone3", 0);
        // The pick 587 becomes 19, and the duration left at 150 stays 03.
        EXPECT_EQ(ctx->config.CourtesyTones[0].Tone3, "19");
        EXPECT_EQ(ctx->config.CourtesyTones[0].Len3, "03");
        // Esc on the picker, left open by its script, is its OK too.
        answerNextModal([&](QDialog& d) {
            auto& p = dynamic_cast<ToneSet&>(d);
            pick(*p.cmbToneDly, "300");
            QTest::keyClick(&p, Qt::Key_Escape);
        });
        click(w, "lblDly2", 0);
        EXPECT_EQ(ctx->config.CourtesyTones[0].Delay2, "06");
        // Closing the window through its frame still rebuilds the line: Delay2 06 and Tone3 19
        // join the defaults.
        w.close();
    });
    EXPECT_FALSE(ctx->forms.isLoaded<Tone>());
    EXPECT_EQ(ctx->config.CourtesyToneLines[0], "09,03,00,16,03,06,19,03");
    // Each code takes one byte, so tone 0's Tone3 sits at offset 6 and holds 19.
    EXPECT_EQ(uploadImage()[transfer::layout::kCourtesyTones + 6], 19);

    // The next opening refills the picker's lists once, without duplicates.
    onTab(0, [&](Tone& w) {
        answerNextModal([&](QDialog& d) {
            auto& p = dynamic_cast<ToneSet&>(d);
            // Still 33 items after the second opening, so refilling adds no duplicates.
            EXPECT_EQ(p.cmbToneFreq->count(), 33);
            // The list opens on 330, the value of tone 0's Tone1 code 09.
            EXPECT_EQ(p.cmbToneFreq->currentText(), "330");
            click(p, "cmdOK");
        });
        click(w, "lblTone1", 0);
        click(w, "cmdOK");
    });
    // An OK that changes nothing leaves the line as it was.
    EXPECT_EQ(ctx->config.CourtesyToneLines[0], "09,03,00,16,03,06,19,03");
}

}  // namespace
