/*
 * Presses Esc, Return and Enter in each listed editor window and popup to check that a key never
 * discards what the user just did, and that only Esc closes a window, and only where the case says
 * it should. Each Case gives an opener, an edit that returns a Check closure able to re-verify the
 * edit later, and the control to focus. The loop opens the window, makes the edit, focuses the
 * control, presses the key, then checks visibility and runs the Check. The second test checks that
 * Return acts only on the focused button, in the keypad and in the event macro editor.
 */
#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>

#include "MacroEditorTest.h"
#include "shell/frmTip.h"

namespace {

using Check = std::function<void()>;

// Esc and Return in every window of the editor, as a user presses them with the
// focus in a text box, cell, list, tab bar or check box, after an edit.
class KeysTest : public editors_tests::MacroEditorTest {
protected:
    // One row of the table. The Check built by edit holds references to widgets of the open
    // window, so it must run before that window closes.
    struct Case {
        const char* window;
        // Opens the window and runs the script on it.
        std::function<void(Script)> open;
        // What the user did; the check finds it still in the window.
        std::function<Check(QDialog&)> edit;
        // The control that has the focus when the key is pressed.
        QString focus;
        // Element of a control array named by focus; -1 means focus is looked up by its plain name
        // rather than through platform::arrayName.
        int index = -1;
        // Esc is the window's Cancel, or its OK where it holds no edits.
        bool escCloses = false;
        // Whether Return is tried: not where only a button can have the focus.
        bool tryReturn = true;
    };

    // The ASSERT inside the lambda fails the case when the menu item does not open a window, and
    // the script is then never run.
    std::function<void(Script)> openEditor(const char* menu) {
        return [this, menu](Script script) { ASSERT_TRUE(fromMenu(menu, script)); };
    }
    // Opens the popup that opener's action shows in the editor of menu.
    std::function<void(Script)> openPopup(const char* menu, std::function<void(QDialog&)> opener,
                                          int armMs = 0) {
        // answerNextModal is armed before opener clicks, so the popup that the click shows modally
        // is handed to the script. The pacer is advanced by armMs first, because some popups
        // ignore keys just after opening: the keypad answers nothing in its first 500 ms, hence
        // the 600 passed for it.
        return [this, menu, opener, armMs](Script script) {
            ASSERT_TRUE(fromMenu(menu, [&](QDialog& w) {
                answerNextModal([&](QDialog& popup) {
                    pacer.advance(armMs);
                    script(popup);
                });
                opener(w);
            }));
        };
    }

