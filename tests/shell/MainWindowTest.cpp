/*
 * Drives the editor's main window through the ShellTest fixture. Its scripted UI hands out queued
 * file-dialog answers and message-box replies, and records every dialog, box and beep shown. The
 * tests check the menu and toolbar layout and the switching of the file-dependent commands. They
 * also cover open, save and save-as with their error boxes, the four-slot recent-file list, the
 * exit prompt with its settings store, and command wiring. Panel 1 of the upper status bar is the
 * window's current path, and most outcomes are read from it, from ctx->settings.HoldFile and from
 * files on disk. The last tests check layout geometry and save screenshots.
 */
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QTest>
#include <QToolBar>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "ShellFixture.h"
#include "model/DataFile.h"
#include "platform/qt/SettingsFile.h"
#include "platform/qt/StatusBar.h"
#include "shell/About.h"
#include "shell/frmTip.h"

namespace {

using platform::MsgAnswer;
using platform::MsgIcon;

// Latin-1 maps each byte to one character; a file that cannot be opened gives an empty string
// rather than failing the test.
QString fileText(const std::string& path) {
    QFile f(QString::fromStdString(path));
    return f.open(QIODevice::ReadOnly) ? QString::fromLatin1(f.readAll()) : QString();
}

class MainWindowTest : public ShellTest {
protected:
    void SetUp() override {
        // The setting is stored before start() so the window comes up with start-up tips turned
        // off.
        store("EDITOR/ShowTipsAtStartup", "False");
        ASSERT_TRUE(start());
    }

