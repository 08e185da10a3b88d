/*
 * Drives the voice-message window and its word-construction dialog by clicking real widgets, then
 * checks what reaches the configuration model, the saved file and the upload image. Every test
 * starts from the default configuration. editMessage opens the voice window from the Edit menu,
 * selects a page, hands the nested modal dialog to a script and clicks a row. The word dialog
 * ignores its buttons until the fixture's pacer has advanced frmVoice::kArmingMs, so scripts call
 * arm() before clicking. line(n) reads stored message n, counted from 1.
 */
#include <QLabel>
#include <QListView>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <algorithm>

#include "editors/Voice.h"
#include "editors/frmVoice.h"
#include "editors/logic/VoiceMessages.h"
#include "support/editor/EditorFixture.h"
#include "transfer/MemoryImage.h"
#include "vocabulary/VoiceWords.h"

namespace {

using editors::frmVoice;
using editors::SimpleCombo;
using editors::Voice;

// The default message 1 ("275,003,070,746") as the voice window shows it.
const QString kMessage1 = "Dad 3 70 Repeater";

class VoiceTest : public testing_support::EditorTest {
protected:
    // Each test begins from defaults, so message 1 holds "275,003,070,746" unless the test changes
    // it.
    void SetUp() override { startWithDefaults(); }

    // Opens the voice window from the Edit menu, shows page 0..3 and clicks its
    // row 0..4; words drives the word-construction dialog. then runs on the
    // voice window after the dialog has closed, before OK.
    void editMessage(int page, int row, Script words, std::function<void(Voice&)> then = {}) {
        // The page is clicked before the row because a row index 0..4 only names a message within
        // the page that is showing.
        ASSERT_TRUE(fromMenu("mnuVocID", [&](QDialog& d) {
            auto& w = dynamic_cast<Voice&>(d);
            click(w, "optVocSelect", page);
            // This must be registered before the row click, because that click runs the dialog
            // modally and returns only after the script has closed it.
            answerNextModal(words);
            click(w, "lblMess", row);
            if (then)
                then(w);
            // OK closes the voice window, and callers then read ctx->config to see what was
            // stored.
            click(w, "cmdOK");
        }));
    }

    // Waits out the dialog's arming, after which its buttons answer.
    void arm() { pacer.advance(frmVoice::kArmingMs); }

    // A reference dynamic_cast throws std::bad_cast when the dialog is of another type, which
    // fails the test instead of letting it act on the wrong form.
    static frmVoice& dialog(QDialog& d) { return dynamic_cast<frmVoice&>(d); }
    static QString text(frmVoice& d) { return d.Text1->toPlainText(); }

    // Clicks the word in the list, as a user picks it.
    static void pick(SimpleCombo& list, const QString& word) {
        // Looks for exactly one exact display-text hit, starting from row 0. The ASSERT stops this
        // helper when the word is missing from the list or appears twice.
        const QModelIndexList found = list.model()->match(
            list.model()->index(0, 0), Qt::DisplayRole, word, 1, Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1) << word.toStdString();
        // A row that is scrolled out of view has a visual rect outside the viewport, so without
        // scrolling first the click would miss it.
        list.list->scrollTo(found[0]);
        QTest::mouseClick(list.list->viewport(), Qt::LeftButton, {},
                          list.list->visualRect(found[0]).center());
    }

    // Makes the message of row 0..4 on page 1 the one word.
    void buildOneWord(int row, const QString& word) {
        // Clearing first makes the word the whole message, whatever the row held before.
        editMessage(0, row, [&](QDialog& d) {
            frmVoice& f = dialog(d);
            arm();
            click(f, "cmdClear");
            pick(*f.cboVoice, word);
            click(f, "cmdExit");
        });
    }

