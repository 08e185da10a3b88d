#pragma once
#include <QMainWindow>
#include <array>
#include <string>

#include "platform/qt/Ui.h"
#include "shell/MainWindowLink.h"

class QAction;
class QFrame;
class QGroupBox;
class QLabel;
class QMenu;
class QToolBar;

namespace shell {

struct AppContext;
class StatusBar;

// The editor's main window: menus, toolbar, button-help panel and the two
// status bars. Panel 1 of StatusBar1 is the one place that holds the current
// file path; panel 2 shows the serial port status.
class VOR370E : public QMainWindow, public platform::Activatable, public MainWindowLink {
    Q_OBJECT
public:
    explicit VOR370E(AppContext& ctx);

    // Public methods.
    void Win95Shrivel(QWidget& xForm);
    void ProcessFileList(const std::string& FLName);
    bool CheckFileName(const std::string& FLName);
    void DisplayFileList();
    void OpenFile();
    void SaveAFile() override;
    bool OpenDataFile(const std::string& path);
    bool CheckAndReadFile(const std::string& path);
    void EnableFileCommands(bool enabled) override;

    // MainWindowLink
    void setPortStatus(const std::string& text) override;
    std::string CurrentPath() const override;
    void SetCurrentPath(const std::string& path) override;

    // Event handlers.
    void Form_Activate() override;
    // The exit prompt; sets cancel to keep the editor running.
    void Form_QueryUnload(bool& cancel, int unloadMode);
    void SSActiveToolBars1_ToolClick(const QString& key);
    void mnuOpen_Click();
    void mnuSave_Click();
    void mnuSaveAs_Click();
    void mnuPrint_Click();
    void mnuFileList_Click(int index);
    void mnuExit_Click();
    void mnuZones_Click();
    void mnuCodes_Click();
    void mnuTimers_Click();
    void mnuCWID_Click();
    void mnuVocID_Click();
    void mnuTones_Click();
    void mnuMacrosE_Click();
    void mnuMacrosU_Click();
    void mnuScheduler_Click();
    void mnuDownload_Click();
    void mnuUpload_Click();
    void mnuTestSerial_Click();
    void mnuHomePage_Click();
    void mnuManuals_Click();
    void mnuAbout_Click();

    // The toolbar tool with the key, or nullptr.
    QAction* Tool(const QString& key) const;
    bool fileCommandsEnabled() const { return fileCommandsEnabled_; }

    QMenu *mnuFile, *mnuEdit, *mnuTransfer, *mnuHelp;
    QAction *mnuOpen, *mnuSep0, *mnuSave, *mnuSaveAs, *mnuSep1, *mnuPrint, *mnuSep3;
    std::array<QAction*, 4> mnuFileList;
    QAction *mnuSep4, *mnuExit;
    QAction *mnuZones, *mnuCodes, *mnuTimers, *mnuCWID, *mnuVocID, *mnuTones, *mnuMacrosE,
        *mnuMacrosU, *mnuScheduler;
    QAction *mnuDownload, *mnuUpload, *mnuSep, *mnuTestSerial;
    QAction *mnuHomePage, *mnuManuals, *mnuSep5, *mnuAbout;

    QFrame* SSPanel2;  // holds the toolbar
    QToolBar* ToolBar1;
    QFrame* pnlIcon;
    std::array<QLabel*, 16> lblDes;
    QGroupBox* SSFrame1;
    StatusBar* StatusBar1;
    StatusBar* StatusBar2;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void buildMenus();
    void buildToolbar();
    QWidget* buildButtonHelp();
    void connectHandlers();
    void Save();
    // Writes the model; a failed write is reported with the path.
    bool WriteFile(const std::string& path);

    AppContext& ctx_;
    bool fileCommandsEnabled_ = true;
};

}  // namespace shell
