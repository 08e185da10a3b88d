#include "support/editor/EditorFixture.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QLineEdit>
#include <QTest>

#include "app/Wiring.h"
#include "model/DataFile.h"
#include "platform/qt/SettingsFile.h"
#include "shell/Startup.h"

namespace testing_support {

EditorTest::EditorTest() {
    auto settings = platform::openSettings();
    settings->clear();
    settings->sync();
    newEditor();
}

void EditorTest::newEditor() {
    ctx.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ctx = std::make_unique<context::AppContext>(ui, pacer);
    ctx->port = &port;
    ctx->programFolder = dir.path().toStdString();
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
    const QPixmap shot = window.grab();
    EXPECT_FALSE(shot.isNull());
    EXPECT_TRUE(shot.save("screenshots/" + name + ".png")) << name.toStdString();
}

model::Config EditorTest::savedAndReadBack() {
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

}  // namespace testing_support
