#include <QLabel>
#include <QPushButton>

#include "editors/frmKeyPad.h"
#include "support/editor/EditorFixture.h"

namespace {

using testing_support::EditorTest;

class KeyPad : public EditorTest {
protected:
    std::string show(int keySet, int maxLength, const std::string& value, int check,
                     const std::string& actions) {
        answerNextModal(keyPadActions(actions));
        return editors::ShowKeyPad(*ctx, keySet, maxLength, "Heading", value, check);
    }
};

TEST_F(KeyPad, EntriesAndWhatTheyReturn) {
    const std::string range = "Error! Entry must be between 60 and 1799";
    const std::string seven = "Error! Main Unlock Number Requires a 7 Digit Entry";
    struct Case {
        int keySet, maxLength;
        std::string value;
        int check;
        std::string actions;
        std::string result;
        std::vector<std::string> boxes;
        int beeps = 0;
    };
    const std::vector<Case> cases = {
        // Nothing answers in the first 500 ms, OK and Cancel included.
        {3, 7, "123", 0, "9 Clear OK Cancel", "123", {}},
        {3, 7, "123", 0, "4 OK wait 5 OK", "5", {}},
        // The first key replaces the value, even one at the maximum.
        {1, 2, "12", 0, "wait 5 OK", "5", {}},
        {1, 4, "", 2, "wait 1234 5 OK", "1234", {}, 1},
        {3, 4, "1234567", 0, "wait OK", "1234567", {}},
        {3, 7, "1", 0, "wait 1A*#BC0 OK", "1A*#BC0", {}},
        // Clear, then OK gives the empty text, under every check; Cancel the value.
        {1, 4, "120", 2, "wait Clear OK", "", {}},
        {3, 7, "1234567", 10, "wait Clear OK", "", {}},
        {3, 7, "77", 0, "wait Clear Cancel", "77", {}},
        {3, 7, "77", 0, "wait 123 Cancel", "77", {}},
        // Long timers: 60 to 1799, as typed.
        {1, 4, "120", 2, "wait 59 OK Cancel", "120", {range}},
        {1, 4, "120", 2, "wait 60 OK", "60", {}},
        {1, 4, "120", 2, "wait 1799 OK", "1799", {}},
        {1, 4, "120", 2, "wait 1800 OK Clear 0060 OK", "0060", {range}},
        // A stored value that is no whole number is refused like one out of range.
        {1, 4, "abc", 2, "wait OK Cancel", "abc", {range}},
        // The main unlock number takes exactly seven keys, any seven.
        {3, 7, "1234567", 10, "wait 123456 OK Cancel", "1234567", {seven}},
        {3, 7, "", 10, "wait 12*#AB0 OK", "12*#AB0", {}},
        // Closing through the frame gives back the starting value.
        {3, 7, "4321", 0, "wait 99 close", "4321", {}},
        {3, 7, "4321", 0, "esc", "4321", {}},
        {3, 7, "4321", 0, "wait 1", "4321", {}},
    };
    for (const auto& c : cases) {
        ui.boxes.clear();
        ui.beeps = 0;
        EXPECT_EQ(show(c.keySet, c.maxLength, c.value, c.check, c.actions), c.result)
            << c.value << ": " << c.actions;
        std::vector<std::string> texts;
        for (const auto& box : ui.boxes) {
            texts.push_back(box.text);
            EXPECT_EQ(box.icon, platform::MsgIcon::Exclamation);
        }
        EXPECT_EQ(texts, c.boxes) << c.value << ": " << c.actions;
        EXPECT_EQ(ui.beeps, c.beeps) << c.value << ": " << c.actions;
    }
}

// Asked for while it is open, the pad is not shown again: that entry ends as
// Cancel ends it, and the open pad keeps its own length, check and keys.
TEST_F(KeyPad, AskedForWhileOpenItReturnsTheStartingValueAndKeepsItsOwnEntry) {
    std::string second;
    answerNextModal([&](QDialog& pad) {
        onKeyPad(pad, "wait 12");
        second = editors::ShowKeyPad(*ctx, 1, 2, "Other", "77", 2);
        onKeyPad(pad, "345 OK");
    });
    EXPECT_EQ(editors::ShowKeyPad(*ctx, 3, 7, "Heading", "4", 0), "12345");
    EXPECT_EQ(second, "77");
    EXPECT_TRUE(ui.boxes.empty());
    EXPECT_EQ(ui.modalShown.size(), 1u);
}

TEST_F(KeyPad, OneWindowShowsTheKeysOfItsSetAndItsHeading) {
    const QStringList letters = {"cmdA", "cmdB", "cmdC", "cmdStar", "cmdPound"};
    answerNextModal([&](QDialog& pad) {
        for (const QString& name : letters)
            EXPECT_TRUE(control<QPushButton>(pad, name).isHidden()) << name.toStdString();
        EXPECT_EQ(control<QLabel>(pad, "lblHeading").text(), "Port #1 Time Out");
        EXPECT_EQ(control<QLabel>(pad, "lblDisplay").text(), "180");
        screenshot(pad, "frmKeyPad-timer");
        onKeyPad(pad, "wait 59 OK");
        screenshot(pad, "frmKeyPad-timer-refused");
        onKeyPad(pad, "Cancel");
    });
    editors::ShowKeyPad(*ctx, 1, 4, "Port #1 Time Out", "180", 2);

    answerNextModal([&](QDialog& pad) {
        for (const QString& name : letters)
            EXPECT_FALSE(control<QPushButton>(pad, name).isHidden()) << name.toStdString();
        EXPECT_EQ(control<QPushButton>(pad, "cmdStar").toolTip(), "Star");
        EXPECT_EQ(control<QPushButton>(pad, "cmdPound").toolTip(), "Pound");
        EXPECT_EQ(pad.findChild<QPushButton*>("cmdD"), nullptr);
        onKeyPad(pad, "wait 12*#AB0");
        screenshot(pad, "frmKeyPad-code");
    });
    editors::ShowKeyPad(*ctx, 3, 7, "Port #2 Receive-Only Control Number", "", 0);

    // The same window each time, hidden in between.
    EXPECT_EQ(ui.modalShown,
              (std::vector<std::string>{"editors::frmKeyPad", "editors::frmKeyPad"}));
    EXPECT_TRUE(ctx->forms.isLoaded<editors::frmKeyPad>());
    EXPECT_TRUE(ctx->forms.get<editors::frmKeyPad>().isHidden());
}

}  // namespace
