/*
 * Builds the print window and turns its clicks into report requests for ReportPages, which reads
 * fonts, path and date back through this window as its host. The six page buttons mark the request
 * dispatched and ask for the pages, most after a heading. The two macro buttons pass the ticked
 * pair boxes as arrays of flags. After every request, failures are reported, the files written are
 * named and the destination note is refreshed, in that order. Timer1 hides the dispatched marker
 * after kRequestShownMs unless a failure or a file list has stopped it first.
 */
#include "report/PrintData.h"

#include <QCheckBox>
#include <QDate>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>
#include <charconv>

#include "context/AppContext.h"
#include "platform/qt/WindowKit.h"
#include "report/QtReportPrinter.h"

namespace report {
namespace {

// Texts of the six page buttons and the descriptions beside them, index for index; "&&" shows a
// single ampersand on a push button instead of marking a mnemonic.
const char* const kPageButtons[] = {"Print Pages 1 && 2", "Print Page 3",      "Print Page 4",
                                    "Print Page 5",       "Print Page 6 && 7", "Print Page 8"};
const char* const kPageLabels[] = {
    "Zone Channels (1 - 8)",         "Control Codes and Numbers, Unlock Codes",
    "Long and Short Timer Settings", "Courtesy Tones, CW Identification",
    "Voice Identification Messages", "Scheduler Settings"};
// Pair boxes fill a column of five before the next column starts: box 7 (pairs 15 - 16) goes to
// row 7 % 5 = 2, column 7 / 5 = 1.
constexpr int kPairRows = 5;

// The settings' font size as the font dialog starts with it; nothing when the
// stored text is not a number.
std::optional<float> StoredPoints(const std::string& size) {
    float points = 0;
    const auto [end, error] = std::from_chars(size.data(), size.data() + size.size(), points);
    // The whole text must parse and the value must be positive: "12" gives 12, while "12pt" stops
    // early and "0", "-3" or an empty string are rejected; !(points > 0) also turns away NaN.
    if (error != std::errc() || end != size.data() + size.size() || !(points > 0))
        return std::nullopt;
    return points;
}

}  // namespace

PrintData::PrintData(context::AppContext& ctx)
    : PrintData(ctx, std::make_unique<QtReportPrinter>(), nullptr) {}

PrintData::PrintData(context::AppContext& ctx, ReportPrinter& printer)
    : PrintData(ctx, nullptr, &printer) {}

// Both public constructors meet here: own holds a printer this window made, printer borrows one,
// and printer_ binds to whichever is set, so printer is dereferenced whenever own is empty.
// ownPrinter_ is declared before printer_ and pages_, so it is set before they take it by
// reference.
PrintData::PrintData(context::AppContext& ctx, std::unique_ptr<ReportPrinter> own,
                     ReportPrinter* printer)
    : Timer1(ctx.pacer, kRequestShownMs, [this] { Timer1_Timer(); }),
      ctx_(ctx),
      ownPrinter_(std::move(own)),
      printer_(ownPrinter_ ? *ownPrinter_ : *printer),
      pages_(printer_, ctx.config, ctx.voiceWords, *this) {
    // wire connects the buttons, so it runs only after buildControls has created all eight cmdPage
    // entries and the ALL, CLEAR, font and OK buttons.
    buildControls();
    wire();
}

PrintData::~PrintData() = default;

void PrintData::buildControls() {
    platform::setUpDialog(*this, "PrintData", " DAD-370 Data Printing");

    SSActiveTabs1 = platform::named(new QTabWidget(this), "SSActiveTabs1");
    SSActiveTabs1->addTab(buildPagesTab(), " Pages 1-8 ");
    frmSel = platform::named(new QGroupBox("Print Event Macros"), "frmSel");
    cmdEvtAll = platform::named(new QPushButton("ALL"), "cmdEvtAll");
    cmdEvtClear = platform::named(new QPushButton("CLEAR"), "cmdEvtClear");
    // Entries 6 and 7 of cmdPage are the macro tabs' print buttons, made inside buildMacroTab;
    // entries 0 to 5 come from buildPagesTab.
    SSActiveTabs1->addTab(buildMacroTab(6, frmSel, chkESel, "chkESel", cmdEvtAll, cmdEvtClear),
                          " Event Macros ");
    SSFrame5 = platform::named(new QGroupBox("Print User Macros"), "SSFrame5");
    cmdUserAll = platform::named(new QPushButton("ALL"), "cmdUserAll");
    cmdUserClear = platform::named(new QPushButton("CLEAR"), "cmdUserClear");
    SSActiveTabs1->addTab(buildMacroTab(7, SSFrame5, chkUSel, "chkUSel", cmdUserAll, cmdUserClear),
                          " User Macros ");

    cmdFont = platform::named(new QPushButton("Select Print Font", this), "cmdFont");
    lblFontName = platform::named(platform::makeTextLabel(this, "Font Name"), "lblFontName");
    lblFontSize = platform::named(platform::makeTextLabel(this, "Font Size"), "lblFontSize");
    for (QLabel* label : {lblFontName, lblFontSize}) {
        label->setFrameShape(QFrame::Panel);
        label->setFrameShadow(QFrame::Sunken);
    }
    lblFontName->setMinimumWidth(170);
    lblFontSize->setMinimumWidth(50);
    Label2 = platform::named(new QLabel("All print jobs sent to Default Printer", this), "Label2");
    lblRequest = platform::named(new QLabel("Print Request Dispatched", this), "lblRequest");
    QFont bold = lblRequest->font();
    bold.setBold(true);
    lblRequest->setFont(bold);
    // The marker comes and goes without moving the controls around it.
    QSizePolicy keepRoom = lblRequest->sizePolicy();
    keepRoom.setRetainSizeWhenHidden(true);
    lblRequest->setSizePolicy(keepRoom);
    lblRequest->hide();
    for (QLabel* label : {Label2, lblRequest}) {
        // A folder or file name may be long; it wraps instead of widening the window.
        label->setTextFormat(Qt::PlainText);
        label->setWordWrap(true);
    }
    cmdOK = platform::named(new QPushButton("OK", this), "cmdOK");

    auto* font = new QHBoxLayout;
    font->addWidget(cmdFont);
    font->addWidget(lblFontName, 1);
    font->addWidget(lblFontSize);
    auto* bottom = new QHBoxLayout;
    auto* notes = new QVBoxLayout;
    notes->addWidget(Label2);
    notes->addWidget(lblRequest);
    bottom->addLayout(notes, 1);
    bottom->addWidget(cmdOK, 0, Qt::AlignBottom);
    cmdOK->setMinimumWidth(90);

    auto* top = new QVBoxLayout(this);
    top->addWidget(SSActiveTabs1);
    top->addLayout(font);
    top->addLayout(bottom);
    // Two lines each below the tabs, for a folder's or files' names: a longer
    // text must not take its room from the tabs of this fixed-size window.
    Label2->setFixedHeight(Label2->fontMetrics().lineSpacing() * 2);
    lblRequest->setFixedHeight(lblRequest->fontMetrics().lineSpacing() * 2);
    // The size is fixed once from the layout as built, so later texts in Label2 and lblRequest
    // cannot resize the window; they wrap within their two-line heights instead.
    setFixedSize(sizeHint());
}

QWidget* PrintData::buildPagesTab() {
    auto* tab = new QWidget;
    auto* frame = new QGroupBox(" Print Pages  ", tab);
    auto* grid = new QGridLayout(frame);
    for (int i = 0; i < 6; ++i) {
        // Each button becomes the control-array element cmdPage(i) and its description Label1(i).
        cmdPage[i] = platform::named(new QPushButton(kPageButtons[i]), "cmdPage", i);
        Label1[i] = platform::named(new QLabel(kPageLabels[i]), "Label1", i);
        cmdPage[i]->setMinimumWidth(150);
        grid->addWidget(cmdPage[i], i, 0);
        grid->addWidget(Label1[i], i, 1);
    }
    // The description column takes any spare width; the buttons keep their 150-pixel minimum.
    grid->setColumnStretch(1, 1);
    auto* layout = new QVBoxLayout(tab);
    layout->addWidget(frame);
    layout->addStretch(1);
    return tab;
}

// A macro tab: its "Print Pages..." button and a frame of pair boxes, five to
// a column, with ALL and CLEAR below them.
QWidget* PrintData::buildMacroTab(int pageIndex, QGroupBox* frame, std::span<QCheckBox*> boxes,
                                  const QString& boxName, QPushButton* all, QPushButton* clear) {
    auto* tab = new QWidget;
    cmdPage[pageIndex] =
        platform::named(new QPushButton("Print Pages...", tab), "cmdPage", pageIndex);
    cmdPage[pageIndex]->setMinimumWidth(150);
    auto* grid = new QGridLayout;
    // The span's size sets how many boxes the tab gets, so chkESel and chkUSel decide the pair
    // count; box i is captioned with pairs 2i+1 and 2i+2, box 0 as "1 - 2".
    for (int i = 0; i < static_cast<int>(boxes.size()); ++i) {
        boxes[i] = platform::named(new QCheckBox(QString("%1 - %2").arg(2 * i + 1).arg(2 * i + 2)),
                                   boxName, i);
        grid->addWidget(boxes[i], i % kPairRows, i / kPairRows);
    }
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(all);
    buttons->addWidget(clear);
    // Installing the layout on the frame gives it the boxes and the ALL and CLEAR buttons as
    // children, although the frame itself was made in buildControls.
    auto* inFrame = new QVBoxLayout(frame);
    inFrame->addLayout(grid);
    inFrame->addLayout(buttons);

    auto* layout = new QHBoxLayout(tab);
    layout->addWidget(cmdPage[pageIndex], 0, Qt::AlignTop);
    layout->addWidget(frame, 1);
    return tab;
}

void PrintData::wire() {
    // i is captured by value so each button calls cmdPage_Click with its own index, 6 and 7 being
    // the macro buttons.
    for (int i = 0; i < static_cast<int>(cmdPage.size()); ++i)
        connect(cmdPage[i], &QPushButton::clicked, this, [this, i] { cmdPage_Click(i); });
    connect(cmdEvtAll, &QPushButton::clicked, this, &PrintData::cmdEvtAll_Click);
    connect(cmdEvtClear, &QPushButton::clicked, this, &PrintData::cmdEvtClear_Click);
    connect(cmdUserAll, &QPushButton::clicked, this, &PrintData::cmdUserAll_Click);
    connect(cmdUserClear, &QPushButton::clicked, this, &PrintData::cmdUserClear_Click);
    connect(cmdFont, &QPushButton::clicked, this, &PrintData::cmdFont_Click);
    connect(cmdOK, &QPushButton::clicked, this, &PrintData::cmdOK_Click);
}

void PrintData::PageHeading(bool WithPageSet) {
    pages_.PageHeading(WithPageSet);
}

// Shows the marker and starts Timer1, whose tick hides it after kRequestShownMs; ShowWrittenFiles
// and ReportFailures stop the timer when they take the marker over.
void PrintData::Dispatch() {
    lblRequest->setText("Print Request Dispatched");
    lblRequest->show();
    Timer1.setEnabled(true);
}

std::string PrintData::Pchannel(const std::string& Zn, int X) {
    return ReportPages::Pchannel(Zn, X);
}

void PrintData::PrintPage1() {
    pages_.PrintPage1();
}

void PrintData::PrintPage1_1() {
    pages_.PrintPage1_1();
}

void PrintData::PrintPage3() {
    pages_.PrintPage3();
}

void PrintData::PrintPage4() {
    pages_.PrintPage4();
}

void PrintData::PrintPage5() {
    pages_.PrintPage5();
}

void PrintData::PrintPage6() {
    pages_.PrintPage6();
}

void PrintData::PrintPage7() {
    pages_.PrintPage7();
}

void PrintData::PrintEventMacros() {
    // Only the boxes' states reach ReportPages, one flag per pair in the order of chkESel.
    std::array<bool, kEventPairs> ticked{};
    for (int i = 0; i < kEventPairs; ++i)
        ticked[i] = chkESel[i]->isChecked();
    pages_.PrintEventMacros(ticked);
}

void PrintData::PrintUserMacros() {
    std::array<bool, kUserPairs> ticked{};
    for (int i = 0; i < kUserPairs; ++i)
        ticked[i] = chkUSel[i]->isChecked();
    pages_.PrintUserMacros(ticked);
}

std::string PrintData::EventMacTitles(int EMacNum) {
    return ReportPages::EventMacTitles(EMacNum);
}

void PrintData::FillSchSt(int P) {
    pages_.FillSchSt(P);
}

// Cases 0 to 5 call Dispatch before printing; the macro cases 6 and 7 do not call it here. Case 4
// calls PrintPage6 with no PageHeading first. An index outside 0 to 7 returns before the status
// steps below.
void PrintData::cmdPage_Click(int Index) {
    switch (Index) {
        case 0:
            Dispatch();
            PageHeading(true);
            PrintPage1();
            PageHeading(true);
            PrintPage1_1();
            break;
        case 1:
            Dispatch();
            PageHeading(true);
            PrintPage3();
            break;
        case 2:
            Dispatch();
            PageHeading(true);
            PrintPage4();
            break;
        case 3:
            Dispatch();
            PageHeading(true);
            PrintPage5();
            break;
        case 4:
            Dispatch();
            PrintPage6();
            break;
        case 5:
            Dispatch();
            PageHeading(true);
            PrintPage7();
            break;
        case 6:
            PrintEventMacros();
            break;
        case 7:
            PrintUserMacros();
            break;
        default:
            return;
    }
    // ReportFailures hides the marker and stops the timer; ShowWrittenFiles then names any files
    // written, and ShowDestination rereads the folder, which a job may have just made.
    ReportFailures();
    ShowWrittenFiles();
    ShowDestination();
}

void PrintData::ShowDestination() {
    const QString folder = QString::fromStdString(printer_.FileFolder());
    // An empty folder means the jobs go to the default printer.
    if (folder.isEmpty()) {
        Label2->setText("All print jobs sent to Default Printer");
        return;
    }
    QString text = "No printer: print jobs are saved as PDF files in " + folder + ".";
    // For a folder that does not exist yet, the note says whether it can be made, adding
    // WhyFolderCannotBeMade's reason when it cannot.
    if (!QFileInfo(folder).isDir()) {
        const QString reason = WhyFolderCannotBeMade(folder);
        text += reason.isEmpty() ? " The folder is made with the first job."
                                 : " The folder cannot be made: " + reason + ".";
    }
    Label2->setText(text);
}

// Files written are named until the next request, so the user finds them. A
// request of many jobs (every macro pair ticked) names its first and last
// file, which fit the note's two lines.
void PrintData::ShowWrittenFiles() {
    // With no files, the marker and its timer are left as Dispatch set them.
    const std::vector<std::string> files = printer_.TakeWrittenFiles();
    if (files.empty())
        return;
    const QString first = QString::fromStdString(files.front());
    const QString last = QString::fromStdString(files.back());
    // Stopping the timer keeps the file names up until the next request instead of hiding them
    // after kRequestShownMs.
    Timer1.setEnabled(false);
    if (files.size() == 1)
        lblRequest->setText("Saved as " + first);
    else if (files.size() == 2)
        lblRequest->setText("Saved as " + first + ", " + last);
    else
        lblRequest->setText(
            QString("Saved as %1 files, %2 to %3").arg(files.size()).arg(first, last));
    lblRequest->show();
}

// A request that could not be printed must not stand as dispatched.
void PrintData::ReportFailures() {
    const std::vector<std::string> failures = pages_.TakeFailures();
    // With no failures, the marker and timer stay as they are.
    if (failures.empty())
        return;
    Timer1.setEnabled(false);
    lblRequest->hide();
    std::string text = "The report could not be printed.";
    // Each reason goes on its own line under the first sentence, all in one critical message box.
    for (const std::string& reason : failures)
        text += "\n" + reason;
    ctx_.ui.msgBox(text, platform::MsgButtons::OK, platform::MsgIcon::Critical,
                   " DAD-370 Data Printing");
}

void PrintData::cmdEvtAll_Click() {
    for (QCheckBox* box : chkESel)
        box->setChecked(true);
}

void PrintData::cmdEvtClear_Click() {
    for (QCheckBox* box : chkESel)
        box->setChecked(false);
}

void PrintData::cmdUserAll_Click() {
    for (QCheckBox* box : chkUSel)
        box->setChecked(true);
}

void PrintData::cmdUserClear_Click() {
    for (QCheckBox* box : chkUSel)
        box->setChecked(false);
}

void PrintData::cmdFont_Click() {
    // settings is a reference, so the chosen font is written straight into the shared settings
    // that the pages read through PrinterFont and PrinterFontSize.
    platform::Settings& settings = ctx_.settings;
    QFont initial;
    // An empty stored family leaves QFont's default family in place.
    if (!settings.PrinterFont.empty())
        initial.setFamily(QString::fromStdString(settings.PrinterFont));
    // A stored size that is not a number is not offered; the dialog then
    // replaces it, where it would otherwise stay for good.
    if (const auto points = StoredPoints(settings.PrinterFontSize))
        initial.setPointSizeF(*points);
    const std::optional<QFont> chosen = ctx_.ui.chooseFont(initial);
    // Cancel leaves the settings and both labels unchanged.
    if (!chosen)
        return;
    settings.PrinterFont = chosen->family().toStdString();
    settings.PrinterFontSize = FontSizeText(static_cast<float>(chosen->pointSizeF()));
    // The labels show the stored texts, so they match what the pages will read.
    lblFontName->setText(QString::fromStdString(settings.PrinterFont));
    lblFontSize->setText(QString::fromStdString(settings.PrinterFontSize));
}

void PrintData::cmdOK_Click() {
    hide();
}

// showModal runs this each time the window is shown, so the destination note and the font labels
// are reread in case the settings or the folder changed meanwhile.
void PrintData::Form_Activate() {
    ShowDestination();
    lblFontName->setText(QString::fromStdString(ctx_.settings.PrinterFont));
    lblFontSize->setText(QString::fromStdString(ctx_.settings.PrinterFontSize));
}

void PrintData::Timer1_Timer() {
    // Timer1's tick hides the marker and disables the timer, so it fires once per Dispatch.
    lblRequest->hide();
    Timer1.setEnabled(false);
}

std::string PrintData::PrinterFont() const {
    return ctx_.settings.PrinterFont;
}

std::string PrintData::PrinterFontSize() const {
    return ctx_.settings.PrinterFontSize;
}

std::string PrintData::CurrentPath() const {
    return ctx_.mainWindow().CurrentPath();
}

std::string PrintData::Today() const {
    // The date follows the system locale's short format.
    return QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat).toStdString();
}

}  // namespace report
