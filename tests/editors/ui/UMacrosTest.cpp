#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QGroupBox>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <functional>

#include "MacroEditorTest.h"
#include "context/HelpText.h"
#include "editors/EditorKit.h"
#include "editors/MacHelp.h"
#include "editors/MacReview.h"
#include "editors/UMacMessage.h"
#include "editors/UMacros.h"

namespace {

using editors::UMacMessage;
using editors::UMacros;

class UMacrosTest : public editors_tests::MacroEditorTest {
protected:
    // Answers the message dialog that opens next: checks what it shows, types
    // the text unless it is null, and leaves through the button.
    void answerMessage(const QString& caption, const QString& shown, const QString& length,
                       const QString& typed, const QString& button, const QString& shot = {}) {
        answerNextModal([=](QDialog& d) {
            auto& dialog = dynamic_cast<UMacMessage&>(d);
            EXPECT_EQ(dialog.windowTitle(), caption);
            EXPECT_EQ(dialog.Text1->text(), shown);
            EXPECT_EQ(dialog.lblLength->text(), length);
            if (!typed.isNull())
                typeInto(dialog, "Text1", typed);
            if (!shot.isEmpty())
                screenshot(dialog, shot);
            click(dialog, button);
            EXPECT_FALSE(dialog.isVisible());
        });
    }

    using MessageEdit = std::function<void(UMacMessage&, QLineEdit&)>;

    // Opens the message dialog of row on the editor's page and runs edit on
    // it, given the dialog and its text box, which has the focus.
    void editMessage(UMacros& editor, int row, const MessageEdit& edit) {
        answerNextModal([edit](QDialog& d) {
            auto& dialog = dynamic_cast<UMacMessage&>(d);
            dialog.Text1->setFocus();
            edit(dialog, *dialog.Text1);
        });
        click(editor, "cmdID", row);
    }