    // Queuing the path makes the next open dialog answer with it. Success is read back as whether
    // the file commands are enabled afterwards, so a refused open after a good one still returns
    // true.
    bool open(const std::string& path) {
        ui.openFiles.push_back(path);
        main().Menu("mnuOpen")->trigger();
        return main().FileCommandsEnabled();
    }
    QString panel1() { return main().StatusBar1->PanelText(1); }
    // Separators become "-" so expected lists can show where they fall.
    QStringList menuTexts(QMenu* menu) {
        QStringList out;
        for (QAction* a : menu->actions())
            out << (a->isSeparator() ? "-" : a->text());
        return out;
    }
};

TEST_F(MainWindowTest, MenusHoldEveryItemInOrder) {
    QStringList titles;
    for (QAction* a : main().menuBar()->actions())
        titles << a->text();
    EXPECT_EQ(titles, (QStringList{"&File", "&Edit", "&Transfer", "&Help"}));
    // The four empty captions are the recent-file items, still without a path.
    EXPECT_EQ(
        menuTexts(main().mnuFile),
        (QStringList{"&Open DAD-370 File...", "-", "Sa&ve DAD-370 File", "Sav&e DAD-370 File As...",
                     "-", "&Print...", "-", "", "", "", "", "-", "E&xit"}));
    EXPECT_EQ(menuTexts(main().mnuEdit),
              (QStringList{"&Zone Channels...", "&Control Codes...", "&System Timers...",
                           "CW &Identification...", "&Voice Messages...", "Courtesy &Tones...",
                           "&Event Macros...", "&User Macros...", "&Scheduler..."}));
    EXPECT_EQ(menuTexts(main().mnuTransfer),
              (QStringList{"&Download Data From DAD-370...", "&Upload Data To DAD-370...", "-",
                           "&Test DAD-370 Serial Port Connection..."}));
    EXPECT_EQ(menuTexts(main().mnuHelp),
              (QStringList{"&DAD Home Page on the Web...", "&Manuals on the Web...", "-",
                           "&About DAD-370 Editor"}));
}

TEST_F(MainWindowTest, ToolbarHoldsEveryToolWithCaptionTooltipAndSeparators) {
    QStringList tools;
    for (QAction* a : main().ToolBar1->actions())
        tools << (a->isSeparator() ? "-" : a->objectName() + "|" + a->text() + "|" + a->toolTip());
    EXPECT_EQ(tools, (QStringList{"ID_SetUp|SetUp|Setup Program and Serial Port",
                                  "-",
                                  "ID_Open|Open|Open Existing DAD-370 File",
                                  "ID_Save|Save|Save To File",
                                  "-",
                                  "ID_Zones|Zones|Configure Zone Channels",
                                  "ID_Codes|Codes|Setup Control Codes",
                                  "ID_Timers|Timers|Setup DAD-370 Timer Values",
                                  "-",
                                  "ID_CW|CW|Enter CW Call Letters",
                                  "ID_Tones|Tones|Setup Courtesy Tones",
                                  "ID_Messages|Messages|Program Voice Messages",
                                  "ID_EMacros|EMacros|Program Event Macros",
                                  "ID_UMacros|UMacros|Program User Macros",
                                  "ID_Scheduler|Scheduler|Program Scheduled Events",
                                  "ID_Print|Print|Send Data To A Printer",
                                  "-",
                                  "ID_UpLoad|UpLoad|Upload Data To DAD-370",
                                  "ID_DnLoad|DnLoad|Download Data From DAD-370",
                                  "-",
                                  "ID_Exit|Exit|Exit DAD-370 Editor Program"}));
    EXPECT_EQ(main().lblDes[3]->text(), "Edit  Zone Channels");
    EXPECT_EQ(main().lblDes[15]->text(), "Exit DAD-370 Editor");
}

// Both states are run so that the file-dependent tools and menu items follow the flag each way,
// while open, download, serial test, exit and help stay enabled throughout.
TEST_F(MainWindowTest, FileCommandsSwitchTogetherAndLeaveTheOthersAlone) {
    const QStringList fileTools{"ID_Save",    "ID_Zones",    "ID_Codes", "ID_Timers",
                                "ID_CW",      "ID_Messages", "ID_Tones", "ID_EMacros",
                                "ID_UMacros", "ID_UpLoad",   "ID_Print", "ID_Scheduler"};
    const QStringList otherTools{"ID_SetUp", "ID_Open", "ID_DnLoad", "ID_Exit"};
    for (bool on : {true, false}) {
        main().EnableFileCommands(on);
        for (const QString& key : fileTools)
            EXPECT_EQ(main().Tool(key)->isEnabled(), on) << key.toStdString();
        for (QAction* a :
             {main().Menu("mnuUpload"), main().Menu("mnuPrint"), main().mnuEdit->menuAction(),
              main().Menu("mnuSave"), main().Menu("mnuSaveAs")})
            EXPECT_EQ(a->isEnabled(), on) << a->objectName().toStdString();
        for (const QString& key : otherTools)
            EXPECT_TRUE(main().Tool(key)->isEnabled()) << key.toStdString();
        for (QAction* a :
             {main().Menu("mnuOpen"), main().Menu("mnuDownload"), main().Menu("mnuTestSerial"),
              main().Menu("mnuExit"), main().mnuHelp->menuAction()})
            EXPECT_TRUE(a->isEnabled()) << a->objectName().toStdString();
    }
}

TEST_F(MainWindowTest, OpenRefusesAWrongExtensionWithoutTouchingTheState) {
    const std::string path = scratch("notes.txt");
    EXPECT_FALSE(open(path));
    ASSERT_EQ(ui.openDialogs.size(), 1u);
    // The filter text, stray parenthesis included, is expected exactly as the window passes it.
    EXPECT_EQ(ui.openDialogs[0].filter, "DAD-370 File(s) *.370)|*.370");
    EXPECT_EQ(ui.openDialogs[0].initialDir, ctx->programFolder);
    ASSERT_EQ(ui.boxes.size(), 1u);
    // The box shows the path followed by three blanks.
    EXPECT_EQ(ui.boxes[0].text, "DAD-370 File Open Error!:\n" + path + "   ");
    EXPECT_EQ(ui.boxes[0].title, "DAD-370 File Open Error");
    EXPECT_EQ(ui.boxes[0].icon, MsgIcon::Critical);
    EXPECT_TRUE(panel1().isEmpty());
    EXPECT_TRUE(ctx->settings.HoldFile[0].empty());

    // A wrong extension leaves enabled commands enabled.
    ASSERT_TRUE(open(goodFile()));
    EXPECT_TRUE(open(path));
}

TEST_F(MainWindowTest, OpenOfAGoodFileNamesItEnablesCommandsAndListsIt) {
    const std::string path = goodFile();
    EXPECT_TRUE(open(path));
    EXPECT_TRUE(ui.boxes.empty());
    // The path in panel 1 carries a leading blank.
    EXPECT_EQ(panel1().toStdString(), " " + path) << "the path is held with a leading blank";
    EXPECT_EQ(ctx->settings.HoldFile[0], path);
    // The first recent slot and its separator become visible once a file is listed.
    EXPECT_TRUE(main().mnuFileList[0]->isVisible());
    EXPECT_TRUE(main().Menu("mnuSep4")->isVisible());
    EXPECT_EQ(ctx->config.DataHeader, "<--DAD-370 Data File-->");
}

// The failed read turns the commands off, yet panel 1 and the recent list keep the good file.
TEST_F(MainWindowTest, AFailedReadDisablesCommandsAndKeepsThePreviousPath) {
    const std::string good = goodFile();
    ASSERT_TRUE(open(good));
    const std::string bad = badFile();
    EXPECT_FALSE(open(bad));
    ASSERT_EQ(ui.boxes.size(), 1u);
    EXPECT_EQ(ui.boxes[0].text, "DAD-370 File Open Error!:\n" + bad + "   ");
    EXPECT_EQ(panel1().toStdString(), " " + good);
    EXPECT_EQ(ctx->settings.HoldFile[0], good) << "a failed open is not a recent file";
    EXPECT_EQ(ctx->settings.HoldFile[1], "");
}

// With the openFiles and saveFiles queues empty both dialogs come back cancelled; each is recorded
// once and nothing else happens.
TEST_F(MainWindowTest, CancelledDialogsChangeAndShowNothing) {
    main().Menu("mnuOpen")->trigger();
    main().EnableFileCommands(true);
    main().Menu("mnuSaveAs")->trigger();
    EXPECT_EQ(ui.openDialogs.size(), 1u);
    EXPECT_EQ(ui.saveDialogs.size(), 1u);
    EXPECT_TRUE(ui.boxes.empty());
    EXPECT_TRUE(panel1().isEmpty());
}

// The newest path goes to slot 0. The 47-character path is shown as ".." plus its last 46
// characters after "&1 ", while the 46-character one is shown whole after "&2  ".
TEST_F(MainWindowTest, RecentFileCaptionsShortenPathsOfFortySevenCharacters) {
    const std::string p46 = "/" + std::string(41, 'a') + ".370";
    const std::string p47 = "/x" + std::string(41, 'b') + ".370";
    ASSERT_EQ(p46.size(), 46u);
    ASSERT_EQ(p47.size(), 47u);
    main().ProcessFileList(p46);
    main().ProcessFileList(p47);
    EXPECT_EQ(main().mnuFileList[0]->text().toStdString(), "&1 .." + p47.substr(1));
    EXPECT_EQ(main().mnuFileList[1]->text().toStdString(), "&2  " + p46);

    // An ampersand of a path is shown as one, not taken as a shortcut.
    main().ProcessFileList("/R&D/x.370");
    EXPECT_EQ(main().mnuFileList[0]->text().toStdString(), "&1  /R&&D/x.370");
}

// Re-adding "/f/2.370" leaves the order as it was, while a fifth new path pushes out the oldest.
// "/F/5.370" counts as new and drops "/f/2.370", which leaves "/f/3.370" in slot 3.
TEST_F(MainWindowTest, AFifthRecentFileDropsTheOldestAndAKnownOneStaysPut) {
    for (const char* name : {"/f/1.370", "/f/2.370", "/f/3.370", "/f/4.370"})
        main().ProcessFileList(name);
    main().ProcessFileList("/f/2.370");
    EXPECT_EQ(ctx->settings.HoldFile,
              (std::array<std::string, 4>{"/f/4.370", "/f/3.370", "/f/2.370", "/f/1.370"}));
    main().ProcessFileList("/f/5.370");
    EXPECT_EQ(ctx->settings.HoldFile,
              (std::array<std::string, 4>{"/f/5.370", "/f/4.370", "/f/3.370", "/f/2.370"}));
    main().ProcessFileList("/F/5.370");  // the comparison is case-sensitive
    EXPECT_EQ(ctx->settings.HoldFile[0], "/F/5.370");
    EXPECT_EQ(main().mnuFileList[3]->text(), "&4  /f/3.370");
}

// Triggering slot 2 opens the file stored there; since it is already listed, it keeps slot 2.
TEST_F(MainWindowTest, ARecentFileItemOpensItsFile) {
    const std::string path = goodFile();
    ctx->settings.HoldFile[2] = path;
    main().DisplayFileList();
    main().mnuFileList[2]->trigger();
    EXPECT_EQ(panel1().toStdString(), " " + path);
    EXPECT_EQ(ctx->settings.HoldFile[2], path) << "a listed file keeps its place";
}

// Save writes to panel 1's path with the blank removed. Save As offers that path with overwrite
// confirmation, then names the copy in panel 1 without a blank and adds no recent entry.
TEST_F(MainWindowTest, SaveWritesToTheTrimmedPathAndSaveAsSuggestsIt) {
    const std::string path = goodFile();
    ASSERT_TRUE(open(path));
    ctx->config.CWId = "N0CALL";
    main().Tool("ID_Save")->trigger();
    EXPECT_TRUE(ui.boxes.empty());
    EXPECT_TRUE(fileText(path).contains("N0CALL"));

    const std::string copy = scratch("copy.370");
    ui.saveFiles.push_back(copy);
    main().Menu("mnuSaveAs")->trigger();
    ASSERT_EQ(ui.saveDialogs.size(), 1u);
    EXPECT_EQ(ui.saveDialogs[0].fileName, path);
    EXPECT_TRUE(ui.saveDialogs[0].confirmOverwrite);
    EXPECT_EQ(panel1().toStdString(), copy) << "Save As names the file without a blank";
    EXPECT_TRUE(fileText(copy).contains("N0CALL"));
    EXPECT_EQ(ctx->settings.HoldFile[1], "") << "Save As does not add a recent file";
}

// The missing extension is caught before anything is written, and panel 1 stays empty.
TEST_F(MainWindowTest, SaveAsRefusesANameWithoutTheExtension) {
    main().EnableFileCommands(true);
    ui.saveFiles.push_back(scratch("copy.txt"));
    main().Menu("mnuSaveAs")->trigger();
    ASSERT_EQ(ui.boxes.size(), 1u);
    EXPECT_EQ(ui.boxes[0].text, "Error, Filename must contain the extension .370.");
    EXPECT_EQ(ui.boxes[0].title, "File Save Error");
    EXPECT_FALSE(std::filesystem::exists(scratch("copy.txt")));
    EXPECT_TRUE(panel1().isEmpty());
}

// With no file named, Save falls through to a Save As dialog and writes the chosen path.
TEST_F(MainWindowTest, SaveWithNoFileNamedOffersSaveAs) {
    model::LoadDefaults(ctx->config, ctx->copies);  // an empty model would not read back
    main().EnableFileCommands(true);
    const std::string path = scratch("new.370");
    ui.saveFiles.push_back(path);
    main().Menu("mnuSave")->trigger();
    EXPECT_EQ(ui.saveDialogs.size(), 1u);
    EXPECT_TRUE(std::filesystem::exists(path));
}

// A missing directory makes Save As fail with a critical box naming the path, while panel 1 keeps
// the opened file.
TEST_F(MainWindowTest, AFailedSaveIsReportedAndNamesNoNewFile) {
    const std::string path = goodFile();
    ASSERT_TRUE(open(path));
    const std::string gone = scratch("gone/copy.370");
    ui.saveFiles.push_back(gone);
    main().Menu("mnuSaveAs")->trigger();
    ASSERT_EQ(ui.boxes.size(), 1u);
    EXPECT_EQ(ui.boxes[0].icon, MsgIcon::Critical);
    EXPECT_NE(ui.boxes[0].text.find(gone), std::string::npos) << ui.boxes[0].text;
    EXPECT_EQ(panel1().toStdString(), " " + path) << "the editor still names its file";

    // Replacing the file with a directory makes a plain Save to the same path fail; its box shows
    // the path followed by a newline.
    std::filesystem::remove(path);
    std::filesystem::create_directory(path);  // now nothing can be written there
    main().Menu("mnuSave")->trigger();
    ASSERT_EQ(ui.boxes.size(), 2u);
    EXPECT_EQ(ui.boxes[1].title, "DAD-370 File Save Error");
    EXPECT_NE(ui.boxes[1].text.find(path + "\n"), std::string::npos) << ui.boxes[1].text;
}

// A plain file used as a directory part of the path gives ENOTDIR. The box ends with the system's
// text for that error plus a period, and the plain file is left as it was.
TEST_F(MainWindowTest, ASaveTheSystemRefusesSaysWhyAndTheNextSaveWorks) {
    const std::string path = goodFile();
    ASSERT_TRUE(open(path));
    const std::string inTheWay = scratch("plain");
    { std::ofstream(inTheWay) << "in the way"; }
    const std::string blocked = inTheWay + "/copy.370";
    ui.saveFiles.push_back(blocked);
    main().Menu("mnuSaveAs")->trigger();
    ASSERT_EQ(ui.boxes.size(), 1u);
    EXPECT_EQ(ui.boxes[0].title, "DAD-370 File Save Error");
    EXPECT_EQ(ui.boxes[0].text, "DAD-370 File Save Error!:\n" + blocked +
                                    "\nThe file was not saved.\n" +
                                    std::generic_category().message(ENOTDIR) + ".");
    EXPECT_EQ(fileText(inTheWay), "in the way");
    EXPECT_EQ(panel1().toStdString(), " " + path);

    // The next Save As works without a new box; since the model is unchanged, the copy has the
    // same bytes as the opened file.
    const std::string good = scratch("copy.370");
    ui.saveFiles.push_back(good);
    main().Menu("mnuSaveAs")->trigger();
    EXPECT_EQ(ui.boxes.size(), 1u);
    EXPECT_EQ(fileText(good), fileText(path));
    EXPECT_EQ(panel1().toStdString(), good);
}

// A value holding CR LF would not read back as saved, so the save is refused before writing. The
// box names the field and its index, and the file on disk is unchanged.
TEST_F(MainWindowTest, ASaveThatWouldNotReadBackIsRefusedNamingTheValue) {
    const std::string path = goodFile();
    ASSERT_TRUE(open(path));
    const QString before = fileText(path);
    ctx->config.UserMacroIds[3] = "two\r\nlines";
    main().Menu("mnuSave")->trigger();
    ASSERT_EQ(ui.boxes.size(), 1u);
    EXPECT_EQ(ui.boxes[0].title, "DAD-370 File Save Error");
    EXPECT_EQ(ui.boxes[0].icon, MsgIcon::Critical);
    EXPECT_EQ(ui.boxes[0].text, "DAD-370 File Save Error!:\n" + path +
                                    "\nThe file was not saved.\nIt would not read back as "
                                    "saved, at UserMacroIds(3).");
    EXPECT_EQ(fileText(path), before);
}

// Each exit test starts with a good file open, a changed model and cleared settings, so it can see
// whether closing stores settings or writes the file.
class ExitPromptTest : public MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        path = goodFile();
        ASSERT_TRUE(open(path));
        before = fileText(path);
        ctx->config.CWId = "N0CALL";
        platform::openSettings()->clear();
    }
    std::string path;
    QString before;
};

