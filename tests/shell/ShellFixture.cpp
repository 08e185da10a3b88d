#include "ShellFixture.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFile>

#include "model/DataFile.h"
#include "platform/qt/SettingsFile.h"
#include "shell/Startup.h"

ShellTest::ShellTest() {
    auto settings = platform::openSettings();
    settings->clear();
    settings->sync();
    ctx = std::make_unique<shell::AppContext>(ui, pacer);
    ctx->programFolder = dir.path().toStdString();
    ctx->endProgram = [this] { ++programEnds; };
}

ShellTest::~ShellTest() {
    ctx.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

bool ShellTest::start() {
    return shell::Main(*ctx);
}

std::string ShellTest::scratch(const std::string& name) const {
    return (dir.path() + "/").toStdString() + name;
}

std::string ShellTest::goodFile(const std::string& name) {
    model::Config config;
    model::EditorCopies copies;
    model::LoadDefaults(config, copies);
    const std::string path = scratch(name);
    EXPECT_TRUE(model::WriteDataFile(config, path));
    return path;
}

std::string ShellTest::badFile(const std::string& name) {
    const std::string path = scratch(name);
    QFile f(QString::fromStdString(path));
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("<--DAD-370 Data File-->\r\n[ZONES]\r\n00000000\r\n");
    return path;
}

QString ShellTest::stored(const QString& key) {
    return platform::openSettings()->value(key).toString();
}

void ShellTest::store(const QString& key, const QString& value) {
    auto settings = platform::openSettings();
    settings->setValue(key, value);
    settings->sync();
}