    // An option button that is already chosen stays chosen when clicked, so for autoExclusive
    // buttons the Check expects checked instead of a flip.
    static Check tick(QDialog& w, const QString& name, int index = -1) {
        auto& box = index < 0 ? control<QAbstractButton>(w, name)
                              : control<QAbstractButton>(w, name, index);
        const bool was = box.isChecked();
        QTest::mouseClick(&box, Qt::LeftButton);
        if (box.autoExclusive())  // an option button is chosen, not toggled
            return [&box] { EXPECT_TRUE(box.isChecked()); };
        return [&box, was] { EXPECT_NE(box.isChecked(), was); };
    }
    static Check pick(QDialog& w, const QString& name, int index = -1) {
        auto& list = index < 0 ? control<QComboBox>(w, name) : control<QComboBox>(w, name, index);
        // Moves to the next entry, wrapping round, so the choice always changes: with 4 entries
        // and index 3 selected, index 0 is chosen.
        const int chosen = (list.currentIndex() + 1) % list.count();
        list.setCurrentIndex(chosen);
        return [&list, chosen] { EXPECT_EQ(list.currentIndex(), chosen); };
    }
    // typeInto takes the base name and index, but the box is then found under its array name, such
    // as the name arrayName builds for LMac2 and 3.
    static Check type(QDialog& w, const QString& name, const QString& text, int index = -1) {
        typeInto(w, name, text, index);
        auto& box = control<QLineEdit>(w, index < 0 ? name : platform::arrayName(name, index));
        return [&box, text] { EXPECT_EQ(box.text(), text); };
    }
    // For windows where the user makes no edit, only the visibility after the key is checked.
    static Check nothing(QDialog&) {
        return [] {};
    }
};

TEST_F(KeysTest, EscAndReturnNeverDropWhatTheUserDid) {
    const std::vector<Case> cases = {
        {"Zones", openEditor("mnuZones"), [](QDialog& w) { return tick(w, "chkZone1", 1); },
         "chkZone1", 1},
        {"Codes", openEditor("mnuCodes"), [](QDialog& w) { return pick(w, "cmbForced"); },
         "cmbForced"},
        {"Timers", openEditor("mnuTimers"), nothing, "SSActiveTabs1"},
        {"CWForm", openEditor("mnuCWID"), [](QDialog& w) { return pick(w, "cmbCWSpeed"); },
         "cmbCWFreq"},
        {"Voice", openEditor("mnuVocID"), [](QDialog& w) { return tick(w, "optVocSelect", 2); },
         "optVocSelect", 2},
        {"Tone", openEditor("mnuTones"),
         [](QDialog& w) {
             auto& tabs = control<QTabWidget>(w, "SSActiveTabs1");
             tabs.setCurrentIndex(2);
             return [&tabs] { EXPECT_EQ(tabs.currentIndex(), 2); };
         },
         "SSActiveTabs1"},
        {"EMacros", openEditor("mnuMacrosE"),
         [](QDialog& w) { return type(w, "LMac2", "1110", 3); }, "LMac2", 3},
        {"UMacros", openEditor("mnuMacrosU"),
         [](QDialog& w) {
             const Check ticked = tick(w, "chkEn", 4);
             const Check typed = type(w, "LMac5", "9746", 15);
             // The comma operator runs both checks, the tick first.
             return [=] { ticked(), typed(); };
         },
         "LMac5", 15},
        {"Scheduler", openEditor("mnuScheduler"),
         [](QDialog& w) {
             // The time box of an entry that is off is disabled, so the entry is turned on before
             // typing.
             if (!control<QCheckBox>(w, "chkEn", 0).isChecked())
                 click(w, "chkEn", 0);
             return type(w, "txtTime", "2", 0);  // half typed
         },
         "txtTime", 0},
        {"keypad",
         openPopup(
             "mnuCodes", [](QDialog& w) { click(w, "lblCode", 0); }, 600),
         [](QDialog& pad) {
             // Esc closes the pad and Return is not tried, so there is nothing left to re-check.
             click(pad, "cmdOne");
             return nothing(pad);
         },
         "lblDisplay", -1, true, false},
        {"tone picker", openPopup("mnuTones", [](QDialog& w) { click(w, "lblTone1", 0); }),
         [](QDialog& w) { return pick(w, "cmbToneFreq"); }, "cmbToneFreq"},
        {"word dialog",
         openPopup(
             "mnuVocID", [](QDialog& w) { click(w, "lblMess", 0); }, 600),
         [](QDialog& w) {
             click(w, "cmdClear");  // a stored message is cleared before words are picked
             return tick(w, "optCall");
         },
         "cbocall", -1, true},
        {"identification message",
         openPopup("mnuMacrosU", [](QDialog& w) { click(w, "cmdID", 1); }),
         [](QDialog& w) { return type(w, "Text1", "Net control"); }, "Text1", -1, true},
        {"macro review", openPopup("mnuMacrosE", [](QDialog& w) { doubleClick(w, "lblCount", 0); }),
         nothing, "lblHeading", -1, true, false},
        {"macro help", openPopup("mnuMacrosE", [](QDialog& w) { click(w, "cmdHelp"); }),
         [](QDialog& w) { return pick(w, "Combo1"); }, "Combo1", -1, true},
        {"About", openEditor("mnuAbout"), nothing, "cmdOK", -1, true, false},
        {"Setup", [this](Script s) { ASSERT_TRUE(fromTool("ID_SetUp", s)); },
         [](QDialog& w) { return tick(w, "chkTips", 1); }, "chkTips", 1},
        {"PrintData", openEditor("mnuPrint"),
         [](QDialog& w) {
             // The chkESel boxes sit on the second tab, which is shown before the click.
             control<QTabWidget>(w, "SSActiveTabs1").setCurrentIndex(1);
             return tick(w, "chkESel", 3);
         },
         "chkESel", 3},
        {"TestSerial", openEditor("mnuTestSerial"), nothing, "QPlainTextEdit"},
        {"UpDnLoad", openEditor("mnuDownload"), nothing, "", -1, false, false},
        {"frmTip",
         [this](Script s) {
             // This window has no menu item, so the script is armed and the form shown modally
             // through the context directly.
             answerNextModal(s);
             ctx->ui.showModal(ctx->forms.get<shell::frmTip>());
         },
         [](QDialog& w) { return tick(w, "chkTip"); }, "chkTip"},
    };
    for (const Case& c : cases) {
        // Return and Enter are both tried, since the keypad and the main keyboard send different
        // keys.
        for (const Qt::Key key : {Qt::Key_Escape, Qt::Key_Return, Qt::Key_Enter}) {
            if (key != Qt::Key_Escape && !c.tryReturn)
                continue;
            SCOPED_TRACE(std::string(c.window) + (key == Qt::Key_Escape ? " Esc" : " Return"));
            // Only Esc may close, and only in cases marked escCloses; in all other combinations
            // the window must stay open and the edit must survive.
            const bool closes = key == Qt::Key_Escape && c.escCloses;
            int opened = 0;
            c.open([&](QDialog& w) {
                ++opened;
                const Check kept = c.edit(w);
                // An empty focus sends the key to the dialog itself. The plain text box has no
                // object name and is found by its type. Otherwise the control is found by name, or
                // by array name when index is set.
                QWidget* target =
                    c.focus.isEmpty()             ? &w
                    : c.focus == "QPlainTextEdit" ? w.findChild<QPlainTextEdit*>()  // no name
                    : c.index < 0                 ? w.findChild<QWidget*>(c.focus)
                                  : w.findChild<QWidget*>(platform::arrayName(c.focus, c.index));
                ASSERT_NE(target, nullptr) << c.focus.toStdString();
                target->setFocus();
                // Labels such as lblDisplay and lblHeading take no focus, and the dialog is not
                // its own focus widget, so the focus check is skipped for them.
                if (target->focusPolicy() != Qt::NoFocus && target != &w) {
                    EXPECT_TRUE(w.focusWidget() == target || target->isAncestorOf(w.focusWidget()))
                        << "the focus is where the user put it";
                }
                QTest::keyClick(target, key);
                EXPECT_EQ(w.isVisible(), !closes);
                if (!closes)
                    kept();
            });
            // Shows that the window opened once and that the script ran in it.
            EXPECT_EQ(opened, 1);
        }
    }
}

}  // namespace