    // MessageLines is 0-based, so line(7) reads index 6.
    std::string line(int message) const { return ctx->config.MessageLines[message - 1]; }
};

// ---- the word-construction dialog ----

TEST_F(VoiceTest, AnExistingMessageIsLockedUntilClearedAndOkReturnsItUnchanged) {
    // The dialog opens locked on an existing message: all three lists and BackSpace are disabled
    // and focus is on Exit. Exiting with no change returns the same text, and the stored line
    // stays as it was.
    editMessage(0, 0, [&](QDialog& d) {
        frmVoice& f = dialog(d);
        EXPECT_EQ(f.windowTitle(), " Voice Synthesizer Editor Dialog Box");
        EXPECT_EQ(f.Label1[0]->text(), "Word Construction For Message 1");
        EXPECT_EQ(text(f), kMessage1);
        for (SimpleCombo* list : {f.cboVoice, f.cbocall, f.cboSpecial})
            EXPECT_FALSE(list->isEnabled());
        EXPECT_FALSE(f.cmdBackSpace->isEnabled());
        EXPECT_EQ(f.focusWidget(), f.cmdExit);
        EXPECT_TRUE(f.cboVoice->isVisible());
        screenshot(f, "frmVoice-existing-message");
        arm();
        click(f, "cmdExit");
        EXPECT_FALSE(f.isVisible());
    });
    EXPECT_EQ(ctx->voice.VoiceResultText, kMessage1.toStdString());
    EXPECT_EQ(line(1), "275,003,070,746");
}

TEST_F(VoiceTest, ButtonsDoNothingUntilTheDialogHasBeenUpFor500Ms) {
    editMessage(0, 0, [&](QDialog& d) {
        frmVoice& f = dialog(d);
        // One millisecond short of arming, every button is ignored: the dialog stays up and the
        // text is untouched. The final millisecond sets InputReady.
        pacer.advance(frmVoice::kArmingMs - 1);
        for (const char* button : {"cmdClear", "cmdBackSpace", "cmdCancel", "cmdExit"})
            click(f, button);
        EXPECT_TRUE(f.isVisible());
        EXPECT_EQ(text(f), kMessage1);
        pacer.advance(1);
        EXPECT_TRUE(f.InputReady);
        click(f, "cmdClear");
        EXPECT_EQ(text(f), "");
        EXPECT_TRUE(f.cboVoice->isEnabled());
        EXPECT_TRUE(f.cmdBackSpace->isEnabled());
    });
}

// Row 2 of page 0 is message 3. Each pick appends its word after one blank. The expected stored
// line gives Alpha 225, 7 as 007 twice and [Pause_2] 961.
TEST_F(VoiceTest, PicksFromTheThreeListsJoinWithOneBlank) {
    editMessage(0, 2, [&](QDialog& d) {
        frmVoice& f = dialog(d);
        arm();
        click(f, "cmdClear");
        pick(*f.cboVoice, "Alpha");
        EXPECT_EQ(text(f), "Alpha") << "the first word has no blank before it";
        click(f, "optCall");
        EXPECT_TRUE(f.cbocall->isVisible());
        EXPECT_FALSE(f.cboVoice->isVisible());
        pick(*f.cbocall, "7");
        pick(*f.cbocall, "7");
        click(f, "optSpecial");
        pick(*f.cboSpecial, "[Pause_2]");
        EXPECT_EQ(text(f), "Alpha 7 7 [Pause_2]");
        EXPECT_EQ(ctx->voice.VoiceWordCount, 4);
        screenshot(f, "frmVoice-after-picks");
        click(f, "cmdExit");
    });
    EXPECT_EQ(line(3), "225,007,007,961");
    // The form is reused between showings. Its Special list is hidden after closing, but the
    // option button stays checked.
    EXPECT_EQ(ctx->forms.get<frmVoice>().cboSpecial->isVisible(), false);
    EXPECT_TRUE(ctx->forms.get<frmVoice>().optSpecial->isChecked())
        << "the chosen list stays chosen for the next showing";
}

// Fifteen picks fill the message. The sixteenth beeps once and raises a single OK-only box without
// changing the text.
TEST_F(VoiceTest, TheSixteenthPickIsRefusedWithTheLimitMessage) {
    editMessage(0, 0, [&](QDialog& d) {
        frmVoice& f = dialog(d);
        arm();
        click(f, "cmdClear");
        for (int i = 0; i < 15; ++i)
            pick(*f.cboVoice, "Zulu");
        const QString fifteen = text(f);
        EXPECT_EQ(fifteen.count("Zulu"), 15);
        pick(*f.cboVoice, "Alpha");
        EXPECT_EQ(text(f), fifteen);
        EXPECT_EQ(ui.beeps, 1);
        ASSERT_EQ(ui.boxes.size(), 1u);
        EXPECT_EQ(ui.boxes[0].text, "Error, Max entry is 15 words/characters");
        EXPECT_EQ(ui.boxes[0].title, "Entry Error");
        EXPECT_EQ(ui.boxes[0].buttons, platform::MsgButtons::OK);
        EXPECT_EQ(ui.boxes[0].icon, platform::MsgIcon::None);
        screenshot(f, "frmVoice-fifteen-words");
        // BackSpace makes room for one more word.
        click(f, "cmdBackSpace");
        pick(*f.cboVoice, "Alpha");
        EXPECT_TRUE(text(f).endsWith("Zulu Alpha"));
        click(f, "cmdExit");
    });
    // Fourteen Zulu codes remain after BackSpace, followed by Alpha, which makes fifteen entries
    // again.
    EXPECT_EQ(line(1), "954,954,954,954,954,954,954,954,954,954,954,954,954,954,225");
    // Saving and reading back the file must keep the fifteen-entry line unchanged.
    EXPECT_EQ(savedAndReadBack().MessageLines[0], line(1));
}

// BackSpace beeps on an empty message, leaves a lone word in place and drops the last word of
// several. VoiceWordCount follows each case, and only the first case beeps.
TEST_F(VoiceTest, BackSpaceDropsTheLastWordKeepsASingleWordAndBeepsOnNothing) {
    editMessage(0, 0, [&](QDialog& d) {
        frmVoice& f = dialog(d);
        arm();
        click(f, "cmdClear");
        click(f, "cmdBackSpace");
        EXPECT_EQ(ui.beeps, 1) << "nothing to remove";
        pick(*f.cboVoice, "Alpha");
        click(f, "cmdBackSpace");
        EXPECT_EQ(text(f), "Alpha") << "only Clear removes a single word";
        EXPECT_EQ(ctx->voice.VoiceWordCount, 1);
        pick(*f.cboVoice, "Bravo");
        pick(*f.cboVoice, "Charlie");
        click(f, "cmdBackSpace");
        EXPECT_EQ(text(f), "Alpha Bravo");
        EXPECT_EQ(ctx->voice.VoiceWordCount, 2);
        EXPECT_EQ(ui.beeps, 1);
        click(f, "cmdCancel");
    });
}

// Cancel and the frame's close box both hand back the original text and leave message 1 stored as
// it was.
TEST_F(VoiceTest, CancelAndClosingTheFrameReturnTheOriginalAndKeepTheLists) {
    const Script buildThenLeave = [&](QDialog& d) {
        frmVoice& f = dialog(d);
        arm();
        click(f, "cmdClear");
        pick(*f.cboVoice, "Alpha");
    };
    editMessage(0, 0, [&](QDialog& d) {
        buildThenLeave(d);
        click(d, "cmdCancel");
    });
    EXPECT_EQ(ctx->voice.VoiceResultText, kMessage1.toStdString());
    editMessage(0, 0, [&](QDialog& d) {
        buildThenLeave(d);
        d.close();  // the frame's close box
    });
    EXPECT_EQ(ctx->voice.VoiceResultText, kMessage1.toStdString());
    EXPECT_EQ(line(1), "275,003,070,746");

    // The same dialog, with the lists start-up filled, answers every time.
    ASSERT_TRUE(ctx->forms.isLoaded<frmVoice>());
    // The form stays loaded after closing, and its lists keep their start-up contents: every
    // vocabulary word, 36 call entries and 6 specials. The first voice item carries 210 as item
    // data.
    frmVoice& f = ctx->forms.get<frmVoice>();
    EXPECT_EQ(f.cboVoice->count(), vocabulary::kVocabularyWords);
    EXPECT_EQ(f.cbocall->count(), 36);
    EXPECT_EQ(f.cboSpecial->count(), 6);
    EXPECT_EQ(f.cboVoice->itemData(0, context::kItemDataRole).toInt(), 210);
}

// ---- the voice window ----

TEST_F(VoiceTest, PagesShowFiveMessagesAsWordsAndRenumberTheRows) {
    // The longest message there can be: fifteen of the longest word.
    std::string longest = "836";
    // Fills message 5 with fifteen copies of code 836. The row is expected to show "Thunderstorm"
    // fifteen times and still fit its label height.
    for (int i = 1; i < 15; ++i)
        longest += ",836";
    ctx->config.MessageLines[4] = longest;
    ASSERT_TRUE(fromTool("ID_Messages", [&](QDialog& d) {
        auto& w = dynamic_cast<Voice&>(d);
        EXPECT_EQ(w.windowTitle(), " DAD-370 Voice Messages");
        EXPECT_TRUE(w.optVocSelect[0]->isChecked());
        EXPECT_EQ(w.Label1[0]->text(), "1");
        // Row labels carry a trailing blank after the last word.
        EXPECT_EQ(w.lblMess[0]->text(), kMessage1 + " ");
        EXPECT_TRUE(w.Text1->toPlainText().startsWith("The DAD-370 controller supports"));
        QLabel& row5 = *w.lblMess[4];
        EXPECT_EQ(row5.text().count("Thunderstorm"), 15);
        EXPECT_LE(row5.heightForWidth(row5.width()), row5.height()) << "the longest message fits";
        screenshot(w, "Voice-page1");

        // Page index 2 sets MessageOffset to 10, so the rows show messages 11..15 and the number
        // labels change to match.
        click(w, "optVocSelect", 2);
        EXPECT_EQ(w.MessageOffset, 10);
        QStringList numbers, rows;
        for (int i = 0; i < 5; ++i) {
            numbers << w.Label1[i]->text();
            rows << w.lblMess[i]->text();
        }
        EXPECT_EQ(numbers, (QStringList{"11", "12", "13", "14", "15"}));
        EXPECT_EQ(rows[0], QString::fromStdString(editors::MessageText(ctx->config.MessageLines[10],
                                                                       ctx->voiceWords)));
        screenshot(w, "Voice-page3");
    }));
}

// Page 1 starts at offset 5, so its row 1 is message 7. The built line is checked in the model,
// after a file round trip and in the decoded upload image.
TEST_F(VoiceTest, ABuiltMessageReachesTheModelTheFileAndTheUpload) {
    editMessage(
        1, 1,
        [&](QDialog& d) {
            frmVoice& f = dialog(d);
            EXPECT_EQ(f.Label1[0]->text(), "Word Construction For Message 7");
            arm();
            click(f, "cmdClear");
            for (const char* word : {"Alpha", "Bravo", "Charlie"})
                pick(*f.cboVoice, word);
            click(f, "cmdExit");
        },
        [&](Voice& w) {
            EXPECT_EQ(w.lblMess[1]->text(), "Alpha Bravo Charlie");
            screenshot(w, "Voice-page2-after-edit");
        });
    EXPECT_EQ(line(7), "225,257,280");
    EXPECT_EQ(savedAndReadBack().MessageLines[6], "225,257,280");
    model::Config sent;
    transfer::DecodeMemoryImage(uploadImage(), sent);
    EXPECT_EQ(sent.MessageLines[6], "225,257,280");
}

// Two clicks that arrive together: the second reaches the voice window while
// the dialog that the first opened is starting up (its activation lets the
// queued events through). The dialog is modal by then, so it opens once and
// the row shows what is stored, not the answer of an earlier dialog.
TEST_F(VoiceTest, TwoClicksQueuedOnARowShowTheWordDialogOnce) {
    buildOneWord(1, "Alpha");
    ASSERT_EQ(line(2), "225");
    const std::string first = line(1);
    // Pumping events while the pacer advances lets the dialog's start-up deliver the clicks queued
    // below.
    pacer.onPump = [] { QCoreApplication::processEvents(); };
    ASSERT_TRUE(fromMenu("mnuVocID", [&](QDialog& d) {
        auto& w = dynamic_cast<Voice&>(d);
        QWindow* window = w.windowHandle();
        ASSERT_NE(window, nullptr);
        const QPoint row = w.lblMess[0]->mapTo(&w, w.lblMess[0]->rect().center());
        // Posts two clicks at the row's centre, in window coordinates, so both arrive together
        // once events are processed.
        for (int k = 0; k < 2; ++k)
            QTimer::singleShot(0, &w, [=] { QTest::mouseClick(window, Qt::LeftButton, {}, row); });
        answerNextModal([&](QDialog& f) {
            arm();
            click(f, "cmdCancel");
        });
        QTest::qWait(0);
        EXPECT_EQ(w.lblMess[0]->text(), kMessage1);
        // Row 2 still shows the stored "Alpha " with its trailing blank.
        EXPECT_EQ(w.lblMess[1]->text(), "Alpha ");
        click(w, "cmdOK");
    }));
    pacer.onPump = nullptr;
    // frmVoice is shown twice in all: once by buildOneWord and once for the queued pair.
    EXPECT_EQ(std::count(ui.modalShown.begin(), ui.modalShown.end(), "editors::frmVoice"), 2)
        << "once for the first edit, once for the two clicks";
    EXPECT_EQ(line(1), first);
    EXPECT_EQ(line(2), "225");
}

// A click that reaches a row while the word dialog is open (nothing lets one
// through today) changes neither that row nor its stored message with an
// earlier dialog's answer, and the open dialog still answers its own row.
TEST_F(VoiceTest, ARowClickedWhileTheWordDialogIsOpenKeepsItsMessage) {
    // Row 1 now holds "Alpha", which is also the last dialog answer, so a stale answer would be
    // easy to spot on another row.
    buildOneWord(1, "Alpha");  // the last dialog's answer, which no other row holds
    ASSERT_EQ(ctx->voice.VoiceResultText, "Alpha");
    const std::string first = line(1), third = line(3);
    ASSERT_TRUE(fromMenu("mnuVocID", [&](QDialog& d) {
        auto& w = dynamic_cast<Voice&>(d);
        const QString message1 = w.lblMess[0]->text(), message3 = w.lblMess[2]->text();
        answerNextModal([&](QDialog& f) {
            // Calls the row handler directly while the dialog is open, since no real click can
            // reach the row at this point.
            w.lblMess_Click(0);
            EXPECT_EQ(w.lblMess[0]->text(), message1);
            arm();
            click(f, "cmdCancel");
        });
        // This dialog belongs to row 2, and cancelling it must leave that row's text as it was.
        click(w, "lblMess", 2);
        EXPECT_EQ(w.lblMess[2]->text().trimmed(), message3.trimmed());
        click(w, "cmdOK");
    }));
    EXPECT_EQ(line(1), first);
    EXPECT_EQ(line(3), third);
}

TEST_F(VoiceTest, ClearThenOkStoresAnEmptyMessage) {
    // Page 3 starts at offset 15, so row 4 is message 20. Clear followed by Exit stores an empty
    // line.
    editMessage(3, 4, [&](QDialog& d) {
        frmVoice& f = dialog(d);
        arm();
        click(f, "cmdClear");
        click(f, "cmdExit");
    });
    EXPECT_EQ(line(20), "");
    EXPECT_EQ(savedAndReadBack().MessageLines[19], "");
}

TEST_F(VoiceTest, MalformedLinesShowAsStoredAndStayUntilANewTextIsBuilt) {
    struct Row {
        std::string line;
        QString shown;
    };
    // Each malformed stored line is paired with the exact text its row is expected to show.
    const Row rows[] = {
        {"", ""},
        {"21", ""},
        {"000,001,002,003,004,005,006,007,008,009,010,011,012,013,014,015", ""},
        {"210,999,250", "A  B "},
        {"2100,250", "A  "},
    };
    for (int i = 0; i < 5; ++i)
        ctx->config.MessageLines[i] = rows[i].line;
    for (int i = 0; i < 5; ++i) {
        // Opening a row and answering OK unchanged stores nothing.
        editMessage(0, i, [&](QDialog& d) {
            arm();
            click(d, "cmdExit");
        });
        EXPECT_EQ(line(i + 1), rows[i].line) << i;
    }
    ASSERT_TRUE(fromMenu("mnuVocID", [&](QDialog& d) {
        auto& w = dynamic_cast<Voice&>(d);
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(w.lblMess[i]->text(), rows[i].shown) << i;
        screenshot(w, "Voice-malformed-lines");
    }));
    // Building a fresh word replaces malformed message 3 with a well-formed single code.
    buildOneWord(2, "Yes");
    EXPECT_EQ(line(3), "934");
}

}  // namespace
