/*
 * Drives the CW identification window through the editor fixture. It opens the window from a menu
 * or toolbar entry, clicks it as a user would, then checks the model, the saved file and the
 * uploaded memory image. The window keeps the stored text until Clear enables the character list;
 * after that each list click appends one character, up to fifteen, counted in CWCharCount and
 * lblCount. The three pick-only combo boxes select the item that matches the stored code, and OK
 * writes back the code of the selected item. Closing through the frame writes nothing, and the
 * next opening reads the model again.
 */
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTest>

#include "context/HelpText.h"
#include "editors/CWForm.h"
#include "platform/qt/HelpBox.h"
#include "support/editor/EditorFixture.h"
#include "transfer/MemoryImage.h"

namespace {

using editors::CWForm;

class CWFormTest : public testing_support::EditorTest {
protected:
    // Clicks the list's item for character ch (as a user does, on the item).
    static void clickCharacter(CWForm& w, const QString& ch) {
        // An exact, case-sensitive match makes sure that one character finds only its own item.
        const auto items = w.List1->findItems(ch, Qt::MatchExactly | Qt::MatchCaseSensitive);
        ASSERT_EQ(items.size(), 1) << ch.toStdString();
        // Scrolling first keeps the item inside the viewport, so the click lands on it.
        w.List1->scrollToItem(items[0]);
        QTest::mouseClick(w.List1->viewport(), Qt::LeftButton, {},
                          w.List1->visualItemRect(items[0]).center());
    }
    // Fails the test when the text is missing rather than setting index -1, which would leave the
    // box with no selection.
    static void pick(QComboBox& box, const QString& text) {
        const int index = box.findText(text, Qt::MatchExactly);
        ASSERT_GE(index, 0) << text.toStdString();
        box.setCurrentIndex(index);
    }
};

// With the defaults, lblCount shows the stored text's length and the boxes show the items for
// codes "23", "3" and "25". OK with nothing changed writes those same codes back and unloads the
// window.
TEST_F(CWFormTest, OpensOnTheStoredValuesWithTheListClosedUntilClear) {
    startWithDefaults();
    ASSERT_EQ(ctx->config.CWId, "VAZ370/R");
    const bool opened = fromMenu("mnuCWID", [&](QDialog& d) {
        auto& w = dynamic_cast<CWForm&>(d);
        EXPECT_EQ(w.windowTitle(), " DAD-370 CW Identification");
        EXPECT_EQ(w.lblCW->text(), "VAZ370/R");
        EXPECT_EQ(w.lblCount->text(), "8");
        EXPECT_EQ(w.cmbCWFreq->currentText(), "740");
        EXPECT_EQ(w.cmbCWSpeed->currentText(), "20 WPM");
        EXPECT_EQ(w.cmbMuteFreq->currentText(), "830");
        // The mute frequency list has one item more than the CW frequency list: its extra item is
        // "0".
        EXPECT_EQ(w.List1->count(), 47);
        EXPECT_EQ(w.cmbCWFreq->count(), 32);
        EXPECT_EQ(w.cmbMuteFreq->count(), 33);
        EXPECT_EQ(w.Text1->toPlainText(), platform::HelpBoxText(context::GetHelpText(40)));
        // A new text is built from scratch: the list stays shut until Clear.
        EXPECT_FALSE(w.List1->isEnabled());
        clickCharacter(w, "K");
        EXPECT_EQ(w.lblCW->text(), "VAZ370/R");
        screenshot(w, "CWForm-stored");
        click(w, "cmdOK");
    });
    ASSERT_TRUE(opened);
    EXPECT_EQ(ctx->config.CWId, "VAZ370/R");
    EXPECT_EQ(ctx->config.CWFreq, "23");
    EXPECT_EQ(ctx->config.CWSpeed, "3");
    EXPECT_EQ(ctx->config.MuteFreq, "25");
    EXPECT_FALSE(ctx->forms.isLoaded<CWForm>()) << "OK unloads the window";
}

// Sixteen characters are clicked, but the count stops at fifteen and the final "X" is dropped. The
// picks map back to codes: "1244" to "32", "30 WPM" to "5" and "0" to "0". The same values then
// come back from the saved file and from decoding the upload image.
TEST_F(CWFormTest, ClearThenFifteenCharactersAtMostReachModelFileAndImage) {
    startWithDefaults();
    ASSERT_TRUE(fromTool("ID_CW", [&](QDialog& d) {
        auto& w = dynamic_cast<CWForm&>(d);
        click(w, "cmdClear");
        EXPECT_EQ(w.lblCW->text(), "");
        EXPECT_EQ(w.lblCount->text(), "0");
        EXPECT_TRUE(w.List1->isEnabled());
        // Fifteen clicks, the word space among them; the sixteenth is ignored.
        for (const char* ch :
             {"D", "E", " ", "K", "1", "A", "B", "C", "/", "R", "?", "(", "#", "9", "Z", "X"})
            clickCharacter(w, ch);
        EXPECT_EQ(w.lblCW->text(), "DE K1ABC/R?(#9Z");
        EXPECT_EQ(w.lblCount->text(), "15");
        EXPECT_EQ(w.CWCharCount, 15);
        pick(*w.cmbCWFreq, "1244");
        pick(*w.cmbCWSpeed, "30 WPM");
        pick(*w.cmbMuteFreq, "0");
        screenshot(w, "CWForm-full");
        click(w, "cmdOK");
    }));
    EXPECT_EQ(ctx->config.CWId, "DE K1ABC/R?(#9Z");
    EXPECT_EQ(ctx->config.CWFreq, "32");
    EXPECT_EQ(ctx->config.CWSpeed, "5");
    EXPECT_EQ(ctx->config.MuteFreq, "0");

    const model::Config saved = savedAndReadBack();
    EXPECT_EQ(saved.CWId, "DE K1ABC/R?(#9Z");
    EXPECT_EQ(saved.CWFreq, "32");
    EXPECT_EQ(saved.CWSpeed, "5");
    EXPECT_EQ(saved.MuteFreq, "0");

    model::Config decoded;
    transfer::DecodeMemoryImage(uploadImage(), decoded);
    EXPECT_EQ(decoded.CWId, "DE K1ABC/R?(#9Z");
    EXPECT_EQ(decoded.CWFreq, "32");
    EXPECT_EQ(decoded.CWSpeed, "5");
    EXPECT_EQ(decoded.MuteFreq, "0");
}

// Clear followed by OK is enough to store an empty identification text.
TEST_F(CWFormTest, ClearThenOKStoresAnEmptyText) {
    startWithDefaults();
    ASSERT_TRUE(fromMenu("mnuCWID", [&](QDialog& d) {
        click(d, "cmdClear");
        click(d, "cmdOK");
    }));
    EXPECT_EQ(ctx->config.CWId, "");
}

// Each case holds values that no item matches. The count still shows the stored text's length, the
// three boxes sit at index -1 and cannot be typed into, and OK leaves all four stored values as
// they were.
TEST_F(CWFormTest, StoredValuesWithoutAnItemShowNothingAndOKKeepsThem) {
    startWithDefaults();
    struct Case {
        std::string CWId, CWFreq, CWSpeed, MuteFreq;
    };
    // An over-long text, codes the lists lack, and text that is no number.
    const Case cases[] = {
        {"VAZ370/R VAZ370/R", "0", "0", "33"},
        {"", "33", "6", "-1"},
        {"X", "", "", ""},
        {"X", "abc", "2.5", "FF"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.CWFreq + "/" + c.CWSpeed + "/" + c.MuteFreq);
        ctx->config.CWId = c.CWId;
        ctx->config.CWFreq = c.CWFreq;
        ctx->config.CWSpeed = c.CWSpeed;
        ctx->config.MuteFreq = c.MuteFreq;
        ASSERT_TRUE(fromMenu("mnuCWID", [&](QDialog& d) {
            auto& w = dynamic_cast<CWForm&>(d);
            EXPECT_EQ(w.lblCount->text().toInt(), static_cast<int>(c.CWId.size()));
            for (QComboBox* box : {w.cmbCWFreq, w.cmbCWSpeed, w.cmbMuteFreq}) {
                EXPECT_EQ(box->currentIndex(), -1) << box->objectName().toStdString();
                EXPECT_FALSE(box->isEditable()) << "pick-only: nothing can be typed";
            }
            click(w, "cmdOK");
        }));
        EXPECT_EQ(ctx->config.CWId, c.CWId);
        EXPECT_EQ(ctx->config.CWFreq, c.CWFreq);
        EXPECT_EQ(ctx->config.CWSpeed, c.CWSpeed);
        EXPECT_EQ(ctx->config.MuteFreq, c.MuteFreq);
    }
}

// Opening matches codes by number, so "05" selects "30 WPM". OK writes the selected item's code,
// giving "5" rather than "05". Mute frequency "0" selects its own item, and picking "207" stores
// "1".
TEST_F(CWFormTest, MuteFrequencyZeroIsAnItemAndCodesAreReadBackFromTheItems) {
    startWithDefaults();
    ctx->config.MuteFreq = "0";
    ctx->config.CWFreq = "1";
    ctx->config.CWSpeed = "05";
    ASSERT_TRUE(fromMenu("mnuCWID", [&](QDialog& d) {
        auto& w = dynamic_cast<CWForm&>(d);
        EXPECT_EQ(w.cmbMuteFreq->currentText(), "0");
        EXPECT_EQ(w.cmbCWFreq->currentText(), "207");
        EXPECT_EQ(w.cmbCWSpeed->currentText(), "30 WPM");
        pick(*w.cmbMuteFreq, "207");
        click(w, "cmdOK");
    }));
    EXPECT_EQ(ctx->config.MuteFreq, "1");
    EXPECT_EQ(ctx->config.CWFreq, "1");
    EXPECT_EQ(ctx->config.CWSpeed, "5") << "written as the plain number of its item";
}

// reject() plays the frame's close box: the fifteen clicks and the new frequency are discarded and
// the window is unloaded. On the next opening CWCharCount is back at 0 and the list is disabled
// again, so Clear is needed before typing.
TEST_F(CWFormTest, ClosingThroughTheFrameWritesNothingAndTheNextOpeningStartsAfresh) {
    startWithDefaults();
    ASSERT_TRUE(fromMenu("mnuCWID", [&](QDialog& d) {
        auto& w = dynamic_cast<CWForm&>(d);
        click(w, "cmdClear");
        for (int k = 0; k < 15; ++k)
            clickCharacter(w, "E");
        pick(*w.cmbCWFreq, "207");
        w.reject();
    }));
    EXPECT_EQ(ctx->config.CWId, "VAZ370/R");
    EXPECT_EQ(ctx->config.CWFreq, "23");
    EXPECT_FALSE(ctx->forms.isLoaded<CWForm>());

    ASSERT_TRUE(fromMenu("mnuCWID", [&](QDialog& d) {
        auto& w = dynamic_cast<CWForm&>(d);
        EXPECT_EQ(w.CWCharCount, 0);
        EXPECT_FALSE(w.List1->isEnabled());
        click(w, "cmdClear");
        clickCharacter(w, "E");
        EXPECT_EQ(w.lblCW->text(), "E");
        click(w, "cmdOK");
    }));
    EXPECT_EQ(ctx->config.CWId, "E");
}

}  // namespace