// The prompt quotes panel 1, so the blank before the path is its leading blank. Cancel beeps once,
// keeps the window open and stores nothing.
TEST_F(ExitPromptTest, AsksWithThePanelTextAndCancelKeepsTheEditorRunning) {
    ui.answers.push_back(MsgAnswer::Cancel);
    EXPECT_FALSE(main().close());
    ASSERT_EQ(ui.boxes.size(), 1u);
    EXPECT_EQ(ui.boxes[0].text, " Do you want to save any changes to: \n " + path + "   ");
    EXPECT_EQ(ui.boxes[0].title, " DAD-370 Repeater Controller Editor");
    EXPECT_EQ(ui.boxes[0].buttons, platform::MsgButtons::YesNoCancel);
    EXPECT_EQ(ui.boxes[0].icon, MsgIcon::Question);
    EXPECT_EQ(ui.beeps, 1);
    EXPECT_TRUE(main().isVisible());
    EXPECT_EQ(programEnds, 0);
    EXPECT_FALSE(platform::openSettings()->contains("EDITOR/EditorVersion"));
    EXPECT_EQ(fileText(path), before);
}

// No stores the settings, including the first recent file, ends the program once and leaves the
// file untouched.
TEST_F(ExitPromptTest, NoStoresTheSettingsAndLeavesTheFile) {
    ui.answers.push_back(MsgAnswer::No);
    EXPECT_TRUE(main().close());
    EXPECT_EQ(programEnds, 1);
    EXPECT_EQ(stored("EDITOR/EditorVersion"), "1.07.06");
    EXPECT_EQ(stored("EDITOR/HoldFile1").toStdString(), path);
    EXPECT_EQ(fileText(path), before);
}

