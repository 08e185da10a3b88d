/*
 * Drives the Codes window. Nine control-code labels and two unlock labels each open the keypad
 * when clicked, and an accepted keypad answer is written into the model and the label at once,
 * before OK. The test queues the keypad's actions with answerNextModal before the click that opens
 * it, then reads the keypad heading back from ctx->keypad. The forced-entry combo box selects an
 * item from the stored value when the window opens and is written only by OK. Results are followed
 * into the saved file and the uploaded image.
 */
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>

#include "context/HelpText.h"
#include "editors/Codes.h"
#include "editors/logic/Captions.h"
#include "platform/qt/HelpBox.h"
#include "support/editor/EditorFixture.h"
#include "transfer/MemoryImage.h"

namespace {

using testing_support::EditorTest;

class CodesWindow : public EditorTest {
protected:
    void SetUp() override { startWithDefaults(); }

    // Reads the text of the label at index in the control group called name.
    static QString text(QDialog& w, const QString& name, int index) {
        return control<QLabel>(w, name, index).text();
    }
    // The heading the keypad opened with last.
    std::string padHeading() const { return ctx->keypad.KeyPadHeading; }
};

// After the keypad answers "12*#A", the label and ControlCodes[2] both change at once. The image
// check reads the third slot, at kControlCodes plus two slot sizes.
TEST_F(CodesWindow, ACodeFromTheKeypadReachesModelFileAndImage) {
    ctx->config.ControlCodes[2] = "555";
    ASSERT_TRUE(fromMenu("mnuCodes", [&](QDialog& w) {
        EXPECT_EQ(w.windowTitle(), " DAD-370 Codes");
        EXPECT_EQ(control<QGroupBox>(w, "SSFrame2").title(), "Codes and Numbers");
        for (int k = 0; k < 9; ++k) {
            EXPECT_EQ(text(w, "Label1", k).toStdString(), editors::CodeCaption(k));
            EXPECT_EQ(text(w, "lblCode", k).toStdString(), ctx->config.ControlCodes[k]);
        }
        for (int k = 0; k < 2; ++k) {
            EXPECT_EQ(text(w, "Label2", k).toStdString(), editors::UnlockCaption(k));
            EXPECT_EQ(text(w, "lblUnlock", k).toStdString(), ctx->config.UnlockCodes[k]);
        }
        EXPECT_EQ(control<QLabel>(w, "Label3").text(), "Forced DTMF Entry");
        EXPECT_EQ(control<QPlainTextEdit>(w, "Text1").toPlainText(),
                  platform::HelpBoxText(context::GetHelpText(20)));
        screenshot(w, "Codes");

        // The answer is queued before the click that opens the keypad, and it runs once the keypad
        // shows.
        answerNextModal([&](QDialog& pad) {
            onKeyPad(pad, "wait 12*#A");
            screenshot(pad, "Codes-keypad");
            onKeyPad(pad, "OK");
        });
        click(w, "lblCode", 2);
        EXPECT_EQ(padHeading(), "DTMF Access");
        EXPECT_EQ(text(w, "lblCode", 2), "12*#A");
        EXPECT_EQ(ctx->config.ControlCodes[2], "12*#A") << "stored before OK";
        click(w, "cmnOK");
    }));
    EXPECT_FALSE(ctx->forms.isLoaded<editors::Codes>());
    EXPECT_EQ(savedAndReadBack().ControlCodes[2], "12*#A");
    EXPECT_EQ(transfer::DtmfFromImage(uploadImage(), transfer::layout::kControlCodes +
                                                         2 * transfer::layout::kDtmfSlotSize),
              "12*#A");
}

// For the main unlock code, six keys raise one error box, and Cancel then keeps "1234567". Seven
// keys are stored. The secondary code takes the two keys "12" without complaint. Clear then OK
// empties the main code without a second box, and the image shows both results.
TEST_F(CodesWindow, MainUnlockNumberTakesSevenKeysOrNone) {
    ctx->config.UnlockCodes[0] = "1234567";
    ASSERT_TRUE(fromTool("ID_Codes", [&](QDialog& w) {
        // Six keys are refused; Cancel then keeps the old number.
        answerNextModal([&](QDialog& pad) {
            onKeyPad(pad, "wait 765432 OK");
            screenshot(pad, "Codes-unlock-refused");
            onKeyPad(pad, "Cancel");
        });
        click(w, "lblUnlock", 0);
        EXPECT_EQ(padHeading(), "Main Unlock Code");
        ASSERT_EQ(ui.boxes.size(), 1u);
        EXPECT_EQ(ui.boxes[0].text, "Error! Main Unlock Number Requires a 7 Digit Entry");
        EXPECT_EQ(ui.boxes[0].title, "Unlock Number");
        EXPECT_EQ(text(w, "lblUnlock", 0), "1234567");
        EXPECT_EQ(ctx->config.UnlockCodes[0], "1234567");

        answerNextModal(keyPadAnswer("7654321"));
        click(w, "lblUnlock", 0);
        EXPECT_EQ(ctx->config.UnlockCodes[0], "7654321");

        // The secondary number has no length rule, and an empty entry clears a code.
        answerNextModal(keyPadAnswer("12"));
        click(w, "lblUnlock", 1);
        EXPECT_EQ(padHeading(), "Secondary Unlock Code");
        EXPECT_EQ(ctx->config.UnlockCodes[1], "12");
        answerNextModal(keyPadActions("wait Clear OK"));
        click(w, "lblUnlock", 0);
        EXPECT_EQ(ctx->config.UnlockCodes[0], "");
        EXPECT_EQ(ui.boxes.size(), 1u);
        click(w, "cmnOK");
    }));
    const auto image = uploadImage();
    EXPECT_EQ(transfer::DtmfFromImage(image, transfer::layout::kMainUnlockCode), "");
    EXPECT_EQ(transfer::DtmfFromImage(image, transfer::layout::kSecondaryUnlockCode), "12");
}

// Closing the keypad through its frame and pressing Cancel both leave the code and its label
// unchanged.
TEST_F(CodesWindow, ClosingTheKeypadThroughItsFrameKeepsTheCode) {
    ctx->config.ControlCodes[0] = "9876";
    ASSERT_TRUE(fromMenu("mnuCodes", [&](QDialog& w) {
        answerNextModal(keyPadActions("wait 11 close"));
        click(w, "lblCode", 0);
        answerNextModal(keyPadActions("wait 22 Cancel"));
        click(w, "lblCode", 0);
        EXPECT_EQ(text(w, "lblCode", 0), "9876");
        click(w, "cmnOK");
    }));
    EXPECT_EQ(ctx->config.ControlCodes[0], "9876");
}

// Stored value to shown item: "0" gives "*  Key" and "3" gives "B  Key". "5", "9", an empty value
// and "x" all land on the last item "D  Key", while "-1" selects nothing. The combo box cannot be
// typed into.
TEST_F(CodesWindow, StoredForcedKeySelectsItsItem) {
    const std::vector<std::pair<std::string, QString>> cases = {
        {"0", "*  Key"}, {"3", "B  Key"}, {"5", "D  Key"}, {"9", "D  Key"},
        {"", "D  Key"},  {"x", "D  Key"}, {"-1", ""},
    };
    for (const auto& entry : cases) {
        const std::string& stored = entry.first;
        const QString& shown = entry.second;
        ctx->config.ForcedEntry = stored;
        ASSERT_TRUE(fromMenu("mnuCodes", [&](QDialog& w) {
            auto& list = control<QComboBox>(w, "cmbForced");
            EXPECT_FALSE(list.isEditable());
            ASSERT_EQ(list.count(), 6);
            EXPECT_EQ(list.itemText(5), "D  Key");
            EXPECT_EQ(list.currentText(), shown) << stored;
            w.close();
        }));
        EXPECT_EQ(ctx->config.ForcedEntry, stored) << "closed without OK";
    }
}

// A stored value that selects nothing is kept through OK.
TEST_F(CodesWindow, OKWithNoForcedKeySelectedKeepsTheStoredValue) {
    ctx->config.ForcedEntry = "-7";
    ASSERT_TRUE(fromMenu("mnuCodes", [&](QDialog& w) {
        EXPECT_EQ(control<QComboBox>(w, "cmbForced").currentIndex(), -1);
        click(w, "cmnOK");
    }));
    EXPECT_EQ(ctx->config.ForcedEntry, "-7");
}

// Returning from the keypad selects the forced item from the model again, so the unsaved pick "A
// Key" gives way to "#  Key" for the stored "1". OK then stores the selected index, 4. The image
// byte is checked through ForcedEntryCode in both directions.
TEST_F(CodesWindow, ForcedKeyIsStoredByOKAndAKeypadReturnShowsTheStoredOneAgain) {
    ctx->config.ForcedEntry = "1";
    ASSERT_TRUE(fromMenu("mnuCodes", [&](QDialog& w) {
        auto& list = control<QComboBox>(w, "cmbForced");
        list.setCurrentIndex(2);  // A  Key
        answerNextModal(keyPadAnswer("4"));
        click(w, "lblCode", 4);
        EXPECT_EQ(list.currentText(), "#  Key");
        EXPECT_EQ(ctx->config.ForcedEntry, "1");

        list.setCurrentIndex(4);  // C  Key
        click(w, "cmnOK");
    }));
    EXPECT_EQ(ctx->config.ForcedEntry, "4");
    EXPECT_EQ(ctx->config.ControlCodes[4], "4");
    EXPECT_EQ(savedAndReadBack().ForcedEntry, "4");
    const auto image = uploadImage();
    EXPECT_EQ(image[transfer::layout::kForcedEntry], transfer::ForcedEntryCode("4"));
    EXPECT_EQ(transfer::ForcedEntryFromCode(image[transfer::layout::kForcedEntry]), "4");
}

}  // namespace