namespace {

TEST_F(KeysTest, ReturnPressesTheButtonThatHasTheFocusAndNoOther) {
    // Kept to prove below that the stored code was really changed by the pad.
    const std::string before = ctx->config.ControlCodes[0];
    ASSERT_TRUE(fromMenu("mnuCodes", [&](QDialog& w) {
        answerNextModal([&](QDialog& pad) {
            // Past the 500 ms in which the pad ignores every key.
            pacer.advance(600);
            click(pad, "cmdOne");
            auto& one = control<QWidget>(pad, "cmdOne");
            one.setFocus();
            // Return on the focused digit key presses that key again, so the display reads 11 and
            // the pad stays open.
            QTest::keyClick(&one, Qt::Key_Return);
            EXPECT_TRUE(pad.isVisible());
            EXPECT_EQ(control<QLabel>(pad, "lblDisplay").text(), "11");
            auto& ok = control<QWidget>(pad, "cmdOK");
            ok.setFocus();
            QTest::keyClick(&ok, Qt::Key_Enter);
            EXPECT_FALSE(pad.isVisible());
        });
        // ShowKeyPad returns the pad's entry once the pad closes, and it lands in the label.
        click(w, "lblCode", 0);
        EXPECT_EQ(control<QLabel>(w, "lblCode", 0).text(), "11");

        // cmnOK is the editor's OK button under its own name; Return on it closes the editor and
        // stores the codes.
        auto& ok = control<QWidget>(w, "cmnOK");
        ok.setFocus();
        QTest::keyClick(&ok, Qt::Key_Return);
        EXPECT_FALSE(w.isVisible());
    }));
    EXPECT_NE(before, "11");
    EXPECT_EQ(ctx->config.ControlCodes[0], "11");

    ASSERT_TRUE(fromMenu("mnuMacrosE", [&](QDialog& w) {
        typeCell(w, 0, 0, "1110");
        auto& help = control<QWidget>(w, "cmdHelp");
        help.setFocus();
        // The help window is shown modally, so an empty script is armed to close it at once.
        answerNextModal([](QDialog&) {});
        QTest::keyClick(&help, Qt::Key_Return);
        EXPECT_TRUE(w.isVisible());
        EXPECT_EQ(cell(w, 0, 0), "1110");
    }));
    EXPECT_EQ(ui.modalShown.back(), "editors::MacHelp");
}

}  // namespace
