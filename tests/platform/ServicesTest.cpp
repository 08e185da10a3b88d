/*
 * Tests three Qt platform services: the single-instance lock, the program folder and the Forms
 * registry of windows. The lock test points XDG_RUNTIME_DIR at a temporary folder through EnvVar
 * for the test's duration, so the lock file is private to the test. The Forms tests use a dialog
 * subclass that counts its destructions.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDialog>
#include <QTemporaryDir>
#include <memory>

#include "platform/qt/Forms.h"
#include "platform/qt/ProgramFolder.h"
#include "platform/qt/SingleInstance.h"
#include "support/qt/EnvVar.h"

namespace {

TEST(SingleInstanceLock, ASecondHolderIsRefusedUntilTheFirstLetsGo) {
    QTemporaryDir runtime;
    testing_support::EnvVar env("XDG_RUNTIME_DIR", runtime.path().toUtf8());
    auto first = std::make_unique<platform::SingleInstanceLock>("VOR370E.lock");
    // The holder may acquire again, a second lock of the same name is refused, and destroying the
    // first lock releases it to the second.
    EXPECT_TRUE(first->acquire());
    EXPECT_TRUE(first->acquire()) << "the holder may ask again";
    platform::SingleInstanceLock second("VOR370E.lock");
    EXPECT_FALSE(second.acquire());
    first.reset();
    EXPECT_TRUE(second.acquire());
}

TEST(ProgramFolder, IsTheFolderOfTheRunningProgram) {
    EXPECT_EQ(platform::programFolder(), QCoreApplication::applicationDirPath().toStdString());
}

class Window : public QDialog {
public:
    ~Window() override { ++destroyed; }
    // A static counter shared by all Window instances; the test resets it before the checks that
    // count.
    static inline int destroyed = 0;
};

TEST(Forms, OneInstanceUntilUnloadAndAFreshOneAfter) {
    platform::Forms forms;
    Window& first = forms.get<Window>();
    first.setWindowTitle("changed");
    EXPECT_EQ(&forms.get<Window>(), &first);
    first.show();

    Window::destroyed = 0;
    // unload hides the window and forgets it, but deletion is deferred, so the handler still holds
    // a working object until DeferredDelete events run.
    forms.unload<Window>();
    EXPECT_FALSE(forms.isLoaded<Window>());
    EXPECT_FALSE(first.isVisible());
    EXPECT_EQ(Window::destroyed, 0) << "still usable by the handler that unloaded it";
    EXPECT_EQ(first.windowTitle(), "changed");

    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(Window::destroyed, 1);
    // After unload, get builds a new window, which shows in its title being empty rather than
    // "changed".
    Window& second = forms.get<Window>();
    EXPECT_TRUE(second.windowTitle().isEmpty()) << "a fresh instance";
}

TEST(Forms, DefinedWindowsAreMadeByTheirFactory) {
    platform::Forms forms;
    int made = 0;
    forms.define<Window>([&] {
        ++made;
        return new Window;
    });
    forms.get<Window>();
    forms.get<Window>();
    forms.unload<Window>();
    forms.get<Window>();
    // The factory runs on the first get and again after unload; the second get reuses the loaded
    // instance, giving 2.
    EXPECT_EQ(made, 2);
}

}  // namespace
