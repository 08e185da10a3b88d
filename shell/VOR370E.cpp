#include "shell/VOR370E.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <functional>
#include <utility>

#include "model/DataFile.h"
#include "shell/About.h"
#include "shell/AppContext.h"
#include "shell/HelpText.h"
#include "shell/Startup.h"
#include "shell/StatusBar.h"
#include "shell/ToolPictures.h"
#include "shell/WebPage.h"

namespace shell {

using platform::MsgButtons;
using platform::MsgIcon;

namespace {

constexpr const char* kFileFilter = "DAD-370 File(s) *.370)|*.370";

struct ToolDesign {
    const char* key;  // nullptr: a separator
    const char* caption;
    const char* tooltip;
};

constexpr ToolDesign kTools[] = {
    {"ID_SetUp", "SetUp", "Setup Program and Serial Port"},
    {nullptr, nullptr, nullptr},
    {"ID_Open", "Open", "Open Existing DAD-370 File"},
    {"ID_Save", "Save", "Save To File"},
    {nullptr, nullptr, nullptr},
    {"ID_Zones", "Zones", "Configure Zone Channels"},
    {"ID_Codes", "Codes", "Setup Control Codes"},
    {"ID_Timers", "Timers", "Setup DAD-370 Timer Values"},
    {nullptr, nullptr, nullptr},
    {"ID_CW", "CW", "Enter CW Call Letters"},
    {"ID_Tones", "Tones", "Setup Courtesy Tones"},
    {"ID_Messages", "Messages", "Program Voice Messages"},
    {"ID_EMacros", "EMacros", "Program Event Macros"},
    {"ID_UMacros", "UMacros", "Program User Macros"},
    {"ID_Scheduler", "Scheduler", "Program Scheduled Events"},
    {"ID_Print", "Print", "Send Data To A Printer"},
    {nullptr, nullptr, nullptr},
    {"ID_UpLoad", "UpLoad", "Upload Data To DAD-370"},
    {"ID_DnLoad", "DnLoad", "Download Data From DAD-370"},
    {nullptr, nullptr, nullptr},
    {"ID_Exit", "Exit", "Exit DAD-370 Editor Program"},
};

// The rows of the button-help panel, top to bottom.
constexpr std::pair<const char*, const char*> kButtonHelp[16] = {
    {"ID_SetUp", "Setup DAD-370 Editor"},
    {"ID_Open", "File Open"},
    {"ID_Save", "Save Data To Hard Drive"},
    {"ID_Zones", "Edit  Zone Channels"},
    {"ID_Codes", "Edit Control Codes"},
    {"ID_Timers", "Edit System Timers"},
    {"ID_CW", "Program CW Identification"},
    {"ID_Messages", "Program Voice Identification"},
    {"ID_Tones", "Program Courtesy Beeps"},
    {"ID_EMacros", "Program Event Macros"},
    {"ID_UMacros", "Program User Macros"},
    {"ID_Scheduler", "Program Scheduler"},
    {"ID_Print", "Send Editor Data to a Printer"},
    {"ID_UpLoad", "Upload DAD-370 Data"},
    {"ID_DnLoad", "Download DAD-370 Data"},
    {"ID_Exit", "Exit DAD-370 Editor"},
};

// The tools that need a loaded configuration, in the order they are switched.
constexpr const char* kFileTools[] = {"ID_Save",    "ID_Zones",    "ID_Codes", "ID_Timers",
                                      "ID_CW",      "ID_Messages", "ID_Tones", "ID_EMacros",
                                      "ID_UMacros", "ID_UpLoad",   "ID_Print", "ID_Scheduler"};

std::string trimBlanks(const std::string& s) {
    const auto first = s.find_first_not_of(' ');
    if (first == std::string::npos)
        return {};
    return s.substr(first, s.find_last_not_of(' ') - first + 1);
}

bool endsWith370(const std::string& path) {
    return path.size() >= 4 && path.compare(path.size() - 4, 4, ".370") == 0;
}

// The hourglass on a window for as long as a file operation runs.
class Hourglass {
public:
    explicit Hourglass(QWidget& w) : w_(w) { w_.setCursor(Qt::WaitCursor); }
    ~Hourglass() { w_.unsetCursor(); }
    Hourglass(const Hourglass&) = delete;
    Hourglass& operator=(const Hourglass&) = delete;

private:
    QWidget& w_;
};

// A command of another part of the editor; it does nothing until that part
// has wired it (see WindowCommands).
void run(const std::function<void()>& command) {
    if (command)
        command();
}

}  // namespace

VOR370E::VOR370E(AppContext& ctx) : ctx_(ctx) {
    setObjectName("VOR370E");
    setWindowIcon(QIcon(ProgramPicture(64)));
    buildMenus();

    auto* central = new QWidget(this);
    auto* column = new QVBoxLayout(central);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    SSPanel2 = new QFrame(central);
    SSPanel2->setObjectName("SSPanel2");
    SSPanel2->setFrameStyle(QFrame::Panel | QFrame::Raised);
    auto* toolRow = new QVBoxLayout(SSPanel2);
    toolRow->setContentsMargins(2, 2, 2, 2);
    buildToolbar();
    toolRow->addWidget(ToolBar1);
    column->addWidget(SSPanel2);

    // The help panel fills the height between the toolbar and the status bars.
    auto* middle = new QHBoxLayout;
    middle->setContentsMargins(6, 6, 6, 6);
    middle->addWidget(buildButtonHelp());
    SSFrame1 = new QGroupBox("DAD-370 Repeater Controller", central);
    SSFrame1->setObjectName("SSFrame1");
    auto* frameLayout = new QVBoxLayout(SSFrame1);
    auto* picture = new QLabel(SSFrame1);
    picture->setPixmap(ProgramPicture(160));
    picture->setAlignment(Qt::AlignCenter);
    auto* title = new QLabel("DAD-370 Repeater Controller Editor", SSFrame1);
    QFont big = title->font();
    big.setPointSizeF(big.pointSizeF() * 1.5);
    big.setBold(true);
    title->setFont(big);
    title->setAlignment(Qt::AlignCenter);
    frameLayout->addStretch();
    frameLayout->addWidget(picture);
    frameLayout->addWidget(title);
    frameLayout->addStretch();
    middle->addWidget(SSFrame1, 1);
    column->addLayout(middle, 1);

    StatusBar1 = new StatusBar({3, 1}, central);
    StatusBar1->setObjectName("StatusBar1");
    StatusBar2 = new StatusBar({1, 1, 1}, central);
    StatusBar2->setObjectName("StatusBar2");
    column->addWidget(StatusBar1);
    column->addWidget(StatusBar2);
    setCentralWidget(central);
    resize(1040, 700);

    connectHandlers();
}

void VOR370E::buildMenus() {
    auto item = [](QMenu* menu, const char* name, const char* caption) {
        QAction* a = menu->addAction(caption);
        a->setObjectName(name);
        return a;
    };
    auto separator = [](QMenu* menu, const char* name) {
        QAction* a = menu->addSeparator();
        a->setObjectName(name);
        return a;
    };
    mnuFile = menuBar()->addMenu("&File");
    mnuFile->setObjectName("mnuFile");
    mnuOpen = item(mnuFile, "mnuOpen", "&Open DAD-370 File...");
    mnuSep0 = separator(mnuFile, "mnuSep0");
    mnuSave = item(mnuFile, "mnuSave", "Sa&ve DAD-370 File");
    mnuSaveAs = item(mnuFile, "mnuSaveAs", "Sav&e DAD-370 File As...");
    mnuSep1 = separator(mnuFile, "mnuSep1");
    mnuPrint = item(mnuFile, "mnuPrint", "&Print...");
    mnuSep3 = separator(mnuFile, "mnuSep3");
    for (int i = 0; i < 4; ++i) {
        mnuFileList[i] = item(mnuFile, "mnuFileList", "");
        mnuFileList[i]->setVisible(false);
    }
    mnuSep4 = separator(mnuFile, "mnuSep4");
    mnuSep4->setVisible(false);
    mnuExit = item(mnuFile, "mnuExit", "E&xit");

    mnuEdit = menuBar()->addMenu("&Edit");
    mnuEdit->setObjectName("mnuEdit");
    mnuZones = item(mnuEdit, "mnuZones", "&Zone Channels...");
    mnuCodes = item(mnuEdit, "mnuCodes", "&Control Codes...");
    mnuTimers = item(mnuEdit, "mnuTimers", "&System Timers...");
    mnuCWID = item(mnuEdit, "mnuCWID", "CW &Identification...");
    mnuVocID = item(mnuEdit, "mnuVocID", "&Voice Messages...");
    mnuTones = item(mnuEdit, "mnuTones", "Courtesy &Tones...");
    mnuMacrosE = item(mnuEdit, "mnuMacrosE", "&Event Macros...");
    mnuMacrosU = item(mnuEdit, "mnuMacrosU", "&User Macros...");
    mnuScheduler = item(mnuEdit, "mnuScheduler", "&Scheduler...");

    mnuTransfer = menuBar()->addMenu("&Transfer");
    mnuTransfer->setObjectName("mnuTransfer");
    mnuDownload = item(mnuTransfer, "mnuDownload", "&Download Data From DAD-370...");
    mnuUpload = item(mnuTransfer, "mnuUpload", "&Upload Data To DAD-370...");
    mnuSep = separator(mnuTransfer, "mnuSep");
    mnuTestSerial = item(mnuTransfer, "mnuTestSerial", "&Test DAD-370 Serial Port Connection...");

    mnuHelp = menuBar()->addMenu("&Help");
    mnuHelp->setObjectName("mnuHelp");
    mnuHomePage = item(mnuHelp, "mnuHomePage", "&DAD Home Page on the Web...");
    mnuManuals = item(mnuHelp, "mnuManuals", "&Manuals on the Web...");
    mnuSep5 = separator(mnuHelp, "mnuSep5");
    mnuAbout = item(mnuHelp, "mnuAbout", "&About DAD-370 Editor");

    // File and Transfer open for use once start-up is through.
    mnuFile->menuAction()->setEnabled(false);
    mnuTransfer->menuAction()->setEnabled(false);
}

void VOR370E::buildToolbar() {
    ToolBar1 = new QToolBar("ToolBar1", SSPanel2);
    ToolBar1->setObjectName("ToolBar1");
    ToolBar1->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    ToolBar1->setIconSize(QSize(32, 32));
    ToolBar1->setMovable(false);
    ToolBar1->setFloatable(false);
    for (const ToolDesign& t : kTools) {
        if (!t.key) {
            ToolBar1->addSeparator();
            continue;
        }
        QAction* tool = ToolBar1->addAction(ToolPicture(t.key), t.caption);
        tool->setObjectName(t.key);
        tool->setToolTip(t.tooltip);
        tool->setData(QString(t.key));
        ToolBar1->widgetForAction(tool)->setObjectName(t.key);
    }
}

QWidget* VOR370E::buildButtonHelp() {
    pnlIcon = new QFrame(this);
    pnlIcon->setObjectName("pnlIcon");
    pnlIcon->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    pnlIcon->setFixedWidth(250);
    auto* grid = new QGridLayout(pnlIcon);
    grid->setContentsMargins(8, 6, 8, 6);
    grid->setVerticalSpacing(1);
    auto* heading = new QLabel("Toolbar Help", pnlIcon);
    QFont bold = heading->font();
    bold.setBold(true);
    heading->setFont(bold);
    grid->addWidget(heading, 0, 0, 1, 2, Qt::AlignHCenter);
    for (int i = 0; i < 16; ++i) {
        auto* picture = new QLabel(pnlIcon);
        picture->setPixmap(ToolPicture(kButtonHelp[i].first).pixmap(22, 22));
        lblDes[i] = new QLabel(kButtonHelp[i].second, pnlIcon);
        lblDes[i]->setObjectName(QString("lblDes%1").arg(i));
        grid->addWidget(picture, i + 1, 0);
        grid->addWidget(lblDes[i], i + 1, 1);
    }
    auto* note = new QLabel(
        "Note: This icon listing may be disabled upon program start.  See the Setup Dialog.",
        pnlIcon);
    note->setWordWrap(true);
    QFont small = note->font();
    small.setPointSizeF(small.pointSizeF() * 0.85);
    note->setFont(small);
    grid->addWidget(note, 17, 0, 1, 2);
    grid->setColumnStretch(1, 1);
    grid->setRowStretch(18, 1);
    return pnlIcon;
}

void VOR370E::connectHandlers() {
    connect(ToolBar1, &QToolBar::actionTriggered, this,
            [this](QAction* tool) { SSActiveToolBars1_ToolClick(tool->data().toString()); });
    const std::pair<QAction*, void (VOR370E::*)()> items[] = {
        {mnuOpen, &VOR370E::mnuOpen_Click},
        {mnuSave, &VOR370E::mnuSave_Click},
        {mnuSaveAs, &VOR370E::mnuSaveAs_Click},
        {mnuPrint, &VOR370E::mnuPrint_Click},
        {mnuExit, &VOR370E::mnuExit_Click},
        {mnuZones, &VOR370E::mnuZones_Click},
        {mnuCodes, &VOR370E::mnuCodes_Click},
        {mnuTimers, &VOR370E::mnuTimers_Click},
        {mnuCWID, &VOR370E::mnuCWID_Click},
        {mnuVocID, &VOR370E::mnuVocID_Click},
        {mnuTones, &VOR370E::mnuTones_Click},
        {mnuMacrosE, &VOR370E::mnuMacrosE_Click},
        {mnuMacrosU, &VOR370E::mnuMacrosU_Click},
        {mnuScheduler, &VOR370E::mnuScheduler_Click},
        {mnuDownload, &VOR370E::mnuDownload_Click},
        {mnuUpload, &VOR370E::mnuUpload_Click},
        {mnuTestSerial, &VOR370E::mnuTestSerial_Click},
        {mnuHomePage, &VOR370E::mnuHomePage_Click},
        {mnuManuals, &VOR370E::mnuManuals_Click},
        {mnuAbout, &VOR370E::mnuAbout_Click},
    };
    for (const auto& [action, handler] : items)
        connect(action, &QAction::triggered, this, handler);
    for (int i = 0; i < 4; ++i)
        connect(mnuFileList[i], &QAction::triggered, this, [this, i] { mnuFileList_Click(i); });
}

QAction* VOR370E::Tool(const QString& key) const {
    for (QAction* a : ToolBar1->actions())
        if (a->objectName() == key)
            return a;
    return nullptr;
}

// ---- public methods ----

void VOR370E::Win95Shrivel(QWidget& xForm) {
    xForm.showMinimized();
}

void VOR370E::ProcessFileList(const std::string& FLName) {
    auto& hold = ctx_.settings.HoldFile;
    for (const auto& f : hold)
        if (f == FLName)
            return;
    for (int k = 3; k > 0; --k)
        hold[k] = hold[k - 1];
    hold[0] = FLName;
    DisplayFileList();
}

void VOR370E::DisplayFileList() {
    bool any = false;
    for (int k = 1; k <= 4; ++k) {
        const QString path = QString::fromStdString(ctx_.settings.HoldFile[k - 1]);
        if (path.isEmpty())
            continue;
        const QString number = QString("&%1").arg(k);
        mnuFileList[k - 1]->setText(path.size() <= 46 ? number + "  " + path
                                                      : number + " .." + path.right(46));
        mnuFileList[k - 1]->setVisible(true);
        any = true;
    }
    if (any)
        mnuSep4->setVisible(true);
}

bool VOR370E::CheckFileName(const std::string& FLName) {
    if (endsWith370(FLName))
        return true;
    ctx_.ui.msgBox("Error, Filename must contain the extension .370.", MsgButtons::OK,
                   MsgIcon::Critical, "File Save Error");
    return false;
}

void VOR370E::OpenFile() {
    platform::FileDialogOptions options;
    options.title = "Open";
    options.filter = kFileFilter;
    options.initialDir = ctx_.programFolder;
    const auto chosen = ctx_.ui.getOpenFileName(options);
    ctx_.pacer.pump();
    if (!chosen)
        return;
    OpenDataFile(*chosen);
}

bool VOR370E::OpenDataFile(const std::string& path) {
    if (!CheckAndReadFile(path)) {
        ctx_.ui.msgBox("DAD-370 File Open Error!:\n" + path + "   ", MsgButtons::OK,
                       MsgIcon::Critical, "DAD-370 File Open Error");
        return false;
    }
    SetCurrentPath(" " + path);
    ProcessFileList(path);
    EnableFileCommands(true);
    return true;
}

bool VOR370E::CheckAndReadFile(const std::string& path) {
    if (!endsWith370(path))
        return false;
    bool read = false;
    int error = 0;
    {
        Hourglass busy(*this);
        try {
            read = model::ReadDataFile(ctx_.config, path);
        } catch (const std::bad_alloc&) {
            error = 7;  // out of memory
        } catch (...) {
            error = 51;  // internal error
        }
    }
    if (error != 0) {
        ReportError(ctx_.ui, error);
        return false;
    }
    if (!read)
        EnableFileCommands(false);
    return read;
}

void VOR370E::SaveAFile() {
    platform::FileDialogOptions options;
    options.title = "Save As";
    options.filter = kFileFilter;
    options.initialDir = ctx_.programFolder;
    options.fileName = trimBlanks(CurrentPath());
    options.confirmOverwrite = true;
    const auto chosen = ctx_.ui.getSaveFileName(options);
    ctx_.pacer.pump();
    if (!chosen || chosen->empty() || !CheckFileName(*chosen))
        return;
    // The new name becomes current only once the file is really there, so a
    // failed write leaves the editor naming the file it came from.
    if (WriteFile(*chosen))
        SetCurrentPath(*chosen);
}

void VOR370E::Save() {
    const std::string path = CurrentPath();
    if (path.empty()) {
        SaveAFile();
        return;
    }
    WriteFile(path);
}

bool VOR370E::WriteFile(const std::string& path) {
    bool written = false;
    {
        Hourglass busy(*this);
        written = model::WriteDataFile(ctx_.config, path);
    }
    if (!written)
        ctx_.ui.msgBox(
            "DAD-370 File Save Error!:\n" + trimBlanks(path) + "\nThe file was not saved.",
            MsgButtons::OK, MsgIcon::Critical, "DAD-370 File Save Error");
    return written;
}

void VOR370E::EnableFileCommands(bool enabled) {
    for (const char* key : kFileTools)
        Tool(key)->setEnabled(enabled);
    mnuUpload->setEnabled(enabled);
    mnuPrint->setEnabled(enabled);
    mnuEdit->menuAction()->setEnabled(enabled);
    mnuSave->setEnabled(enabled);
    mnuSaveAs->setEnabled(enabled);
    fileCommandsEnabled_ = enabled;
}

void VOR370E::setPortStatus(const std::string& text) {
    StatusBar1->SetPanelText(2, QString::fromStdString(text));
}

std::string VOR370E::CurrentPath() const {
    return StatusBar1->PanelText(1).toStdString();
}

void VOR370E::SetCurrentPath(const std::string& path) {
    StatusBar1->SetPanelText(1, QString::fromStdString(path));
}

// ---- event handlers ----

void VOR370E::Form_Activate() {
    setWindowTitle(" DAD-370 Windows Editor");
}

void VOR370E::Form_QueryUnload(bool& cancel, int /*unloadMode*/) {
    const std::string path = CurrentPath();
    // After a failed read the model mixes two files while the panel still
    // names the earlier one; writing that over it unasked would lose it.
    const bool offerSave = !path.empty() && fileCommandsEnabled_;
    if (offerSave) {
        ctx_.ui.beep();
        ctx_.pacer.pump();
        const auto answer = ctx_.ui.msgBox(" Do you want to save any changes to: \n" + path + "   ",
                                           MsgButtons::YesNoCancel, MsgIcon::Question,
                                           " DAD-370 Repeater Controller Editor");
        if (answer == platform::MsgAnswer::Cancel) {
            cancel = true;
            return;
        }
        SaveSettings(ctx_);
        if (answer == platform::MsgAnswer::Yes && !WriteFile(path)) {
            cancel = true;  // stay open so the changes can still be saved elsewhere
            return;
        }
    } else {
        SaveSettings(ctx_);
    }
    Win95Shrivel(*this);
    run(ctx_.endProgram);
}

void VOR370E::closeEvent(QCloseEvent* event) {
    bool cancel = false;
    Form_QueryUnload(cancel, 0);
    if (cancel)
        event->ignore();
    else
        event->accept();
}

void VOR370E::SSActiveToolBars1_ToolClick(const QString& key) {
    const std::pair<const char*, void (VOR370E::*)()> tools[] = {
        {"ID_SetUp", nullptr},
        {"ID_Open", &VOR370E::mnuOpen_Click},
        {"ID_Save", &VOR370E::Save},
        {"ID_Zones", &VOR370E::mnuZones_Click},
        {"ID_Codes", &VOR370E::mnuCodes_Click},
        {"ID_Timers", &VOR370E::mnuTimers_Click},
        {"ID_CW", &VOR370E::mnuCWID_Click},
        {"ID_Messages", &VOR370E::mnuVocID_Click},
        {"ID_Tones", &VOR370E::mnuTones_Click},
        {"ID_EMacros", &VOR370E::mnuMacrosE_Click},
        {"ID_UMacros", &VOR370E::mnuMacrosU_Click},
        {"ID_Scheduler", &VOR370E::mnuScheduler_Click},
        {"ID_Print", &VOR370E::mnuPrint_Click},
        {"ID_UpLoad", &VOR370E::mnuUpload_Click},
        {"ID_DnLoad", &VOR370E::mnuDownload_Click},
        {"ID_Exit", &VOR370E::mnuExit_Click},
    };
    for (const auto& [k, handler] : tools) {
        if (key != k)
            continue;
        if (handler)
            (this->*handler)();
        else
            run(ctx_.commands.Setup);  // Setup has a tool only
        return;
    }
}

void VOR370E::mnuOpen_Click() {
    OpenFile();
}

// With no file named (a download whose Save As was cancelled) the menu item
// offers Save As, as the tool does.
void VOR370E::mnuSave_Click() {
    Save();
}

void VOR370E::mnuSaveAs_Click() {
    SaveAFile();
}

void VOR370E::mnuFileList_Click(int index) {
    const std::string path = ctx_.settings.HoldFile[index];
    if (!path.empty())
        OpenDataFile(path);
}

void VOR370E::mnuExit_Click() {
    close();
}

// The windows of the editors, transfers and report are opened by the parts
// that own them, through ctx.commands (AppContext.h); until a part has wired
// its command, the item does nothing.
void VOR370E::mnuPrint_Click() {
    run(ctx_.commands.PrintData);
}
void VOR370E::mnuZones_Click() {
    run(ctx_.commands.Zones);
}
void VOR370E::mnuCodes_Click() {
    run(ctx_.commands.Codes);
}
void VOR370E::mnuTimers_Click() {
    run(ctx_.commands.Timers);
}
void VOR370E::mnuCWID_Click() {
    run(ctx_.commands.CWForm);
}
void VOR370E::mnuVocID_Click() {
    run(ctx_.commands.Voice);
}
void VOR370E::mnuTones_Click() {
    run(ctx_.commands.Tone);
}
void VOR370E::mnuMacrosE_Click() {
    run(ctx_.commands.EMacros);
}
void VOR370E::mnuMacrosU_Click() {
    run(ctx_.commands.UMacros);
}
void VOR370E::mnuScheduler_Click() {
    run(ctx_.commands.Scheduler);
}
void VOR370E::mnuDownload_Click() {
    run(ctx_.commands.Download);
}
void VOR370E::mnuUpload_Click() {
    run(ctx_.commands.Upload);
}
void VOR370E::mnuTestSerial_Click() {
    run(ctx_.commands.TestSerial);
}

void VOR370E::mnuHomePage_Click() {
    OpenWebPage(std::string(kMakerSite) + kHomePage);
}

void VOR370E::mnuManuals_Click() {
    OpenWebPage(std::string(kMakerSite) + kManualsPage);
}

void VOR370E::mnuAbout_Click() {
    About& about = ctx_.forms.get<About>();
    about.cmdOK->setVisible(true);
    ctx_.ui.showModal(about);
}

}  // namespace shell
