#pragma once
#include <QMainWindow>
#include <array>
#include <string>

#include "context/MainWindowLink.h"
#include "platform/qt/Ui.h"

class QAction;
class QFrame;
class QGroupBox;
class QLabel;
class QMenu;
class QToolBar;

namespace context {
struct AppContext;
}
namespace platform {
class StatusBar;
}

namespace shell {

// The editor's main window: menus, toolbar, button-help panel and the two
// status bars. It keeps the current data-file path, which panel 1 of
// StatusBar1 shows; panel 2 shows the serial port status.
class VOR370E : public QMainWindow, public platform::Activatable, public context::MainWindowLink {
    Q_OBJECT
public:
    explicit VOR370E(context::AppContext& ctx);

    // Public methods.
    void Win95Shrivel(QWidget& xForm);
    void ProcessFileList(const std::string& FLName);
    bool CheckFileName(const std::string& FLName);
    void DisplayFileList();
    void OpenFile();
    bool OpenDataFile(const std::string& path);
    bool CheckAndReadFile(const std::string& path);

    // MainWindowLink
    void setPortStatus(const std::string& text) override;
    void EnableFileCommands(bool enabled) override;
    void SaveAFile() override;
    bool FileCommandsEnabled() const override { return fileCommandsEnabled_; }
    std::string CurrentPath() const override { return currentPath_; }
    void SetCurrentPath(const std::string& path) override;

    // Event handlers.
    void Form_Activate() override;
    // The exit prompt; sets cancel to keep the editor running.
    void Form_QueryUnload(bool& cancel, int unloadMode);
    void SSActiveToolBars1_ToolClick(const QString& key);
    void mnuFileList_Click(int index);

    // The menu item or separator of that name ("mnuOpen", "mnuSep4"), or nullptr.
    QAction* Menu(const QString& name) const;
    // The toolbar tool with the key ("ID_Open"), or nullptr.
    QAction* Tool(const QString& key) const;

    QMenu *mnuFile, *mnuEdit, *mnuTransfer, *mnuHelp;
    std::array<QAction*, 4> mnuFileList;

    QFrame* SSPanel2;  // holds the toolbar
    QToolBar* ToolBar1;
    QFrame* pnlIcon;
    std::array<QLabel*, 16> lblDes;
    QGroupBox* SSFrame1;
    platform::StatusBar* StatusBar1;
    platform::StatusBar* StatusBar2;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    struct Command;
    static const Command kCommands[];

    void buildMenus();
    void buildToolbar();
    QWidget* buildButtonHelp();
    // The command of the tool with the key (compared exactly), or nullptr.
    static const Command* toolCommand(const QString& key);
    void run(const Command& command);
    // The main window's own commands.
    void Open();
    void Save();
    void SaveAs();
    void Exit();
    void HomePage();
    void Manuals();
    void ShowAbout();
    // Writes the model; a failed write is reported with the path.
    bool WriteFile(const std::string& path);

    context::AppContext& ctx_;
    std::string currentPath_;
    bool fileCommandsEnabled_ = true;
};

// The main window of the context, loaded at first use.
VOR370E& MainWindow(context::AppContext& ctx);

}  // namespace shell
