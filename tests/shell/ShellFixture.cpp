/*
 * Helpers for the shell tests: data files written into the scratch folder, and direct access to
 * the settings file that the next start reads.
 */
#include "ShellFixture.h"

#include <QFile>

#include "model/DataFile.h"
#include "platform/qt/SettingsFile.h"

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
    // A header line followed by a zones section that the reader refuses; the file closes when f
    // goes out of scope.
    f.write("<--DAD-370 Data File-->\r\n[ZONES]\r\n00000000\r\n");
    return path;
}

QString ShellTest::stored(const QString& key) {
    return platform::openSettings()->value(key).toString();
}

void ShellTest::store(const QString& key, const QString& value) {
    auto settings = platform::openSettings();
    settings->setValue(key, value);
    // Flushes the value to disk before the editor under test opens its own settings.
    settings->sync();
}