    // The same in the editor opened from the menu.
    void editMessage(int row, const MessageEdit& edit) {
        ASSERT_TRUE(fromMenu(
            "mnuMacrosU", [&](QDialog& d) { editMessage(dynamic_cast<UMacros&>(d), row, edit); }));
    }
};

TEST_F(UMacrosTest, OpensOnPageOneAndItsEditsReachTheModelTheFileAndTheUpload) {
    ctx->config.UserMacros[0] = {true, "12*", {}};
    ctx->config.UserMacros[0].Steps.fill("0000");
    ctx->config.UserMacros[0].Steps[0] = "3300";
    ASSERT_TRUE(fromTool("ID_UMacros", [&](QDialog& d) {
        auto& w = dynamic_cast<UMacros&>(d);
        EXPECT_EQ(w.windowTitle(), " DAD-370 User Macros");
        EXPECT_EQ(w.SSFrame1->title(), " User Macros ");
        EXPECT_EQ(w.optSelect[7]->text(), "36 - 40");
        EXPECT_EQ(w.lblColNum[16]->text(), "User Code");
        EXPECT_EQ(w.cmdID[4]->text(), "Message");
        EXPECT_EQ(w.lblCode[0]->text(), "12*");
        EXPECT_EQ(w.lblCode[1]->text(), "");
        EXPECT_TRUE(w.chkEn[0]->isChecked());
        EXPECT_EQ(cell(w, 0, 0), "3300");
        screenshot(w, "UMacros-page1");
        w.SSScroll1->horizontalScrollBar()->setValue(w.SSScroll1->horizontalScrollBar()->maximum());
        screenshot(w, "UMacros-slid");

        typeCell(w, 0, 1, "1110");
        click(w, "chkEn", 1);
        click(w, "optSelect", 7);
        EXPECT_EQ(w.lblCount[0]->text(), "36");
        EXPECT_EQ(w.lblCount[4]->text(), "40");
        EXPECT_EQ(w.SSScroll1->horizontalScrollBar()->value(), 0);
        typeCell(w, 4, 15, "2001");
        typeCell(w, 4, 14, "20");  // short: stored as "0000"
        click(w, "cmdOK");
        EXPECT_FALSE(w.isVisible());
    }));
    EXPECT_FALSE(ctx->forms.isLoaded<UMacros>());

    const auto check = [](const model::Config& c, const char* where) {
        EXPECT_EQ(c.UserMacros[0].Code, "12*") << where;
        EXPECT_EQ(c.UserMacros[0].Steps[0], "3300") << where;
        EXPECT_EQ(c.UserMacros[0].Steps[1], "1110") << where;
        EXPECT_TRUE(c.UserMacros[1].Enabled) << where;
        EXPECT_EQ(c.UserMacros[39].Steps[15], "2001") << where;
        EXPECT_EQ(c.UserMacros[39].Steps[14], "0000") << where;
    };
    check(ctx->config, "model");
    check(savedAndReadBack(), "file");
    check(uploaded(), "upload");
}

TEST_F(UMacrosTest, AnAccessCodeEditCommitsEveryPendingPage) {
    ASSERT_TRUE(fromMenu("mnuMacrosU", [&](QDialog& d) {
        auto& w = dynamic_cast<UMacros&>(d);
        typeCell(w, 2, 0, "1111");
        click(w, "optSelect", 1);  // page 1 goes into the working copy
        answerNextModal([&](QDialog& pad) {
            screenshot(pad, "UMacros-keypad");
            onKeyPad(pad, "wait 1A# OK");
        });
        click(w, "lblCode", 3);
        EXPECT_EQ(w.lblCode[3]->text(), "1A#");
        EXPECT_EQ(ctx->config.UserMacros[8].Code, "1A#");
        EXPECT_EQ(ctx->config.UserMacros[2].Steps[0], "1111") << "the page left before";

        // Cancel keeps the code but still commits, with what was just done on
        // the page shown and not yet stored by a click into a cell.
        click(w, "chkEn", 0);
        typeCell(w, 0, 5, "2001");
        answerNextModal(keyPadActions("wait 9 Cancel"));
        click(w, "lblCode", 3);
        EXPECT_EQ(w.lblCode[3]->text(), "1A#");
        EXPECT_TRUE(ctx->config.UserMacros[5].Enabled);
        EXPECT_EQ(ctx->config.UserMacros[5].Steps[5], "2001");
        EXPECT_EQ(cell(w, 0, 5), "2001") << "shown again as stored";

        // A cleared display gives an empty code.
        answerNextModal(keyPadActions("wait Clear OK"));
        click(w, "lblCode", 3);
        EXPECT_EQ(w.lblCode[3]->text(), "");
        w.reject();  // leaves what the code edits committed
    }));
    EXPECT_EQ(ctx->config.UserMacros[8].Code, "");
    EXPECT_EQ(ctx->config.UserMacros[2].Steps[0], "1111");
    EXPECT_TRUE(ctx->config.UserMacros[5].Enabled);
    EXPECT_EQ(ctx->config.UserMacros[5].Steps[5], "2001");
    EXPECT_EQ(ui.modalShown,
              (std::vector<std::string>{"editors::UMacros", "editors::frmKeyPad",
                                        "editors::frmKeyPad", "editors::frmKeyPad"}));
}

TEST_F(UMacrosTest, ClosingWithoutOKLeavesTheModelAsItWas) {
    const model::Config before = ctx->config;
    ASSERT_TRUE(fromMenu("mnuMacrosU", [&](QDialog& d) {
        auto& w = dynamic_cast<UMacros&>(d);
        typeCell(w, 0, 0, "1110");
        click(w, "optSelect", 2);
        w.reject();
    }));
    EXPECT_EQ(ctx->config, before);
}

// The popup's closing shows the page again from the working copy, which
// holds what was typed and ticked, however the popup was left.
TEST_F(UMacrosTest, HelpAndMessageKeepWhatWasTypedAndTicked) {
    const struct {
        const char* button;
        int index;
        const char* leave;
    } cases[] = {{"cmdHelp", -1, "cmdOK"},
                 {"cmdHelp", -1, "frame"},
                 {"cmdID", 3, "cmdCancel"},
                 {"cmdID", 0, "cmdOK"},
                 {"cmdID", 4, "frame"}};
    const bool wasEnabled = ctx->config.UserMacros[7].Enabled;
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.button) + " " + std::to_string(c.index) + " " + c.leave);
        ASSERT_TRUE(fromMenu("mnuMacrosU", [&](QDialog& d) {
            auto& w = dynamic_cast<UMacros&>(d);
            click(w, "optSelect", 1);
            typeCell(w, 0, 0, "1110");
            typeCell(w, 4, 15, "2222");
            click(w, "chkEn", 2);
            answerNextModal([&](QDialog& popup) {
                if (c.button == std::string("cmdHelp")) {
                    EXPECT_EQ(popup.windowTitle(), " User Macro Help ");
                    EXPECT_EQ(
                        dynamic_cast<editors::MacHelp&>(popup).Text1->toPlainText(),
                        QString::fromStdString(context::GetHelpText(75)).replace("\r\n", "\n"));
                    screenshot(popup, "MacHelp-user");
                }
                if (c.leave == std::string("frame"))
                    popup.close();
                else
                    click(popup, c.leave);
            });
            click(w, c.button, c.index);
            EXPECT_EQ(cell(w, 0, 0), "1110");
            EXPECT_EQ(cell(w, 4, 15), "2222");
            EXPECT_NE(w.chkEn[2]->isChecked(), wasEnabled);
            click(w, "cmdOK");
        }));
        EXPECT_EQ(ctx->config.UserMacros[5].Steps[0], "1110");
        EXPECT_EQ(ctx->config.UserMacros[9].Steps[15], "2222");
        EXPECT_NE(ctx->config.UserMacros[7].Enabled, wasEnabled);
        ctx->config.UserMacros[5].Steps[0] = ctx->config.UserMacros[9].Steps[15] = "0000";
        ctx->config.UserMacros[7].Enabled = wasEnabled;
    }
}

