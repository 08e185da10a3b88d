#pragma once
#include <QGroupBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QWidget>
#include <array>
#include <functional>
#include <vector>

#include "loader/BootLink.h"
#include "loader/HexFile.h"
#include "loader/Programmer.h"
#include "platform/qt/StatusBar.h"
#include "platform/qt/Ui.h"
#include "platform/qt/WindowKit.h"

namespace loader {

// Positions and sizes of the window are kept in twips, as designed.
inline constexpr int kWindowWidthTwips = 9360;
inline constexpr int kWindowHeightTwips = 5460;
inline constexpr int kPageLeft = 120;
inline constexpr int kPageTop = 840;
// The busy bar's block runs between these Left positions, one pixel a tick.
inline constexpr int kBlockLeftMin = 120;
inline constexpr int kBlockLeftMax = 5160;
inline constexpr int kBlockStep = 15;

// A status bar of sunken text panels, numbered from 1.

// The firmware loader's only window: a three-page wizard that finds the boot
// loader's port, reads the HEX file and programs it; the run itself is the
// Programmer's, the window shows its progress.
class ISPMain : public QWidget, private LinkDisplay, private ProgramDisplay {
    Q_OBJECT
public:
    ISPMain(platform::PortCtl& port, platform::Pacer& pacer, platform::Ui& ui,
            QWidget* parent = nullptr);

    void Win95Shrivel(QWidget* xForm);
    void ShowProgramSteps();
    void ShowUpdateComplete();
    void StartBusyBar();
    void StopBusyBar();
    bool LoadHexFile();

    void cmdExit_Click();
    void cmdPortTest_Click();
    void Command1_Click();
    void Form_Unload();
    void Next_1_Click();
    void Next_2_Click();
    void Timer1_Timer();

    // Places a page at its spot on the window and shows it.
    void showPage(QWidget* page);
    // The block's Left in twips.
    int blockLeft() const { return blockLeft_; }
    BootLink& link() { return link_; }
    HexTable& hex() { return hex_; }

    // Ends the program; tests replace it.
    std::function<void()> endProgram;

    bool MovingLeft = false;

    QLabel* Label7;
    QLabel* Label8;
    QLabel* Label9;
    QLabel* Image1;
    QWidget* PicGettingStarted;
    QWidget* PicSetup;
    QWidget* PicProgram;
    QGroupBox* Frame3;
    QLabel* LblGetStarted0;
    QLabel* LblGetStarted4;
    QLabel* Image2;
    QPushButton* Next_1;
    QGroupBox* Frame1;
    QLabel* Label1;
    QLabel* Label2;
    QLabel* Label3;
    QLabel* Label4;
    QLabel* Label5;
    QPushButton* cmdPortTest;
    QLabel* lblResults;
    QPushButton* Next_2;
    QGroupBox* Frame2;
    QPushButton* Command1;
    std::array<QLabel*, 4> lblPrg;
    QLabel* lblPrgm;
    QProgressBar* ProgressBar1;
    QLabel* Label10;
    QWidget* Shape1;
    QWidget* Shape2;
    QPushButton* cmdExit;
    platform::StatusBar* StatusBar1;
    platform::StatusBar* StatusBar2;
    QTimer* Timer1;

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void setResults(const std::string& text) override;
    void setPrgmCaption(const std::string& text) override;
    void showPrgmCaption() override;
    void setBarRange(int minimum, int maximum) override;
    void setBarValue(int value) override;
    void setBarVisible(bool visible) override;
    void setBusy(bool busy) override;
    void showCompletion() override;

    void buildPages();
    void wire();

    platform::Pacer& pacer_;
    platform::Ui& ui_;
    BootLink link_;
    Programmer programmer_;
    HexTable hex_;
    int blockLeft_ = kBlockLeftMin;
    bool unloading_ = false;
};

// The program's start procedure: shows page 1 of the window, not modal.
void Main(ISPMain& window);

}  // namespace loader
