/*
 * Drives the timers dialog through the editor fixture. Each test opens it from the menu or the
 * toolbar and queues the keypad's replies before clicking a timer label. It then closes the dialog
 * with SSCommand1 and follows each entry from the label into the configuration, the saved file and
 * the uploaded memory image. Long timers are checked against 60 to 1799, with an error box for
 * anything outside. Short timers take one or two digits with no range check.
 */
#include <QLabel>
#include <QPlainTextEdit>
#include <QTabWidget>

#include "context/HelpText.h"
#include "editors/Timers.h"
#include "editors/logic/Captions.h"
#include "platform/qt/HelpBox.h"
#include "platform/qt/WindowKit.h"
#include "support/editor/EditorFixture.h"
#include "transfer/MemoryImage.h"

namespace {

using testing_support::EditorTest;

class TimersWindow : public EditorTest {
protected:
    // Every test starts from the default configuration, so expected label values are read from
    // ctx->config rather than written as literals.
    void SetUp() override { startWithDefaults(); }

    static QString text(QDialog& w, const QString& name, int index) {
        return control<QLabel>(w, name, index).text();
    }
    // Clicks a timer, answers the keypad so, and returns its heading.
    std::string enter(QDialog& w, const QString& timer, int index, const std::string& actions) {
        // The reply is queued before the click because the keypad opens modally from inside the
        // click.
        answerNextModal(keyPadActions(actions));
        click(w, timer, index);
        // The heading stays in ctx->keypad after the pad closes, so it can be read once the click
        // returns.
        return ctx->keypad.KeyPadHeading;
    }
};

TEST_F(TimersWindow, PagesTitlesAndValuesAsStored) {
    ASSERT_TRUE(fromMenu("mnuTimers", [&](QDialog& d) {
        auto& w = dynamic_cast<editors::Timers&>(d);
        EXPECT_EQ(w.windowTitle(), " DAD-370 Timers");
        // The second tab's text has no leading blank, and it is checked exactly as stored.
        ASSERT_EQ(w.SSActiveTabs1->count(), 3);
        EXPECT_EQ(w.SSActiveTabs1->tabText(0), " Long Timers ");
        EXPECT_EQ(w.SSActiveTabs1->tabText(1), "Long Timers ");
        EXPECT_EQ(w.SSActiveTabs1->tabText(2), " Short Timers ");
        // Label3's indexes do not follow page order: index 1 carries the short caption, and
        // indexes 0 and 2 carry the long one.
        EXPECT_EQ(text(w, "Label3", 0), "Long Timers (60 - 1799 Seconds)");
        EXPECT_EQ(text(w, "Label3", 1), "Short Timers (0.1 - 9.9 Seconds)");
        EXPECT_EQ(text(w, "Label3", 2), "Long Timers (60 - 1799 Seconds)");
        EXPECT_EQ(w.Text1->toPlainText(), platform::HelpBoxText(context::GetHelpText(30)));
        // There are twelve long timers and six short ones, and each value label shows the
        // configuration string unchanged.
        for (int k = 0; k < 12; ++k) {
            EXPECT_EQ(text(w, "Label1", k).toStdString(), editors::LongTimerCaption(k));
            EXPECT_EQ(text(w, "lblTimLong", k).toStdString(), ctx->config.LongTimers[k]);
        }
        for (int k = 0; k < 6; ++k) {
            EXPECT_EQ(text(w, "Label2", k).toStdString(), editors::ShortTimerCaption(k));
            EXPECT_EQ(text(w, "lblTimShort", k).toStdString(), ctx->config.ShortTimers[k]);
        }
        // Each value sits on its own page: long 1-6, long 7-12, short.
        EXPECT_TRUE(w.SSActiveTabs1->widget(0)->isAncestorOf(w.lblTimLong[5]));
        EXPECT_TRUE(w.SSActiveTabs1->widget(1)->isAncestorOf(w.lblTimLong[6]));
        EXPECT_TRUE(w.SSActiveTabs1->widget(2)->isAncestorOf(w.lblTimShort[0]));
        // Every page is made current in turn so that each screenshot shows its own controls.
        for (int page = 0; page < 3; ++page) {
            w.SSActiveTabs1->setCurrentIndex(page);
            screenshot(w, QString("Timers-page%1").arg(page + 1));
        }
        click(w, "SSCommand1");
    }));
    // Leaving through SSCommand1 unloads the form.
    EXPECT_FALSE(ctx->forms.isLoaded<editors::Timers>());
}

TEST_F(TimersWindow, LongTimersTakeSixtyTo1799AsTypedAndReachFileAndImage) {
    // A known value makes it visible that the two rejected entries below leave label and model
    // untouched.
    ctx->config.LongTimers[0] = "180";
    ASSERT_TRUE(fromTool("ID_Timers", [&](QDialog& w) {
        // The values 59 and 1800 lie one step outside each limit. OK raises the error box, and
        // Cancel then closes the pad.
        EXPECT_EQ(enter(w, "lblTimLong", 0, "wait 59 OK Cancel"), "Port #1 Time Out");
        EXPECT_EQ(enter(w, "lblTimLong", 0, "wait 1800 OK Cancel"), "Port #1 Time Out");
        // One box is raised per rejected entry, and the second one is checked.
        ASSERT_EQ(ui.boxes.size(), 2u);
        EXPECT_EQ(ui.boxes[1].text, "Error! Entry must be between 60 and 1799");
        EXPECT_EQ(ui.boxes[1].title, "Macro Command");
        EXPECT_EQ(text(w, "lblTimLong", 0), "180");
        EXPECT_EQ(ctx->config.LongTimers[0], "180");

        // Leading zeros stay in the label and the model, but the image word holds the number, so
        // "0090" uploads as "90".
        enter(w, "lblTimLong", 0, "wait 0090 OK");
        EXPECT_EQ(text(w, "lblTimLong", 0), "0090");
        EXPECT_EQ(enter(w, "lblTimLong", 11, "wait 1799 OK"), "Fan Control");
        EXPECT_EQ(enter(w, "lblTimLong", 2, "wait 60 OK"), "System ID Timer");
        // Clear then OK stores an empty string, which uploads as 0.
        enter(w, "lblTimLong", 3, "wait Clear OK");
        click(w, "SSCommand1");
    }));
    EXPECT_EQ(ctx->config.LongTimers[0], "0090");
    EXPECT_EQ(ctx->config.LongTimers[11], "1799");
    EXPECT_EQ(ctx->config.LongTimers[2], "60");
    EXPECT_EQ(ctx->config.LongTimers[3], "");
    EXPECT_EQ(savedAndReadBack().LongTimers, ctx->config.LongTimers);
    const auto image = uploadImage();
    // Each long timer takes two bytes from kLongTimers, so timer 11 starts at kLongTimers + 22.
    const auto word = [&](int k) {
        return transfer::WordFromImage(image, transfer::layout::kLongTimers + 2 * k);
    };
    EXPECT_EQ(word(0), "90");
    EXPECT_EQ(word(11), "1799");
    EXPECT_EQ(word(3), "0");
}

TEST_F(TimersWindow, ShortTimersTakeOneOrTwoDigitsWithoutRange) {
    ASSERT_TRUE(fromMenu("mnuTimers", [&](QDialog& w) {
        // Both "0" and "00" are stored as typed.
        EXPECT_EQ(enter(w, "lblTimShort", 0, "wait 0 OK"), "COR Drop To Courtesy Beep");
        EXPECT_EQ(enter(w, "lblTimShort", 4, "wait 00 OK"), "DTMF Muting Time");
        // The last short timer's pad has a heading too, like its title.
        answerNextModal([&](QDialog& pad) {
            onKeyPad(pad, "wait 999");
            EXPECT_EQ(control<QLabel>(pad, "lblHeading").text(), "CTCSS Encoder Switch Timer");
            screenshot(pad, "Timers-keypad-short");
            onKeyPad(pad, "OK");
        });
        // Only two digits fit, so the third 9 is refused with one beep and "99" is stored.
        click(w, "lblTimShort", 5);
        EXPECT_EQ(ui.beeps, 1);
        EXPECT_EQ(enter(w, "lblTimShort", 1, "wait Clear OK"), "Courtesy Beep To PTT Drop");
        click(w, "SSCommand1");
    }));
    EXPECT_EQ(ctx->config.ShortTimers[0], "0");
    EXPECT_EQ(ctx->config.ShortTimers[4], "00");
    EXPECT_EQ(ctx->config.ShortTimers[5], "99");
    EXPECT_EQ(ctx->config.ShortTimers[1], "");
    // No short timer entry ever raises an error box.
    EXPECT_TRUE(ui.boxes.empty());
    const auto image = uploadImage();
    // Short timers take one byte each, so timer 5 sits at kShortTimers + 5.
    EXPECT_EQ(image[transfer::layout::kShortTimers + 5], 99);
    EXPECT_EQ(savedAndReadBack().ShortTimers, ctx->config.ShortTimers);
}

}  // namespace