TEST_F(UMacrosTest, ADoubleClickReviewsTheMessageAndTheTrimmedCode) {
    ctx->config.UserMacroIds[6] = "  Net control on  ";
    ctx->config.UserMacros[6].Code = "*9";
    ASSERT_TRUE(fromMenu("mnuMacrosU", [&](QDialog& d) {
        auto& w = dynamic_cast<UMacros&>(d);
        click(w, "optSelect", 1);
        typeCell(w, 1, 0, "3210");
        typeCell(w, 1, 1, "1110");
        typeCell(w, 1, 2, "9999");
        answerNextModal([&](QDialog& r) {
            auto& review = dynamic_cast<editors::MacReview&>(r);
            EXPECT_EQ(review.lblHeading->text(), "Net control on");
            EXPECT_FALSE(review.lblCode->isHidden());
            EXPECT_FALSE(review.lblCodeText->isHidden());
            EXPECT_EQ(review.lblCodeText->text(), "Assigned code for this macro:");
            EXPECT_EQ(review.lblCode->text(), "*9");
            EXPECT_EQ(review.lblDis[0]->text(),
                      " Play Voice Message #10 [Interrupt with COR, Switch to CW]");
            EXPECT_EQ(review.lblDis[3]->text(), " Empty");
            screenshot(review, "MacReview-user");
            click(review, "cmdOK");
        });
        click(w, "lblCount", 1);  // the platform's click ahead of the double click
        EXPECT_EQ(w.SSFrame1->title(), " User Macro 7 ");
        doubleClick(w, "lblCount", 1);
        EXPECT_EQ(cell(w, 1, 0), "3210") << "stored by the click, shown again";

        // An empty code shows an empty code line.
        answerNextModal([&](QDialog& r) {
            auto& review = dynamic_cast<editors::MacReview&>(r);
            EXPECT_EQ(review.lblCode->text(), "");
            EXPECT_FALSE(review.lblCodeText->isHidden());
        });
        click(w, "lblCount", 0);
        doubleClick(w, "lblCount", 0);
    }));
}