// Yes writes the changed model to the path without its leading blank before the program ends.
TEST_F(ExitPromptTest, YesStoresTheSettingsAndWritesTheTrimmedPath) {
    ui.answers.push_back(MsgAnswer::Yes);
    EXPECT_TRUE(main().close());
    EXPECT_EQ(programEnds, 1);
    EXPECT_EQ(stored("EDITOR/EditorVersion"), "1.07.06");
    EXPECT_TRUE(fileText(path).contains("N0CALL"));
}

// The file's path is now a directory, so the save after Yes fails. Its error box follows the
// prompt, and the close is cancelled.
TEST_F(ExitPromptTest, AFailedSaveAtExitIsReportedAndKeepsTheEditorOpen) {
    std::filesystem::remove(path);
    std::filesystem::create_directory(path);
    ui.answers.push_back(MsgAnswer::Yes);
    EXPECT_FALSE(main().close());
    ASSERT_EQ(ui.boxes.size(), 2u);
    EXPECT_EQ(ui.boxes[1].title, "DAD-370 File Save Error");
    EXPECT_TRUE(main().isVisible());
    EXPECT_EQ(programEnds, 0);
}

// After the failed read the commands are off, so closing skips the prompt and writes nothing,
// while the settings are still stored.
TEST_F(ExitPromptTest, AfterAFailedReadExitDoesNotOfferToWriteTheMix) {
    ASSERT_FALSE(open(badFile()));
    ui.boxes.clear();
    EXPECT_TRUE(main().close());
    EXPECT_TRUE(ui.boxes.empty()) << "no prompt";
    EXPECT_EQ(stored("EDITOR/EditorVersion"), "1.07.06") << "the settings are still saved";
    EXPECT_EQ(fileText(path), before);
    EXPECT_EQ(programEnds, 1);
}

