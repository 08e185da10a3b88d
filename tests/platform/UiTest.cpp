#include <gtest/gtest.h>

#include <QDialog>
#include <QTest>

#include "support/qt/ScriptedUi.h"

namespace {

// A window that counts its activations, the way editors reload on activation.
class CountingDialog : public QDialog, public platform::Activatable {
public:
    void Form_Activate() override { ++activations; }
    int activations = 0;
};

}  // namespace

// Trace: showing the editor activates it (1), and its script shows the popup (popup 1). The popup
// closes unscripted, which reactivates the editor (2). The editor is accepted, which reactivates
// the root (1).
TEST(Ui, ShowModalActivatesTheWindowAndAgainItsOpenerWhenAChildCloses) {
    testing_support::ScriptedUi ui;
    CountingDialog root, editor, popup;
    ui.setRootWindow(&root);
    ui.modalScripts.push_back([&](QDialog&) {
        EXPECT_EQ(editor.activations, 1);
        ui.showModal(popup);  // the editor opens a popup
        EXPECT_EQ(popup.activations, 1);
        EXPECT_EQ(editor.activations, 2) << "closing a popup re-activates its opener";
        editor.accept();
    });
    ui.showModal(editor);
    EXPECT_EQ(root.activations, 1);
    EXPECT_FALSE(editor.isVisible());
    EXPECT_FALSE(popup.isVisible()) << "an unscripted modal window is closed";
    EXPECT_TRUE(ui.modalStack().empty());
}

// The window is modal and showing before its activation runs, and a window
// that is showing is not shown a second time, from inside itself or otherwise:
// then what the opener would hand it is not handed either.
TEST(Ui, AWindowIsModalBeforeItsActivationAndIsNeverShownTwice) {
    // Records whether the dialog was already visible and modal at the moment it was activated.
    struct Probe : CountingDialog {
        void Form_Activate() override {
            CountingDialog::Form_Activate();
            modalWhenActivated = isVisible() && isModal();
        }
        bool modalWhenActivated = false;
    };
    testing_support::ScriptedUi ui;
    Probe editor;
    CountingDialog popup;
    // Passed as the preparation step to shows that must be refused; if it runs, the test fails.
    const auto neverPrepared = [] { ADD_FAILURE() << "prepared for a show that did not happen"; };
    ui.modalScripts.push_back([&](QDialog&) {
        EXPECT_FALSE(ui.showModal(editor, neverPrepared)) << "from inside itself";
        ui.modalScripts.push_back([&](QDialog&) {
            EXPECT_FALSE(ui.showModal(editor, neverPrepared)) << "from its popup";
            EXPECT_FALSE(ui.showModal(popup, neverPrepared));
        });
        EXPECT_TRUE(ui.showModal(popup));
        editor.accept();
    });
    bool prepared = false;
    // The second argument runs before the window is activated, which the activation count of 0
    // checks.
    EXPECT_TRUE(ui.showModal(editor, [&] {
        EXPECT_EQ(editor.activations, 0) << "prepared before its activation";
        prepared = true;
    }));
    EXPECT_TRUE(prepared);
    EXPECT_TRUE(editor.modalWhenActivated);
    EXPECT_EQ(editor.activations, 2) << "shown once, re-activated once by its popup";
    EXPECT_EQ(popup.activations, 1);
    // modalShown holds only the two shows that succeeded, not the four that were refused.
    EXPECT_EQ(ui.modalShown.size(), 2u);

    CountingDialog shownAlready;
    // A window shown outside ScriptedUi is refused too, and is not activated.
    shownAlready.show();
    EXPECT_FALSE(ui.showModal(shownAlready, neverPrepared));
    EXPECT_EQ(shownAlready.activations, 0);
}

TEST(Ui, FiltersBecomeQtNameFilters) {
    // "File(s) *.370)" does not end in "(*.370)", so the pattern is appended. In the third case
    // the description already ends with its pattern in parentheses, so it is kept as is.
    EXPECT_EQ(platform::QtUi::qtFilters("DAD-370 File(s) *.370)|*.370"),
              QStringList{"DAD-370 File(s) *.370) (*.370)"});
    EXPECT_EQ(platform::QtUi::qtFilters("HEX|*.HEX|All|*.*"),
              (QStringList{"HEX (*.HEX)", "All (*.*)"}));
    EXPECT_EQ(platform::QtUi::qtFilters("DAD-370 Files (*.HEX)|*.HEX"),
              QStringList{"DAD-370 Files (*.HEX)"});
}