TEST_F(UMacrosTest, IdentificationMessages) {
    const std::string m36 = "Link to the east hub, two directions";
    ASSERT_EQ(m36.size(), 36u);
    const std::string m65(65, 'M');
    const std::string m70 = std::string(60, 'L') + "0123456789";
    ctx->config.UserMacroIds[0] = m36;
    ctx->config.UserMacroIds[1] = m65;
    ctx->config.UserMacroIds[2] = m70;                // longer than the box, from a file
    ctx->config.UserMacroIds[3] = "  Net control  ";  // blanks from a file
    ctx->config.UserMacroIds[39] = "Old";
    const QString q36 = QString::fromStdString(m36), q65 = QString::fromStdString(m65);
    ASSERT_TRUE(fromMenu("mnuMacrosU", [&](QDialog& d) {
        auto& w = dynamic_cast<UMacros&>(d);
        answerMessage(" Message assignment for User Macro 1", " " + q36,
                      "Message length = 37 characters", QString(), "cmdOK", "UMacMessage-36");
        click(w, "cmdID", 0);
        answerMessage(" Message assignment for User Macro 2", q65, "Message length = 65 characters",
                      QString(), "cmdOK", "UMacMessage-65");
        click(w, "cmdID", 1);
        answerMessage(" Message assignment for User Macro 3",
                      QString::fromStdString(m70.substr(0, 65)), "Message length = 65 characters",
                      QString(), "cmdOK");
        click(w, "cmdID", 2);
        answerMessage(" Message assignment for User Macro 4", "   Net control  ",
                      "Message length = 16 characters", QString(), "cmdOK");
        click(w, "cmdID", 3);
        click(w, "optSelect", 7);
        answerMessage(" Message assignment for User Macro 40", " Old",
                      "Message length = 4 characters", "", "cmdOK");
        click(w, "cmdID", 4);
        answerMessage(" Message assignment for User Macro 39",
                      " User Macro #39 Identification Message", "Message length = 38 characters",
                      "  New text  ", "cmdCancel");
        click(w, "cmdID", 3);
        answerMessage(" Message assignment for User Macro 38",
                      " User Macro #38 Identification Message", "Message length = 38 characters",
                      QString(70, 'x'), "cmdOK");  // typing stops at 65
        click(w, "cmdID", 2);
        w.reject();  // the messages do not depend on the editor's OK
    }));
    EXPECT_EQ(ctx->config.UserMacroIds[0], m36);
    EXPECT_EQ(ctx->config.UserMacroIds[1], m65);
    EXPECT_EQ(ctx->config.UserMacroIds[2], m70) << "opening it loses nothing";
    EXPECT_EQ(ctx->config.UserMacroIds[3], "Net control") << "OK trims, changed or not";
    EXPECT_EQ(ctx->config.UserMacroIds[39], "");
    EXPECT_EQ(ctx->config.UserMacroIds[38], "User Macro #39 Identification Message");
    EXPECT_EQ(ctx->config.UserMacroIds[37], std::string(65, 'x'));
    EXPECT_EQ(savedAndReadBack().UserMacroIds, ctx->config.UserMacroIds);
}

TEST_F(UMacrosTest, AnEditedMessageIsTrimmedAndShowsItsLength) {
    ASSERT_TRUE(fromMenu("mnuMacrosU", [&](QDialog& d) {
        auto& w = dynamic_cast<UMacros&>(d);
        answerNextModal([&](QDialog& m) {
            auto& dialog = dynamic_cast<UMacMessage&>(m);
            typeInto(dialog, "Text1", "  Repeater A  ");
            EXPECT_EQ(dialog.lblLength->text(), "Message length = 14 characters");
            click(dialog, "cmdOK");
        });
        click(w, "cmdID", 4);
    }));
    EXPECT_EQ(ctx->config.UserMacroIds[4], "Repeater A");
    EXPECT_TRUE(ctx->forms.isLoaded<UMacMessage>()) << "hidden, not unloaded";
}

// Types each character as a key whose text it is, as a keyboard layout gives it.
void typeCharacters(QWidget& box, const QString& text) {
    for (QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(&box, &press);
    }
}

