#pragma once
#include "editors/MacroEditor.h"

namespace editors {

// The editor of the fifty event macros, five to a page. It works on the working
// copy in ctx.copies, taken from the model when it loads; only OK commits it,
// and only as far as the first step that is not four characters long.
class EMacros : public MacroEditor {
    Q_OBJECT
public:
    explicit EMacros(context::AppContext& ctx);

    void DisplayEMac(int GroupStart);
    bool SaveAllEMacros();
    void SaveEMac(int Group);

    void cmdOK_Click();
    // The review and help it opens change nothing it shows.
    void Form_Activate() override {}
    void lblCount_DblClick(int Index);

    std::array<QLabel*, model::kMacroSteps> lblColNum;

protected:
    void loadWorkingCopy() override;
    void storePage(int Group) override { SaveEMac(Group); }
    void displayPage(int GroupStart) override { DisplayEMac(GroupStart); }
};

}  // namespace editors
