#pragma once
#include <QString>
#include <string>

#include "support/editor/EditorFixture.h"

// A fresh editor for each test, with data files to open.
class ShellTest : public testing_support::EditorTest {
protected:
    // A good data file (the factory configuration) in the scratch folder.
    std::string goodFile(const std::string& name = "good.370");
    // A file with the right extension that the reader refuses.
    std::string badFile(const std::string& name = "bad.370");

    // The stored settings file, as the next start would read it.
    static QString stored(const QString& key);
    static void store(const QString& key, const QString& value);
};