// The message box takes what the data file can hold: a pasted line break is one
// blank, a character Windows-1252 lacks is not taken (with a beep), and the
// text saves and opens again as it stands.
TEST_F(UMacrosTest, APastedLineBreakAndForeignCharactersNeverReachTheFile) {
    editMessage(2, [&](UMacMessage& dialog, QLineEdit& box) {
        box.selectAll();
        const struct {
            QString pasted;
            QString shown;
            int beeps;
        } pastes[] = {
            {"Link\r\nto", "Link to", 0},
            {"Link\nto\rthe", "Link to the", 0},
            {"Café Ω日本 hub", "Café  hub", 1},
            {"Café → 🙂 hub", "Café   hub", 1},
            // At the limit, the paste is mended before it is cut, and the
            // cut never falls inside a character.
            {QString(62, u'x') + "\r\nyz", QString(62, u'x') + " yz", 0},
            {QString(60, u'x') + "ΩΩΩabcde", QString(60, u'x') + "abcde", 1},
            {QString(64, u'b') + "🙂", QString(64, u'b'), 1},
            {QString(64, u'b') + QString("🙂").left(1), QString(64, u'b'), 1},
            {QString(65, u'o'), QString(65, u'o'), 0},
            {QString(64, u'o') + "\r\nlost", QString(64, u'o') + " ", 0},
        };
        for (const auto& p : pastes) {
            SCOPED_TRACE(p.pasted.toStdString());
            const int beepsBefore = ui.beeps;
            box.clear();
            QApplication::clipboard()->setText(p.pasted);
            QTest::keyClick(&box, Qt::Key_V, Qt::ControlModifier);
            EXPECT_EQ(box.text(), p.shown);
            EXPECT_EQ(box.cursorPosition(), p.shown.size());
            EXPECT_EQ(dialog.lblLength->text(),
                      QString("Message length = %1 characters").arg(p.shown.size()));
            EXPECT_EQ(ui.beeps - beepsBefore, p.beeps);
        }
        // Typing is unchanged: a character the code page holds is taken, one
        // it lacks is not, and the box stops at 65.
        box.clear();
        typeCharacters(box, "Ré");
        typeCharacters(box, "Ω");
        EXPECT_EQ(box.text(), "Ré");
        EXPECT_EQ(dialog.lblLength->text(), "Message length = 2 characters");
        QApplication::clipboard()->setText(QString(70, u'é'));
        QTest::keyClick(&box, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(box.text(), "Ré" + QString(63, u'é'));
        EXPECT_EQ(dialog.lblLength->text(), "Message length = 65 characters");

        box.clear();
        QApplication::clipboard()->setText("Net\r\n<b>Ω</b> hub");
        QTest::keyClick(&box, Qt::Key_V, Qt::ControlModifier);
        screenshot(dialog, "UMacMessage-pasted");
        click(dialog, "cmdOK");
    });
    EXPECT_EQ(ctx->config.UserMacroIds[2], "Net <b></b> hub");
    EXPECT_EQ(savedAndReadBack().UserMacroIds, ctx->config.UserMacroIds);
}

// At the limit, all that fits once mended is kept, and nothing that was not
// typed: in the middle of the text, a paste, a key, half of an emoji.
TEST_F(UMacrosTest, APasteAtTheLimitKeepsAllThatFitsOnceMended) {
    const std::string m70 = std::string(60, 'L') + "0123456789";
    ctx->config.UserMacroIds[1] = m70;
    ASSERT_TRUE(fromMenu("mnuMacrosU", [&](QDialog& d) {
        auto& w = dynamic_cast<UMacros&>(d);
        editMessage(w, 0, [&](UMacMessage& dialog, QLineEdit& box) {
            // Into the middle, only what fits goes in, and a key at the limit
            // changes nothing.
            box.setText(QString(63, u'a'));
            box.setCursorPosition(10);
            QApplication::clipboard()->setText("\r\nBC");
            QTest::keyClick(&box, Qt::Key_V, Qt::ControlModifier);
            EXPECT_EQ(box.text(), QString(10, u'a') + " B" + QString(53, u'a'));
            EXPECT_EQ(box.cursorPosition(), 12);
            typeCharacters(box, "Z");
            EXPECT_EQ(box.text(), QString(10, u'a') + " B" + QString(53, u'a'));
            EXPECT_EQ(box.cursorPosition(), 12);

            box.clear();
            QApplication::clipboard()->setText(QString(64, u'b') + "🙂");
            QTest::keyClick(&box, Qt::Key_V, Qt::ControlModifier);
            screenshot(dialog, "UMacMessage-pasted-at-limit");
            click(dialog, "cmdOK");
        });
        // A stored message longer than the box stays whole when nothing typed
        // changes what the box shows.
        editMessage(w, 1, [&](UMacMessage& dialog, QLineEdit& box) {
            box.end(false);
            typeCharacters(box, "xΩ");
            EXPECT_EQ(box.text().toStdString(), m70.substr(0, 65));
            click(dialog, "cmdOK");
        });
    }));
    EXPECT_EQ(ctx->config.UserMacroIds[0], std::string(64, 'b'));
    EXPECT_EQ(ctx->config.UserMacroIds[1], m70);
    EXPECT_EQ(savedAndReadBack().UserMacroIds, ctx->config.UserMacroIds);
}

// The limit and the mend leave the box's undo as the box keeps it: a key at
// the limit or a refused character changes nothing there, and a paste, cut or
// mended, goes back in one step.
TEST_F(UMacrosTest, EditsAtTheLimitAreUndoneAsTheBoxUndoes) {
    editMessage(0, [&](UMacMessage& dialog, QLineEdit& box) {
        box.clear();
        const QString typed(60, u'a');
        typeCharacters(box, typed);
        const auto paste = [&](const QString& text) {
            QApplication::clipboard()->setText(text);
            QTest::keyClick(&box, Qt::Key_V, Qt::ControlModifier);
        };
        const auto undo = [&] { QTest::keyClick(&box, Qt::Key_Z, Qt::ControlModifier); };

        paste("bcdefgh");
        EXPECT_EQ(box.text(), typed + "bcdef");
        typeCharacters(box, "xΩ");
        EXPECT_EQ(box.text(), typed + "bcdef");
        undo();
        EXPECT_EQ(box.text(), typed);

        paste("\r\nyz🙂!");
        EXPECT_EQ(box.text(), typed + " yz!");
        undo();
        EXPECT_EQ(box.text(), typed);
        undo();
        EXPECT_EQ(box.text(), "");

        typeCharacters(box, "abc");
        paste("\nd");
        typeCharacters(box, "e");
        EXPECT_EQ(box.text(), "abc de");
        undo();
        EXPECT_EQ(box.text(), "abc d");
        undo();
        EXPECT_EQ(box.text(), "abc");
        click(dialog, "cmdCancel");
    });
}

// Every other way text comes in is mended too: the box's own menu, a drop and
// an input method.
TEST_F(UMacrosTest, TheMenuADropAndAnInputMethodAreMendedToo) {
    editMessage(0, [&](UMacMessage& dialog, QLineEdit& box) {
        box.setText(QString(62, u'm'));
        QApplication::clipboard()->setText("\r\nΩyz");
        QContextMenuEvent menuEvent(QContextMenuEvent::Keyboard, QPoint(5, 5),
                                    box.mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(&box, &menuEvent);
        QMenu* menu = nullptr;
        for (QWidget* top : QApplication::topLevelWidgets())
            if (auto* candidate = qobject_cast<QMenu*>(top); candidate && candidate->isVisible())
                menu = candidate;
        ASSERT_NE(menu, nullptr);
        QAction* pasteAction = nullptr;
        for (QAction* action : menu->actions())
            if (action->text().startsWith(QLineEdit::tr("&Paste")))
                pasteAction = action;
        ASSERT_NE(pasteAction, nullptr);
        pasteAction->trigger();
        menu->close();
        EXPECT_EQ(box.text(), QString(62, u'm') + " yz");

        box.setText(QString(62, u'd'));
        QMimeData dropped;
        dropped.setText("\nΩ🙂ef");
        const QPoint at(box.width() - 2, box.height() / 2);
        QDragEnterEvent enter(at, Qt::CopyAction, &dropped, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&box, &enter);
        QDropEvent drop(at, Qt::CopyAction, &dropped, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&box, &drop);
        EXPECT_TRUE(drop.isAccepted());
        EXPECT_EQ(box.text(), QString(62, u'd') + " ef");

        box.setText(QString(64, u'i'));
        const int beepsBefore = ui.beeps;
        for (const QString commit : {"Ω", "🙂", "\n"}) {
            QInputMethodEvent typed;
            typed.setCommitString(commit);
            QApplication::sendEvent(&box, &typed);
        }
        EXPECT_EQ(box.text(), QString(64, u'i') + " ");
        EXPECT_EQ(ui.beeps - beepsBefore, 2);
        EXPECT_TRUE(box.hasAcceptableInput());
        click(dialog, "cmdCancel");
    });
}

// An input method's text is mended before the box's limit cuts it, as a paste
// is; text that needs no mending is cut as the box cuts it. Mended or not, it
// is undone as the box undoes it, with the typing it follows.
TEST_F(UMacrosTest, AnInputMethodsTextAtTheLimitIsMendedBeforeItIsCut) {
    editMessage(0, [&](UMacMessage& dialog, QLineEdit& box) {
        const QString typed(63, u'i');
        const struct {
            QString committed;
            QString added;
            int beeps;
        } commits[] = {
            {"Ωab", "ab", 1},
            {"\r\nx", " x", 0},
            {"abc", "ab", 0},
        };
        for (const auto& c : commits) {
            SCOPED_TRACE(c.committed.toStdString());
            box.clear();
            typeCharacters(box, typed);
            const int beepsBefore = ui.beeps;
            // Composed first, then committed, as an input method does.
            QInputMethodEvent composing("Ω", {});
            QApplication::sendEvent(&box, &composing);
            EXPECT_EQ(box.text(), typed);
            QInputMethodEvent committed;
            committed.setCommitString(c.committed);
            QApplication::sendEvent(&box, &committed);
            EXPECT_EQ(box.text(), typed + c.added);
            EXPECT_EQ(box.cursorPosition(), 65);
            EXPECT_EQ(dialog.lblLength->text(), "Message length = 65 characters");
            EXPECT_EQ(ui.beeps - beepsBefore, c.beeps);
            QTest::keyClick(&box, Qt::Key_Z, Qt::ControlModifier);
            EXPECT_EQ(box.text(), "");
        }
        click(dialog, "cmdCancel");
    });
}

// Each paste key takes its text from where the box itself would take it, under
// the X11 keyboard scheme (Ctrl+Shift+Insert is bound there) and the Windows
// one (it is not), and the platform's own bindings are those the box uses.
TEST(PasteSourceTest, EachPasteKeyTakesItsTextFromWhereTheBoxWould) {
    using Mode = std::optional<QClipboard::Mode>;
    const Mode clipboard = QClipboard::Clipboard;
    const Mode selection = QClipboard::Selection;
    // The Paste bindings of the two schemes, as Qt's key table gives them.
    const QList<QKeySequence> x11{
        QKeySequence(Qt::CTRL | Qt::Key_V), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Insert),
        QKeySequence(Qt::SHIFT | Qt::Key_Insert), QKeySequence(Qt::Key_F18)};
    const QList<QKeySequence> windows{QKeySequence(Qt::CTRL | Qt::Key_V),
                                      QKeySequence(Qt::SHIFT | Qt::Key_Insert)};
    const Qt::KeyboardModifiers ctrlShift = Qt::ControlModifier | Qt::ShiftModifier;
    const struct {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        Mode underX11;
        Mode underWindows;
    } keys[] = {
        {Qt::Key_V, Qt::ControlModifier, clipboard, clipboard},
        {Qt::Key_Insert, Qt::ShiftModifier, clipboard, clipboard},
        {Qt::Key_Insert, ctrlShift, selection, std::nullopt},
        // The keypad's Insert pastes, but the box takes the selection only
        // for the main key.
        {Qt::Key_Insert, ctrlShift | Qt::KeypadModifier, clipboard, std::nullopt},
        {Qt::Key_F18, Qt::NoModifier, clipboard, std::nullopt},
        {Qt::Key_C, Qt::ControlModifier, std::nullopt, std::nullopt},
        {Qt::Key_Insert, Qt::ControlModifier, std::nullopt, std::nullopt},
    };
    for (const auto& k : keys) {
        const QKeyEvent press(QEvent::KeyPress, k.key, k.modifiers);
        SCOPED_TRACE(QKeySequence(k.key | k.modifiers).toString().toStdString());
        EXPECT_EQ(editors::pasteSource(press, x11), k.underX11);
        EXPECT_EQ(editors::pasteSource(press, windows), k.underWindows);
        EXPECT_EQ(editors::pasteSource(press).has_value(), press.matches(QKeySequence::Paste));
    }
}

// Text from the configuration is shown as it stands, never as markup.
TEST_F(UMacrosTest, TheReviewShowsMarkupInAMessageLiterally) {
    ctx->config.UserMacroIds[0] = "Press <A> then <b>B</b> to link";
    ctx->config.UserMacros[0].Code = "<b>1";
    ctx->config.UserMacros[0].Steps.fill("0000");
    ctx->config.UserMacros[0].Steps[0] = "60<b";
    ASSERT_TRUE(fromMenu("mnuMacrosU", [&](QDialog& d) {
        auto& w = dynamic_cast<UMacros&>(d);
        answerNextModal([&](QDialog& r) {
            auto& review = dynamic_cast<editors::MacReview&>(r);
            for (QLabel* label : {review.lblHeading, review.lblCode, review.lblDis[0]})
                EXPECT_EQ(label->textFormat(), Qt::PlainText) << label->objectName().toStdString();
            EXPECT_EQ(review.lblHeading->text(), "Press <A> then <b>B</b> to link");
            EXPECT_EQ(review.lblCode->text(), "<b>1");
            EXPECT_EQ(review.lblDis[0]->text(), " Time Delay for <b Seconds");
            // Drawn as plain text, the heading is as wide as all its characters.
            const QFontMetrics bold(review.lblHeading->font());
            EXPECT_GE(review.lblHeading->width(),
                      bold.horizontalAdvance("Press <A> then <b>B</b> to link"));
            screenshot(review, "MacReview-markup");
            click(review, "cmdOK");
        });
        click(w, "lblCount", 0);
        doubleClick(w, "lblCount", 0);
    }));
}

// A message is shown whole however it is written: a word longer than the
// heading's line is broken inside, the window growing by the lines it needs,
// while a message with blanks wraps at its blanks in the window's own size.
// Neither the label's text nor the stored message changes.
TEST_F(UMacrosTest, TheReviewShowsEveryCharacterOfTheMessage) {
    const struct {
        std::string message;
        bool designSize;
        const char* shot;
    } cases[] = {
        {"Net control on", true, nullptr},
        {std::string(65, 'W'), false, "MacReview-65-without-blanks"},
        {"Link the east and west hubs to the net in both directions at once", true,
         "MacReview-65-with-blanks"},
        {"Net control off", true, nullptr},
    };
    QSize designSize;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        ctx->config.UserMacroIds[0] = c.message;
        ASSERT_TRUE(fromMenu("mnuMacrosU", [&](QDialog& d) {
            auto& w = dynamic_cast<UMacros&>(d);
            answerNextModal([&](QDialog& r) {
                auto& review = dynamic_cast<editors::MacReview&>(r);
                QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
                QLabel& heading = *review.lblHeading;
                EXPECT_EQ(heading.text(), QString::fromStdString(c.message));
                EXPECT_EQ(heading.textFormat(), Qt::PlainText);
                EXPECT_LE(heading.minimumSizeHint().width(), heading.width())
                    << "no word runs past the heading's edge";
                EXPECT_GE(heading.height(), heading.heightForWidth(heading.width()));
                for (QWidget* shown :
                     std::initializer_list<QWidget*>{&heading, review.lblDis[15], review.cmdOK}) {
                    EXPECT_TRUE(review.rect().contains(shown->geometry()));
                    EXPECT_GE(shown->height(), shown->minimumSizeHint().height());
                }
                if (c.designSize) {
                    // Where every word fits, the lines break as a word-wrapped QLabel's do.
                    QLabel reference(heading.text());
                    reference.setFont(heading.font());
                    reference.setWordWrap(true);
                    for (int width : {heading.width(), 200, 120})
                        EXPECT_EQ(heading.heightForWidth(width), reference.heightForWidth(width))
                            << width;
                }
                if (designSize.isEmpty())
                    designSize = review.size();
                if (c.designSize)
                    EXPECT_EQ(review.size(), designSize);
                else
                    EXPECT_GT(review.height(), designSize.height());
                if (c.shot)
                    screenshot(review, c.shot);
                click(review, "cmdOK");
            });
            click(w, "lblCount", 0);
            doubleClick(w, "lblCount", 0);
        }));
        EXPECT_EQ(ctx->config.UserMacroIds[0], c.message);
    }
}

}  // namespace
