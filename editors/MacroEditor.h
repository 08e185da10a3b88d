#pragma once
#include <QDialog>
#include <QString>
#include <array>
#include <string>
#include <vector>

#include "context/Exchange.h"
#include "editors/MacroStepGrid.h"
#include "platform/qt/Ui.h"

class QCheckBox;
class QGroupBox;
class QHBoxLayout;
class QPushButton;
class QRadioButton;
class QScrollArea;
class QVBoxLayout;

namespace context {
struct AppContext;
}

namespace editors {

// What the two macro editors share: the page buttons, the frame whose heading
// shows a macro's title, the step grid, Help and OK, and the handlers that page
// through the working copy. Each editor says how a page is stored and shown.
// Closing an editor other than through OK unloads it without a commit.
class MacroEditor : public QDialog, public platform::Activatable {
    Q_OBJECT
public:
    // What sets one editor apart.
    struct Kind {
        const char* name;     // the window's name
        const char* caption;  // its title bar
        const char* heading;  // the frame's heading after loading
        int pages;
        std::string (*title)(int MacNum);
        const char* helpCaption;
        const char* helpTag;
    };

    void ShowMacNum(int Index);
    QString DisPlayMac(int MacNum) const;
    int Validate(int KeyAscii) const;

    void cmdHelp_Click();
    // Loads the working copy and shows page 1.
    void Form_Load();
    void lblCount_Click(int Index);
    // LMac1_Click to LMac5_Click: Row 0 to 4.
    void LMac_Click(int Row, int Index);
    void optSelect_Click(int Index);
    void SSScroll1_Scroll();

    void reject() override;

    std::vector<QRadioButton*> optSelect;
    QGroupBox* SSFrame1;
    MacroStepGrid* Grid;
    std::array<platform::ClickLabel*, kMacroRows> lblCount;
    QScrollArea* SSScroll1;
    std::array<QCheckBox*, kMacroRows> chkEn;
    std::array<StepCell*, model::kMacroSteps> LMac1, LMac2, LMac3, LMac4, LMac5;
    QPushButton* cmdOK;
    QPushButton* cmdHelp;

    int PageStart = 0;

protected:
    MacroEditor(context::AppContext& ctx, const Kind& kind);

    // The editor's own page rules, run by the shared handlers.
    virtual void loadWorkingCopy() = 0;
    virtual void storePage(int Group) = 0;
    virtual void displayPage(int GroupStart) = 0;

    // Shows the macro review of these values; they reach the review only when
    // it opens.
    void showReview(const context::ReviewExchange& review);

    // The row below the frame, left of Help and OK, for the editor's own controls.
    QHBoxLayout* buttonRow;
    context::AppContext& ctx_;

private:
    void wire();
    // Sets the frame's heading, an empty one included, with the rows in place.
    void showHeading(const QString& heading);

    const Kind& kind_;
    QVBoxLayout* frameLayout_;
    int titledTop_;  // the frame's top margin under a heading
    int rowsTop_;    // the room between the heading and the rows
};

}  // namespace editors
