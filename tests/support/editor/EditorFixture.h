#pragma once
#include <gtest/gtest.h>

#include <QAction>
#include <QDialog>
#include <QString>
#include <QTemporaryDir>
#include <QWidget>
#include <functional>
#include <memory>
#include <string>

#include "context/AppContext.h"
#include "model/Config.h"
#include "platform/qt/WindowKit.h"
#include "shell/VOR370E.h"
#include "support/FakePort.h"
#include "support/VirtualPacer.h"
#include "support/qt/ScriptedUi.h"
#include "transfer/MemoryImage.h"

QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& text, std::ostream* os) {
    *os << '"' << text.toStdString() << '"';
}
QT_END_NAMESPACE

namespace testing_support {

// The whole editor for one test: the real context and wiring on the scripted
// UI service, the virtual clock and a scripted serial port, an empty settings
// file and a scratch folder. Windows are opened the way a user opens them,
// from the main window's menu or toolbar; the script given with the command
// drives the modal window it opens (further popups are answered by scripts
// queued with answerNextModal, in the order they open).
class EditorTest : public ::testing::Test {
protected:
    using Script = std::function<void(QDialog&)>;

    EditorTest();
    ~EditorTest() override;

    // A new editor in place of the present one, as at the next program start
    // (the settings file stays).
    void newEditor();
    // Runs the start procedure; true when it went through.
    bool start();
    // Starts the editor (without the tip) and loads the factory configuration,
    // as after a file was opened: the file commands are on.
    void startWithDefaults();
    shell::VOR370E& main() { return shell::MainWindow(*ctx); }

    // Triggers the menu item ("mnuZones") or tool ("ID_Zones"); script runs on
    // the modal window it opens. False when no window opened.
    bool fromMenu(const QString& menuItem, Script script);
    bool fromTool(const QString& toolKey, Script script);
    void answerNextModal(Script script) { ui.modalScripts.push_back(std::move(script)); }

    // Controls by name; an element of a control array by name and index
    // ("lblCode", 3 finds "lblCode(3)"). A missing control fails the test.
    template <class W>
    static W& control(QWidget& window, const QString& name) {
        W* w = window.findChild<W*>(name);
        if (!w)
            ADD_FAILURE() << "no control " << name.toStdString();
        return *w;
    }
    template <class W>
    static W& control(QWidget& window, const QString& name, int index) {
        return control<W>(window, platform::arrayName(name, index));
    }

    // A user's actions on a control found by name (and index).
    static void click(QWidget& window, const QString& name, int index = -1);
    static void doubleClick(QWidget& window, const QString& name, int index = -1);
    // Replaces a text box's text by typing, key by key.
    static void typeInto(QWidget& window, const QString& name, const QString& text, int index = -1);

    // Saves the window as it is now, at its own size, as <name>.png in the
    // test's build folder under screenshots/. Look at them.
    static void screenshot(QWidget& window, const QString& name);

    // The configuration as the main window's Save As writes it and a fresh
    // reader reads it back.
    model::Config savedAndReadBack();
    // The memory image the next upload would send.
    transfer::MemoryImage uploadImage();
    std::string scratch(const std::string& name) const;

    ScriptedUi ui;
    testing_support::VirtualPacer pacer;
    FakePort port{&pacer};
    std::unique_ptr<context::AppContext> ctx;
    int programEnds = 0;
    QTemporaryDir dir;

private:
    static QWidget& find(QWidget& window, const QString& name, int index);
    bool trigger(QAction* action, const QString& what, Script script);

protected:
    // The DTMF keypad, driven as a user does. The actions are words separated
    // by blanks: "wait" lets the pad's arming time pass, "OK", "Cancel" and
    // "Clear" click those buttons, "close" and "esc" close the pad through its
    // frame, and any other word clicks its keys one by one ("12*#A").
    void onKeyPad(QDialog& pad, const std::string& actions);
    // A script that answers the next keypad so: wait, type, then OK
    // (keyPadAnswer("0090")), or the given actions word for word.
    Script keyPadAnswer(const std::string& keys);
    Script keyPadActions(const std::string& actions);
};

}  // namespace testing_support
