#pragma once
#include "editors/MacroEditor.h"

namespace editors {

// The editor of the forty user macros, five to a page, with their access codes
// (edited on the keypad) and identification messages. It works on the working
// copy in ctx.copies; OK and every access-code edit commit all of it.
class UMacros : public MacroEditor {
    Q_OBJECT
public:
    explicit UMacros(context::AppContext& ctx);

    void DisplayUMac(int GroupStart);
    void SaveAllUMacros();
    void SaveUMac(int Group);

    void cmdID_Click(int Index);
    void cmdOK_Click();
    void Form_Activate() override;
    void lblCode_Click(int Index);
    void lblCount_DblClick(int Index);

    std::array<platform::ClickLabel*, kMacroRows> lblCode;
    std::array<QLabel*, model::kMacroSteps + 1> lblColNum;  // 16 heads the code column
    std::array<QPushButton*, kMacroRows> cmdID;
    QLabel* Image1;

protected:
    void loadWorkingCopy() override;
    void storePage(int Group) override { SaveUMac(Group); }
    void displayPage(int GroupStart) override { DisplayUMac(GroupStart); }

private:
    void buildCodeAndMessageColumns();
};

}  // namespace editors