// The exit tool goes through the same close prompt, so Cancel keeps the window up.
TEST_F(ExitPromptTest, TheExitToolRunsThePrompt) {
    ui.answers.push_back(MsgAnswer::Cancel);
    main().Tool("ID_Exit")->trigger();
    EXPECT_EQ(ui.boxes.size(), 1u);
    EXPECT_TRUE(main().isVisible());
}

// A tool and its menu item run the same command, and a null command does nothing and shows no box.
// The lowercase key runs nothing, so tool keys match case-sensitively; that is why only two Zones
// entries are expected.
TEST_F(MainWindowTest, WindowCommandsRunWhatWasWiredAndNothingOtherwise) {
    main().EnableFileCommands(true);
    std::vector<std::string> ran;
    ctx->commands.Zones = [&] { ran.push_back("Zones"); };
    ctx->commands.Setup = [&] { ran.push_back("Setup"); };
    ctx->commands.Upload = [&] { ran.push_back("Upload"); };
    ctx->commands.Codes = nullptr;
    main().Tool("ID_Zones")->trigger();
    main().Menu("mnuZones")->trigger();
    main().Tool("ID_SetUp")->trigger();
    main().Menu("mnuUpload")->trigger();
    main().Tool("ID_Codes")->trigger();  // not wired
    main().SSActiveToolBars1_ToolClick("id_zones");
    EXPECT_EQ(ran, (std::vector<std::string>{"Zones", "Zones", "Setup", "Upload"}));
    EXPECT_TRUE(ui.boxes.empty());
}

