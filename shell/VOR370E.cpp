/*
 * Implements the main window. A table of commands drives its menus, its toolbar and its
 * button-help panel, and each menu item or tool runs its row either as a member handler or through
 * a slot of the context's WindowCommands. File handling keeps four recent paths in the settings,
 * reads a .370 file into the shared configuration and writes it back. The current path and the
 * port status are shown in the upper status bar. EnableFileCommands switches every row marked as
 * needing a file together with the Edit menu. Closing asks about saving, writes the settings and
 * ends the program through the context.
 */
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
#include <system_error>
#include <utility>

#include "context/AppContext.h"
#include "context/HelpText.h"
#include "model/DataFile.h"
#include "platform/qt/StatusBar.h"
#include "shell/About.h"
#include "shell/Settings.h"
#include "shell/ToolPictures.h"
#include "shell/WebPage.h"

namespace shell {

using platform::MsgButtons;
using platform::MsgIcon;

namespace {

constexpr const char* kFileFilter = "DAD-370 File(s) *.370)|*.370";

bool endsWith370(const std::string& path) {
    return path.size() >= 4 && path.compare(path.size() - 4, 4, ".370") == 0;
}

// The hourglass on a window for as long as a file operation runs.
class Hourglass {
public:
    // Shows the wait cursor for as long as the object lives. Callers scope it in a block so the
    // cursor is restored before any message box opens, and copying is deleted so the cursor is
    // reset only once.
    explicit Hourglass(QWidget& w) : w_(w) { w_.setCursor(Qt::WaitCursor); }
    ~Hourglass() { w_.unsetCursor(); }
    Hourglass(const Hourglass&) = delete;
    Hourglass& operator=(const Hourglass&) = delete;

private:
    QWidget& w_;
};

// Indexes the four menus in buildMenus. ToolOnly lies past them and is used only by rows that have
// no menu name.
enum Bar { File, Edit, Transfer, Help, ToolOnly };

}  // namespace

// One row per menu item, separator and tool. A command either runs a handler of
// the main window or opens a window of another part of the editor through its
// slot in the context's commands, which does nothing until the wiring fills it.
struct VOR370E::Command {
    // The menu this row belongs to, used as the index into the menu array in buildMenus.
    Bar bar;
    const char* menuName;  // nullptr: a tool only
    const char* menuCaption;
    const char* toolKey;  // nullptr: a menu item only
    const char* toolCaption;
    const char* toolTip;
    const char* helpRow;  // the row of the button-help panel
    bool needsFile;       // switched by EnableFileCommands
    // run prefers this member handler and looks at slot only when this is null.
    void (VOR370E::*own)();
    // A pointer to one std::function member of WindowCommands, so a row names its slot before any
    // WindowCommands object exists and run reads it from the context's commands.
    std::function<void()> context::WindowCommands::*slot;
};

using WC = context::WindowCommands;

// Every key in kToolbar and kButtonHelp must have a row here with that toolKey, because
// buildToolbar and buildButtonHelp dereference toolCommand's result without a check. Every
// needsFile row with a toolKey must also be on the toolbar, because EnableFileCommands
// dereferences what Tool returns.
const VOR370E::Command VOR370E::kCommands[] = {
    {File, "mnuOpen", "&Open DAD-370 File...", "ID_Open", "Open", "Open Existing DAD-370 File",
     "File Open", false, &VOR370E::Open, nullptr},
    {File, "mnuSep0", nullptr, nullptr, nullptr, nullptr, nullptr, false, nullptr, nullptr},
    {File, "mnuSave", "Sa&ve DAD-370 File", "ID_Save", "Save", "Save To File",
     "Save Data To Hard Drive", true, &VOR370E::Save, nullptr},
    {File, "mnuSaveAs", "Sav&e DAD-370 File As...", nullptr, nullptr, nullptr, nullptr, true,
     &VOR370E::SaveAs, nullptr},
    {File, "mnuSep1", nullptr, nullptr, nullptr, nullptr, nullptr, false, nullptr, nullptr},
    {File, "mnuPrint", "&Print...", "ID_Print", "Print", "Send Data To A Printer",
     "Send Editor Data to a Printer", true, nullptr, &WC::PrintData},
    {File, "mnuSep3", nullptr, nullptr, nullptr, nullptr, nullptr, false, nullptr, nullptr},
    // The recent files (mnuFileList) follow here.
    {File, "mnuSep4", nullptr, nullptr, nullptr, nullptr, nullptr, false, nullptr, nullptr},
    {File, "mnuExit", "E&xit", "ID_Exit", "Exit", "Exit DAD-370 Editor Program",
     "Exit DAD-370 Editor", false, &VOR370E::Exit, nullptr},

    {Edit, "mnuZones", "&Zone Channels...", "ID_Zones", "Zones", "Configure Zone Channels",
     "Edit  Zone Channels", true, nullptr, &WC::Zones},
    {Edit, "mnuCodes", "&Control Codes...", "ID_Codes", "Codes", "Setup Control Codes",
     "Edit Control Codes", true, nullptr, &WC::Codes},
    {Edit, "mnuTimers", "&System Timers...", "ID_Timers", "Timers", "Setup DAD-370 Timer Values",
     "Edit System Timers", true, nullptr, &WC::Timers},
    {Edit, "mnuCWID", "CW &Identification...", "ID_CW", "CW", "Enter CW Call Letters",
     "Program CW Identification", true, nullptr, &WC::CWForm},
    {Edit, "mnuVocID", "&Voice Messages...", "ID_Messages", "Messages", "Program Voice Messages",
     "Program Voice Identification", true, nullptr, &WC::Voice},
    {Edit, "mnuTones", "Courtesy &Tones...", "ID_Tones", "Tones", "Setup Courtesy Tones",
     "Program Courtesy Beeps", true, nullptr, &WC::Tone},
    {Edit, "mnuMacrosE", "&Event Macros...", "ID_EMacros", "EMacros", "Program Event Macros",
     "Program Event Macros", true, nullptr, &WC::EMacros},
    {Edit, "mnuMacrosU", "&User Macros...", "ID_UMacros", "UMacros", "Program User Macros",
     "Program User Macros", true, nullptr, &WC::UMacros},
    {Edit, "mnuScheduler", "&Scheduler...", "ID_Scheduler", "Scheduler", "Program Scheduled Events",
     "Program Scheduler", true, nullptr, &WC::Scheduler},

    {Transfer, "mnuDownload", "&Download Data From DAD-370...", "ID_DnLoad", "DnLoad",
     "Download Data From DAD-370", "Download DAD-370 Data", false, nullptr, &WC::Download},
    {Transfer, "mnuUpload", "&Upload Data To DAD-370...", "ID_UpLoad", "UpLoad",
     "Upload Data To DAD-370", "Upload DAD-370 Data", true, nullptr, &WC::Upload},
    {Transfer, "mnuSep", nullptr, nullptr, nullptr, nullptr, nullptr, false, nullptr, nullptr},
    {Transfer, "mnuTestSerial", "&Test DAD-370 Serial Port Connection...", nullptr, nullptr,
     nullptr, nullptr, false, nullptr, &WC::TestSerial},

    {Help, "mnuHomePage", "&DAD Home Page on the Web...", nullptr, nullptr, nullptr, nullptr, false,
     &VOR370E::HomePage, nullptr},
    {Help, "mnuManuals", "&Manuals on the Web...", nullptr, nullptr, nullptr, nullptr, false,
     &VOR370E::Manuals, nullptr},
    {Help, "mnuSep5", nullptr, nullptr, nullptr, nullptr, nullptr, false, nullptr, nullptr},
    {Help, "mnuAbout", "&About DAD-370 Editor", nullptr, nullptr, nullptr, nullptr, false,
     &VOR370E::ShowAbout, nullptr},

    // Setup has a tool only.
    {ToolOnly, nullptr, nullptr, "ID_SetUp", "SetUp", "Setup Program and Serial Port",
     "Setup DAD-370 Editor", false, nullptr, &WC::Setup},
};

namespace {

// The toolbar, left to right; nullptr is a separator.
constexpr const char* kToolbar[] = {
    "ID_SetUp",     nullptr,    "ID_Open", "ID_Save",   nullptr,       "ID_Zones",   "ID_Codes",
    "ID_Timers",    nullptr,    "ID_CW",   "ID_Tones",  "ID_Messages", "ID_EMacros", "ID_UMacros",
    "ID_Scheduler", "ID_Print", nullptr,   "ID_UpLoad", "ID_DnLoad",   nullptr,      "ID_Exit",
};

// The rows of the button-help panel, top to bottom.
constexpr const char* kButtonHelp[16] = {
    "ID_SetUp", "ID_Open",     "ID_Save",   "ID_Zones",   "ID_Codes",   "ID_Timers",
    "ID_CW",    "ID_Messages", "ID_Tones",  "ID_EMacros", "ID_UMacros", "ID_Scheduler",
    "ID_Print", "ID_UpLoad",   "ID_DnLoad", "ID_Exit",
};

}  // namespace

VOR370E::VOR370E(context::AppContext& ctx) : ctx_(ctx) {
    setObjectName("VOR370E");
    setWindowIcon(QIcon(ProgramPicture(64)));
    // Menus are built first, because buildMenus also creates the hidden recent-file items that
    // DisplayFileList fills later.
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
    // SSPanel2 has to exist first, since buildToolbar makes it the toolbar's parent.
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

    // SetCurrentPath writes panel 1 and setPortStatus writes panel 2 of StatusBar1. The start
    // procedure puts the date in panel 3 of StatusBar2.
    StatusBar1 = new platform::StatusBar({3, 1}, central);
    StatusBar1->setObjectName("StatusBar1");
    StatusBar2 = new platform::StatusBar({1, 1, 1}, central);
    StatusBar2->setObjectName("StatusBar2");
    column->addWidget(StatusBar1);
    column->addWidget(StatusBar2);
    setCentralWidget(central);
    resize(1040, 700);

    // Each tool carries its key as data, set in buildToolbar, so one handler serves the whole
    // toolbar.
    connect(ToolBar1, &QToolBar::actionTriggered, this,
            [this](QAction* tool) { SSActiveToolBars1_ToolClick(tool->data().toString()); });
}

void VOR370E::buildMenus() {
    mnuFile = menuBar()->addMenu("&File");
    mnuFile->setObjectName("mnuFile");
    mnuEdit = menuBar()->addMenu("&Edit");
    mnuEdit->setObjectName("mnuEdit");
    mnuTransfer = menuBar()->addMenu("&Transfer");
    mnuTransfer->setObjectName("mnuTransfer");
    mnuHelp = menuBar()->addMenu("&Help");
    mnuHelp->setObjectName("mnuHelp");
    QMenu* const menus[] = {mnuFile, mnuEdit, mnuTransfer, mnuHelp};

    for (const Command& c : kCommands) {
        // Rows without a menu name are skipped before menus[c.bar] is read, which keeps ToolOnly
        // from indexing past the four menus.
        if (!c.menuName)
            continue;
        QMenu* menu = menus[c.bar];
        const QString name = c.menuName;
        // The four recent-file items are added just before mnuSep4, so they sit between mnuSep3
        // and mnuSep4. They stay hidden until DisplayFileList gives them a path, and each one
        // passes its own index, 0 to 3, to its click handler.
        if (name == "mnuSep4") {
            for (int i = 0; i < 4; ++i) {
                mnuFileList[i] = menu->addAction(QString());
                mnuFileList[i]->setObjectName("mnuFileList");
                mnuFileList[i]->setVisible(false);
                connect(mnuFileList[i], &QAction::triggered, this,
                        [this, i] { mnuFileList_Click(i); });
            }
        }
        // A row without a caption becomes a separator and gets no handler. The lambda holds a
        // reference to the row in the static table, which outlives the window.
        QAction* item = c.menuCaption ? menu->addAction(c.menuCaption) : menu->addSeparator();
        item->setObjectName(name);
        if (c.menuCaption)
            connect(item, &QAction::triggered, this, [this, &c] { run(c); });
    }
    // Shown once there is a recent file to list above it.
    Menu("mnuSep4")->setVisible(false);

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
    for (const char* key : kToolbar) {
        // A null key adds a separator. Every other key must have a command row, because
        // toolCommand's result is dereferenced.
        if (!key) {
            ToolBar1->addSeparator();
            continue;
        }
        const Command& c = *toolCommand(key);
        QAction* tool = ToolBar1->addAction(ToolPicture(key), c.toolCaption);
        tool->setObjectName(key);
        tool->setToolTip(c.toolTip);
        // The key stored in the action's data is what the actionTriggered handler reads back to
        // find the command.
        tool->setData(QString(key));
        // The button widget gets the key as its object name too, so it can be found by name as the
        // action can.
        ToolBar1->widgetForAction(tool)->setObjectName(key);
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
    // Row 0 holds the heading, so help row i goes to grid row i + 1, filling rows 1 to 16. The
    // note takes row 17, and the stretch on row 18 keeps the rows packed at the top.
    for (int i = 0; i < 16; ++i) {
        const char* key = kButtonHelp[i];
        const Command& c = *toolCommand(key);
        auto* picture = new QLabel(pnlIcon);
        picture->setPixmap(ToolPicture(key).pixmap(22, 22));
        lblDes[i] = new QLabel(c.helpRow, pnlIcon);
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
    // A wrapped label gives up its lines when the window shrinks; these keep
    // the note apart from the rows above it at the window's minimum size.
    const QMargins margins = grid->contentsMargins();
    // The note wraps at the panel's fixed width of 250, less both frame edges and the 8-pixel left
    // and right margins. Its height at that width becomes its minimum.
    note->setMinimumHeight(note->heightForWidth(
        pnlIcon->maximumWidth() - 2 * pnlIcon->frameWidth() - margins.left() - margins.right()));
    grid->addWidget(note, 17, 0, 1, 2);
    grid->setColumnStretch(1, 1);
    grid->setRowStretch(18, 1);
    return pnlIcon;
}

// A linear search by toolKey in which the first match wins. Rows without a tool are passed over,
// and an unknown key gives nullptr.
const VOR370E::Command* VOR370E::toolCommand(const QString& key) {
    for (const Command& c : kCommands)
        if (c.toolKey && key == c.toolKey)
            return &c;
    return nullptr;
}

// A member handler wins when one is set. Otherwise the context slot runs only when it holds a
// callable, so a click on an unwired command does nothing.
void VOR370E::run(const Command& command) {
    if (command.own)
        (this->*command.own)();
    else if (command.slot && ctx_.commands.*command.slot)
        (ctx_.commands.*command.slot)();
}

// Searches the four menus by object name and returns the first match, or nullptr. The four
// recent-file items all carry the name mnuFileList, so that name finds only the first of them.
QAction* VOR370E::Menu(const QString& name) const {
    for (QMenu* menu : {mnuFile, mnuEdit, mnuTransfer, mnuHelp})
        for (QAction* a : menu->actions())
            if (a->objectName() == name)
                return a;
    return nullptr;
}

// Looks up a toolbar action by the key that buildToolbar set as its object name, and gives nullptr
// when no tool has it.
QAction* VOR370E::Tool(const QString& key) const {
    for (QAction* a : ToolBar1->actions())
        if (a->objectName() == key)
            return a;
    return nullptr;
}

// ---- public methods ----

void VOR370E::Win95Shrivel(QWidget& xForm) {
    // Minimises the window it is given. Form_QueryUnload uses it on the main window just before
    // ending the program.
    xForm.showMinimized();
}

void VOR370E::ProcessFileList(const std::string& FLName) {
    // A path already in the list leaves the list unchanged, without moving that path to the top. A
    // new path pushes the others down one place and the fourth drops out: with A, B, C, D held,
    // adding E gives E, A, B, C. The shift indexes entries 0 to 3, as the other users of HoldFile
    // do.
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
    // Menu item k shows entry k - 1 with &k as its access key. Empty entries are skipped and leave
    // their item as it was.
    for (int k = 1; k <= 4; ++k) {
        const QString path = QString::fromStdString(ctx_.settings.HoldFile[k - 1]);
        if (path.isEmpty())
            continue;
        const QString number = QString("&%1").arg(k);
        // An ampersand of the path is shown, not taken as the item's shortcut.
        const QString shown = QString(path.size() <= 46 ? path : path.right(46)).replace("&", "&&");
        mnuFileList[k - 1]->setText(path.size() <= 46 ? number + "  " + shown
                                                      : number + " .." + shown);
        mnuFileList[k - 1]->setVisible(true);
        any = true;
    }
    // The separator below the list is shown once any entry is listed, and nothing here hides it
    // again.
    if (any)
        Menu("mnuSep4")->setVisible(true);
}

bool VOR370E::CheckFileName(const std::string& FLName) {
    // SaveAFile uses this check to refuse a chosen name without the .370 suffix, after telling the
    // user in a critical message box.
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
    // The pump comes after the dialog closes and before any reading starts. An empty optional
    // means the dialog was cancelled, and the current file is left as it is.
    ctx_.pacer.pump();
    if (!chosen)
        return;
    OpenDataFile(*chosen);
}

bool VOR370E::OpenDataFile(const std::string& path) {
    // Every failure of the read, a wrong suffix included, ends in the same open-error message and
    // leaves the current path and the recent list unchanged.
    if (!CheckAndReadFile(path)) {
        ctx_.ui.msgBox("DAD-370 File Open Error!:\n" + path + "   ", MsgButtons::OK,
                       MsgIcon::Critical, "DAD-370 File Open Error");
        return false;
    }
    // The leading blank is the form MainWindowLink gives for an opened file's path, and SaveAFile
    // trims it off before offering the name. A successful open also adds the path to the recent
    // list and enables the file commands.
    SetCurrentPath(" " + path);
    ProcessFileList(path);
    EnableFileCommands(true);
    return true;
}

bool VOR370E::CheckAndReadFile(const std::string& path) {
    // A wrong suffix returns false before the configuration is touched, so the file commands keep
    // their current state.
    if (!endsWith370(path))
        return false;
    bool read = false;
    int error = 0;
    {
        // The hourglass sits in its own block, so the cursor is restored before ReportError shows
        // anything.
        Hourglass busy(*this);
        try {
            // Exceptions from the read are turned into an error code for ReportError, so none of
            // them leaves this method.
            read = model::ReadDataFile(ctx_.config, path);
        } catch (const std::bad_alloc&) {
            error = 7;  // out of memory
        } catch (...) {
            error = 51;  // internal error
        }
    }
    if (error != 0) {
        context::ReportError(ctx_.ui, error);
        return false;
    }
    // A read that returned false may have changed part of the configuration, so the file commands
    // are switched off. Form_QueryUnload then skips its save offer.
    if (!read)
        EnableFileCommands(false);
    return read;
}

void VOR370E::SaveAFile() {
    platform::FileDialogOptions options;
    options.title = "Save As";
    options.filter = kFileFilter;
    options.initialDir = ctx_.programFolder;
    // The dialog starts with the current name minus its leading blank. An empty current path
    // leaves the name empty.
    options.fileName = model::TrimBlanks(CurrentPath());
    options.confirmOverwrite = true;
    const auto chosen = ctx_.ui.getSaveFileName(options);
    ctx_.pacer.pump();
    // Cancel, an empty name or a name without .370 ends here, and nothing is written.
    if (!chosen || chosen->empty() || !CheckFileName(*chosen))
        return;
    // The new name becomes current only once the file is really there, so a
    // failed write leaves the editor naming the file it came from.
    if (WriteFile(*chosen))
        SetCurrentPath(*chosen);
}

bool VOR370E::WriteFile(const std::string& path) {
    bool written = false;
    std::string notReadBack;
    int systemError = 0;
    {
        Hourglass busy(*this);
        // The wait cursor covers only the write. The message box below appears after the cursor
        // has been restored.
        written = model::WriteDataFile(ctx_.config, path, &notReadBack, &systemError);
    }
    if (!written) {
        std::string text =
            "DAD-370 File Save Error!:\n" + model::TrimBlanks(path) + "\nThe file was not saved.";
        // A non-empty notReadBack adds the position at which the written file failed to read back,
        // and a non-zero systemError adds the standard library's text for that error value.
        if (!notReadBack.empty())
            text += "\nIt would not read back as saved, at " + notReadBack + ".";
        if (systemError != 0)
            text += "\n" + std::generic_category().message(systemError) + ".";
        ctx_.ui.msgBox(text, MsgButtons::OK, MsgIcon::Critical, "DAD-370 File Save Error");
    }
    return written;
}

void VOR370E::EnableFileCommands(bool enabled) {
    // Every row marked needsFile has its tool and its menu item switched. Both lookups are
    // dereferenced, so such a row needs its tool on the toolbar and its menu item built. The Edit
    // menu as a whole follows, and the flag records the state for Form_QueryUnload.
    for (const Command& c : kCommands) {
        if (!c.needsFile)
            continue;
        if (c.toolKey)
            Tool(c.toolKey)->setEnabled(enabled);
        if (c.menuName)
            Menu(c.menuName)->setEnabled(enabled);
    }
    mnuEdit->menuAction()->setEnabled(enabled);
    fileCommandsEnabled_ = enabled;
}

void VOR370E::setPortStatus(const std::string& text) {
    StatusBar1->SetPanelText(2, QString::fromStdString(text));
}

void VOR370E::SetCurrentPath(const std::string& path) {
    // The stored text is what CurrentPath returns and what Save writes to. The panel shows the
    // same text, leading blank included.
    currentPath_ = path;
    StatusBar1->SetPanelText(1, QString::fromStdString(path));
}

// ---- event handlers ----

void VOR370E::Form_Activate() {
    setWindowTitle(" DAD-370 Windows Editor");
}

void VOR370E::Form_QueryUnload(bool& cancel, int /*unloadMode*/) {
    // The save offer needs both a named file and enabled file commands. Without either, only the
    // settings are written before the program ends.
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
        // Cancel keeps the window open and writes nothing, not even the settings.
        if (answer == platform::MsgAnswer::Cancel) {
            cancel = true;
            return;
        }
        // The settings are written before the data file for both Yes and No, so the recent list
        // and the start-up switches are kept even when the save below fails.
        SaveSettings(ctx_);
        if (answer == platform::MsgAnswer::Yes && !WriteFile(path)) {
            cancel = true;  // stay open so the changes can still be saved elsewhere
            return;
        }
    } else {
        SaveSettings(ctx_);
    }
    // The window is minimised before endProgram runs, when the context has one.
    Win95Shrivel(*this);
    if (ctx_.endProgram)
        ctx_.endProgram();
}

void VOR370E::closeEvent(QCloseEvent* event) {
    // Turns every close request, from the title bar or from Exit's close(), into a call to
    // Form_QueryUnload, and ignores the event when that call sets cancel.
    bool cancel = false;
    Form_QueryUnload(cancel, 0);
    if (cancel)
        event->ignore();
    else
        event->accept();
}

void VOR370E::SSActiveToolBars1_ToolClick(const QString& key) {
    // An unknown key does nothing. A known key runs its row just as the menu item would.
    if (const Command* c = toolCommand(key))
        run(*c);
}

void VOR370E::mnuFileList_Click(int index) {
    // The path is read from the settings at click time, so the item opens the entry
    // DisplayFileList last showed there. An empty entry does nothing.
    const std::string path = ctx_.settings.HoldFile[index];
    if (!path.empty())
        OpenDataFile(path);
}

void VOR370E::Open() {
    OpenFile();
}

// With no file named (a download whose Save As was cancelled) Save offers
// Save As, from the menu as from the tool.
void VOR370E::Save() {
    const std::string path = CurrentPath();
    // With a named file, the configuration is written over it without any dialog, and a failure
    // reaches the user only through WriteFile's message.
    if (path.empty()) {
        SaveAFile();
        return;
    }
    WriteFile(path);
}

void VOR370E::SaveAs() {
    SaveAFile();
}

void VOR370E::Exit() {
    // Closing goes through closeEvent, so Exit asks about saving just as the title bar's close
    // button does.
    close();
}

void VOR370E::HomePage() {
    // The web address is the site constant followed by the page constant, and Manuals builds its
    // address the same way.
    OpenWebPage(std::string(kMakerSite) + kHomePage);
}

void VOR370E::Manuals() {
    OpenWebPage(std::string(kMakerSite) + kManualsPage);
}

void VOR370E::ShowAbout() {
    About& about = ctx_.forms.get<About>();
    // The callback makes OK visible, because the start procedure hid it while the dialog served as
    // the splash screen.
    ctx_.ui.showModal(about, [&] { about.cmdOK->setVisible(true); });
}

VOR370E& MainWindow(context::AppContext& ctx) {
    // Returns the main window held by Forms, whose factory DefineWindows registers.
    return ctx.forms.get<VOR370E>();
}

}  // namespace shell
