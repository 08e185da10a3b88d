#pragma once
// The editor started with the factory configuration, for the macro editors'
// tests: step cells by row and step, and the model as the next upload sends it.
#include "editors/MacroStepGrid.h"
#include "support/editor/EditorFixture.h"
#include "transfer/MemoryImage.h"

namespace editors_tests {

class MacroEditorTest : public testing_support::EditorTest {
protected:
    void SetUp() override { startWithDefaults(); }

    static QString cell(QWidget& w, int row, int step) {
        return control<editors::StepCell>(w, QString("LMac%1").arg(row + 1), step).text();
    }
    static void typeCell(QWidget& w, int row, int step, const QString& text) {
        typeInto(w, QString("LMac%1").arg(row + 1), text, step);
    }
    model::Config uploaded() {
        model::Config back;
        transfer::DecodeMemoryImage(uploadImage(), back);
        return back;
    }
};

}  // namespace editors_tests
