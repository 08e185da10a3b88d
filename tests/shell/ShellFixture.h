#pragma once
#include <gtest/gtest.h>

#include <QString>
#include <QTemporaryDir>
#include <memory>
#include <string>

#include "platform/core/VirtualPacer.h"
#include "shell/AppContext.h"
#include "shell/VOR370E.h"
#include "support/qt/ScriptedUi.h"

QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& text, std::ostream* os) {
    *os << '"' << text.toStdString() << '"';
}
QT_END_NAMESPACE

// A fresh editor for each test: its own context on the scripted UI and the
// virtual clock, an empty settings file and a scratch folder for data files.
class ShellTest : public ::testing::Test {
protected:
    ShellTest();
    ~ShellTest() override;

    // Runs the start procedure; true when it went through.
    bool start();
    shell::VOR370E& main() { return ctx->mainWindow(); }

    // A good data file (the factory configuration) in the scratch folder.
    std::string goodFile(const std::string& name = "good.370");
    // A file with the right extension that the reader refuses.
    std::string badFile(const std::string& name = "bad.370");
    std::string scratch(const std::string& name) const;

    // The stored settings file, as the next start would read it.
    static QString stored(const QString& key);
    static void store(const QString& key, const QString& value);

    testing_support::ScriptedUi ui;
    platform::VirtualPacer pacer;
    std::unique_ptr<shell::AppContext> ctx;
    int programEnds = 0;
    QTemporaryDir dir;
};
