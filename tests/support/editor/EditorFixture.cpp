/*
 * Builds and drives the whole editor for one test. The constructor empties the settings file and
 * wires a fresh context on the scripted UI, the virtual pacer and the fake port. A command is run
 * by putting its script at the front of the modal queue and triggering the main window's action.
 * Controls are then worked with QTest clicks and keys, and helpers read back a save, build an
 * upload image and drive the keypad.
 */
#include "support/editor/EditorFixture.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QLineEdit>
#include <QTest>
#include <map>
#include <sstream>

#include "app/Wiring.h"
#include "model/DataFile.h"
#include "platform/qt/SettingsFile.h"
#include "shell/Startup.h"

namespace testing_support {

EditorTest::EditorTest() {
    auto settings = platform::openSettings();
    // Clearing before the first editor is wired keeps settings written by an earlier test from
    // reaching this one.
    settings->clear();
    settings->sync();
    newEditor();
}

void EditorTest::newEditor() {
    // The old context is destroyed and its deferred deletions are delivered first, so objects it
    // queued with deleteLater are gone before the new context builds its windows.
    ctx.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ctx = std::make_unique<context::AppContext>(ui, pacer);
    ctx->port = &port;
    ctx->programFolder = dir.path().toStdString();
    // Ending the program is only counted, so a test can check that it was asked for.
    ctx->endProgram = [this] { ++programEnds; };
    app::WireWindows(*ctx);
}

EditorTest::~EditorTest() {
    ctx.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

bool EditorTest::start() {
    return shell::Main(*ctx);
}

void EditorTest::startWithDefaults() {
    auto settings = platform::openSettings();
    settings->setValue("EDITOR/ShowTipsAtStartup", "False");
    settings->sync();
    ASSERT_TRUE(start());
    model::LoadDefaults(ctx->config, ctx->copies);
    main().EnableFileCommands(true);
}

bool EditorTest::trigger(QAction* action, const QString& what, Script script) {
    if (!action) {
        ADD_FAILURE() << "no " << what.toStdString();
        return false;
    }
    // The script goes to the front of the queue, so it serves the first modal the action opens,
    // while scripts queued earlier with answerNextModal wait for later popups. The result compares
    // modalShown sizes, so any modal shown during the trigger counts.
    const std::size_t before = ui.modalShown.size();
    ui.modalScripts.push_front(std::move(script));
    action->trigger();
    return ui.modalShown.size() > before;
}

bool EditorTest::fromMenu(const QString& menuItem, Script script) {
    return trigger(main().Menu(menuItem), "menu item " + menuItem, std::move(script));
}

bool EditorTest::fromTool(const QString& toolKey, Script script) {
    return trigger(main().Tool(toolKey), "tool " + toolKey, std::move(script));
}

QWidget& EditorTest::find(QWidget& window, const QString& name, int index) {
    // A negative index means a plain name; otherwise the name is looked up in its control-array
    // form.
    return index < 0 ? control<QWidget>(window, name) : control<QWidget>(window, name, index);
}

void EditorTest::click(QWidget& window, const QString& name, int index) {
    QTest::mouseClick(&find(window, name, index), Qt::LeftButton);
}

void EditorTest::doubleClick(QWidget& window, const QString& name, int index) {
    QTest::mouseDClick(&find(window, name, index), Qt::LeftButton);
}

void EditorTest::typeInto(QWidget& window, const QString& name, const QString& text, int index) {
    QWidget& box = find(window, name, index);
    box.setFocus();
    // For a QLineEdit, selecting all makes the typed text replace the old one, and an empty text
    // is sent as Delete, which clears the selection.
    if (auto* line = qobject_cast<QLineEdit*>(&box))
        line->selectAll();
    if (text.isEmpty())
        QTest::keyClick(&box, Qt::Key_Delete);
    else
        QTest::keyClicks(&box, text);
}

void EditorTest::screenshot(QWidget& window, const QString& name) {
    QDir().mkpath("screenshots");
    if (!window.isVisible())
        window.show();
    // A caption just changed has only asked for a new layout; the user sees
    // the laid-out window, so the picture shows it too.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    const QPixmap shot = window.grab();
    EXPECT_FALSE(shot.isNull());
    EXPECT_TRUE(shot.save("screenshots/" + name + ".png")) << name.toStdString();
}

model::Config EditorTest::savedAndReadBack() {
    // The scratch path is queued as the Save As dialog's answer before the menu item fires, so the
    // file lands in the test's folder.
    const std::string path = scratch("saved.370");
    ui.saveFiles.push_back(path);
    main().Menu("mnuSaveAs")->trigger();
    model::Config back;
    EXPECT_TRUE(model::ReadDataFile(back, path));
    return back;
}

transfer::MemoryImage EditorTest::uploadImage() {
    transfer::MemoryImage image{};
    const auto result = transfer::BuildMemoryImage(ctx->config, image);
    EXPECT_TRUE(result.ok) << result.failedValue << " " << result.reason;
    return image;
}

std::string EditorTest::scratch(const std::string& name) const {
    return (dir.path() + "/").toStdString() + name;
}

void EditorTest::onKeyPad(QDialog& pad, const std::string& actions) {
    static const std::map<std::string, QString> buttons = {
        {"0", "cmdZero"},        {"1", "cmdOne"},       {"2", "cmdTwo"},   {"3", "cmdThree"},
        {"4", "cmdFour"},        {"5", "cmdFive"},      {"6", "cmdSix"},   {"7", "cmdSeven"},
        {"8", "cmdEight"},       {"9", "cmdNine"},      {"A", "cmdA"},     {"B", "cmdB"},
        {"C", "cmdC"},           {"*", "cmdStar"},      {"#", "cmdPound"}, {"OK", "cmdOK"},
        {"Cancel", "cmdCancel"}, {"Clear", "cmdClear"},
    };
    std::istringstream words(actions);
    std::string word;
    // Words are split on blanks. For example, "wait 0090 OK" advances the clock 500 ms, clicks
    // cmdZero, cmdZero, cmdNine and cmdZero, then clicks cmdOK.
    while (words >> word) {
        if (word == "wait") {
            pacer.advance(500);
        } else if (word == "close") {
            pad.close();
        } else if (word == "esc") {
            QTest::keyClick(&pad, Qt::Key_Escape);
        } else if (buttons.count(word)) {
            click(pad, buttons.at(word));
        } else {
            for (char key : word) {
                auto it = buttons.find(std::string(1, key));
                if (it == buttons.end())
                    ADD_FAILURE() << "no keypad key " << key;
                else
                    click(pad, it->second);
            }
        }
    }
}

EditorTest::Script EditorTest::keyPadAnswer(const std::string& keys) {
    return keyPadActions("wait " + keys + " OK");
}

EditorTest::Script EditorTest::keyPadActions(const std::string& actions) {
    // The script captures this, so it must run while the fixture still exists.
    return [this, actions](QDialog& pad) { onKeyPad(pad, actions); };
}

}  // namespace testing_support
