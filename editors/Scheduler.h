#pragma once
#include <QDialog>
#include <array>
#include <memory>
#include <string>

#include "context/QtItemList.h"
#include "editors/logic/ScheduleFields.h"
#include "platform/qt/Ui.h"

class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

namespace context {
struct AppContext;
}

namespace editors {

// The twenty scheduler entries, five to a page, edited on the working copy and
// written back to the model by OK only.
class Scheduler : public QDialog, public platform::Activatable {
    Q_OBJECT
public:
    explicit Scheduler(context::AppContext& ctx);

    void DisCount(int Count);
    static int DisMonth(const std::string& Mn);
    static int DisWeekDay(const std::string& Wk);
    void LoadStruct();
    void SavePage(int Group);
    void LoadPage();
    void DisRow(int Group, int Row);
    void FillCombos();
    static int DisDOM(const std::string& DOM);
    void SaveAllSched();
    static int Validate(int KeyAscii, int Ln);

    void chkEn_Click(int Index, int Value);
    void cmdOK_Click();
    void Form_Activate() override;
    void Form_Load();
    void optSel_Click(int Index);
    void txtTime_KeyPress(int Index, int& KeyAscii);

    // Closing through the frame writes nothing back and unloads.
    void reject() override;

    static constexpr int kRows = kRowsPerPage;
    template <class W>
    using Rows = std::array<W*, kRows>;

    QGroupBox* Frame1;
    std::array<QRadioButton*, 4> optSel;
    Rows<QLabel> lblCount;
    Rows<QCheckBox> chkEn;
    Rows<QLineEdit> txtTime;
    Rows<QComboBox> cmbDOW;
    Rows<QComboBox> cmbMonth;
    Rows<QComboBox> cmbDOM;
    std::array<QLabel*, 4> Label1;
    QLabel* Label2;
    QPlainTextEdit* Text1;
    QPushButton* cmdOK;
    QLabel* Image1;
    std::array<QFrame*, 6> Line;  // Line1 to Line6

    // Working-copy index of the entry in the first row: 0, 5, 10 or 15.
    int PageStart = 0;

private:
    void buildControls();
    void wire();

    context::AppContext& ctx_;
    QWidget* controls_ = nullptr;  // everything left of the help box
};

}  // namespace editors
