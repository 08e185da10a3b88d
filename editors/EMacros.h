#pragma once
#include <QDialog>
#include <QString>
#include <array>

#include "editors/MacroStepGrid.h"
#include "platform/qt/Ui.h"

class QCheckBox;
class QGroupBox;
class QPushButton;
class QRadioButton;
class QScrollArea;

namespace context {
struct AppContext;
}

namespace editors {

// The editor of the fifty event macros, five to a page. It works on the working
// copy in ctx.copies, taken from the model when it loads; only OK commits it.
// Closing it any other way unloads it and leaves the model as it was.
class EMacros : public QDialog, public platform::Activatable {
    Q_OBJECT
public:
    explicit EMacros(context::AppContext& ctx);

    void DisplayEMac(int GroupStart);
    void ShowMacNum(int Index);
    QString DisPlayMac(int MacNum) const;
    int Validate(int KeyAscii) const;
    bool SaveAllEMacros();
    void SaveEMac(int Group);

    void cmdHelp_Click();
    void cmdOK_Click();
    void Form_Load();
    // The review and help it opens change nothing it shows.
    void Form_Activate() override {}
    void lblCount_Click(int Index);
    void lblCount_DblClick(int Index);
    // LMac1_Click to LMac5_Click: Row 0 to 4.
    void LMac_Click(int Row, int Index);
    void optSelect_Click(int Index);
    void SSScroll1_Scroll();

    void reject() override;

    std::array<QRadioButton*, kEventMacroPages> optSelect;
    QGroupBox* SSFrame1;
    MacroStepGrid* Grid;
    std::array<platform::ClickLabel*, kMacroRows> lblCount;
    QScrollArea* SSScroll1;
    std::array<QCheckBox*, kMacroRows> chkEn;
    std::array<StepCell*, model::kMacroSteps> LMac1, LMac2, LMac3, LMac4, LMac5;
    std::array<QLabel*, model::kMacroSteps> lblColNum;
    QPushButton* cmdOK;
    QPushButton* cmdHelp;

    int PageStart = 0;

private:
    void wire();

    context::AppContext& ctx_;
};

}  // namespace editors
