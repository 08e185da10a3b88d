#pragma once
#include <QDialog>
#include <array>
#include <memory>
#include <span>
#include <string>

#include "platform/core/PacedTimer.h"
#include "platform/qt/Ui.h"
#include "report/core/ReportPages.h"
#include "report/core/ReportPrinter.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QTabWidget;

namespace context {
struct AppContext;
}

namespace report {

// The print window: one button per group of report pages, a box per pair of
// event and of user macros, and the report font. OK only hides it, so the
// boxes keep their state for the rest of the run.
class PrintData : public QDialog, public platform::Activatable, public ReportHost {
    Q_OBJECT
public:
    // Prints on the system's default printer (PDF files where there is none).
    explicit PrintData(context::AppContext& ctx);
    // Prints on the given printer instead.
    PrintData(context::AppContext& ctx, ReportPrinter& printer);
    ~PrintData() override;

    // Public methods; the pages themselves are ReportPages'.
    void PageHeading(bool WithPageSet);
    void Dispatch() override;
    static std::string Pchannel(const std::string& Zn, int X);
    void PrintPage1();
    void PrintPage1_1();
    void PrintPage3();
    void PrintPage4();
    void PrintPage5();
    void PrintPage6();
    void PrintPage7();
    void PrintEventMacros();
    void PrintUserMacros();
    static std::string EventMacTitles(int EMacNum);
    void FillSchSt(int P);

    // Event handlers.
    void cmdEvtAll_Click();
    void cmdEvtClear_Click();
    void cmdFont_Click();
    void cmdOK_Click();
    void cmdPage_Click(int Index);
    void cmdUserAll_Click();
    void cmdUserClear_Click();
    void Form_Activate() override;
    void Timer1_Timer();

    // What the pages read of the program.
    std::string PrinterFont() const override;
    std::string PrinterFontSize() const override;
    std::string CurrentPath() const override;
    std::string Today() const override;

    static constexpr int kRequestShownMs = 3000;

    QTabWidget* SSActiveTabs1;
    std::array<QPushButton*, 8> cmdPage;
    std::array<QLabel*, 6> Label1;
    QGroupBox* frmSel;
    std::array<QCheckBox*, kEventPairs> chkESel;
    QPushButton* cmdEvtAll;
    QPushButton* cmdEvtClear;
    QGroupBox* SSFrame5;
    std::array<QCheckBox*, kUserPairs> chkUSel;
    QPushButton* cmdUserAll;
    QPushButton* cmdUserClear;
    QPushButton* cmdFont;
    QLabel* lblFontName;
    QLabel* lblFontSize;
    QLabel* Label2;
    QLabel* lblRequest;
    platform::PacedTimer Timer1;
    QPushButton* cmdOK;

private:
    PrintData(context::AppContext& ctx, std::unique_ptr<ReportPrinter> own, ReportPrinter* printer);
    void buildControls();
    QWidget* buildPagesTab();
    QWidget* buildMacroTab(int pageIndex, QGroupBox* frame, std::span<QCheckBox*> boxes,
                           const QString& boxName, QPushButton* all, QPushButton* clear);
    void wire();
    // Tells the user once why a request could not be printed.
    void ReportFailures();
    // Where the jobs go, when no printer takes them: the folder, and the
    // files that the last request was written to.
    void ShowDestination();
    void ShowWrittenFiles();

    context::AppContext& ctx_;
    std::unique_ptr<ReportPrinter> ownPrinter_;
    ReportPrinter& printer_;
    ReportPages pages_;
};

}  // namespace report