// Seen through its TransferHost base, the window puts port status in panel 2.
TEST_F(MainWindowTest, PortStatusGoesToTheSecondPanel) {
    transfer::TransferHost& status = main();
    status.setPortStatus("COM2 Open");
    EXPECT_EQ(main().StatusBar1->PanelText(2), "COM2 Open");
}

// The lower status bar closes the window: no other bar, nor any part of one,
// shows below it, whatever the window's size.
TEST_F(MainWindowTest, NothingShowsBelowTheLowerStatusBar) {
    for (const QSize size : {QSize(1040, 700), QSize(800, 560), QSize(1280, 1000)}) {
        SCOPED_TRACE(size.width());
        main().resize(size);
        QApplication::processEvents();
        // No QStatusBar child may exist; the status bars are other widgets.
        EXPECT_TRUE(main().findChildren<QStatusBar*>().isEmpty());
        const QWidget* lower = main().StatusBar2;
        const QRect lowerRect(lower->mapTo(&main(), QPoint(0, 0)), lower->size());
        // The lower bar's bottom must meet the window's bottom edge, across its full width.
        EXPECT_EQ(lowerRect.bottom(), main().rect().bottom());
        EXPECT_EQ(lowerRect.width(), main().width());
        for (const QWidget* w : main().findChildren<QWidget*>()) {
            // Hidden widgets, the bar itself, its children and separate top-level windows are left
            // out.
            if (!w->isVisible() || w == lower || lower->isAncestorOf(w) || w->isWindow())
                continue;
            const QRect r(w->mapTo(&main(), QPoint(0, 0)), w->size());
            if (r.contains(lowerRect))
                continue;  // the central widget that holds it
            // Every other visible widget must end above the lower bar's top.
            EXPECT_LT(r.bottom(), lowerRect.top())
                << w->metaObject()->className() << " " << w->objectName().toStdString();
        }
    }
}

// Shrunk as far as it goes, the window still shows every row of the toolbar
// help, the note below them and the status bars apart.
TEST_F(MainWindowTest, AtItsMinimumSizeNothingOverlaps) {
    // The window clamps a 1 by 1 request to its minimum size, so its width stays above 1.
    main().resize(1, 1);
    QApplication::processEvents();
    EXPECT_GT(main().width(), 1);
    const auto rect = [this](const QWidget* w) {
        return QRect(w->mapTo(&main(), QPoint(0, 0)), w->size());
    };
    QList<QLabel*> rows = main().pnlIcon->findChildren<QLabel*>();
    const auto note = std::find_if(rows.begin(), rows.end(),
                                   [](QLabel* l) { return l->text().startsWith("Note:"); });
    ASSERT_NE(note, rows.end());
    const QRect noteRect = rect(*note);
    // The note must be at least as tall as its wrapped text needs at its width, so no line is cut
    // off.
    EXPECT_GE(noteRect.height(), (*note)->heightForWidth(noteRect.width())) << "the note's lines";
    EXPECT_TRUE(rect(main().pnlIcon).contains(noteRect));
    for (const QLabel* row : rows) {
        if (row != *note) {
            EXPECT_FALSE(rect(row).intersects(noteRect)) << row->text().toStdString();
        }
    }
    // The help panel must end above the upper status bar.
    EXPECT_LT(rect(main().pnlIcon).bottom(), rect(main().StatusBar1).top());
    // The image is written to the working directory.
    EXPECT_TRUE(main().grab().save("VOR370E-minimum.png"));
}

TEST_F(MainWindowTest, ScreenshotOfTheMainWindow) {
    // A good file and a port status give the shot a filled panel 1 and panel 2.
    ASSERT_TRUE(open(goodFile()));
    main().setPortStatus("Port 1");
    const QPixmap shot = main().grab();
    EXPECT_FALSE(shot.isNull());
    EXPECT_TRUE(shot.save("VOR370E.png"));

    // The windows of the start: the About box and the tip.
    auto& about = ctx->forms.get<shell::About>();
    // Form_Activate runs before show so the form is filled in when it is grabbed.
    about.Form_Activate();
    about.show();
    EXPECT_TRUE(about.grab().save("About.png"));
    auto& tip = ctx->forms.get<shell::frmTip>();
    tip.Form_Activate();
    tip.show();
    EXPECT_TRUE(tip.grab().save("frmTip.png"));
}

}  // namespace
