/*
 * Builds and runs the loader's three-page window: a getting-started page, a setup page whose port
 * test searches for the boot loader, and a program page that runs the update and then turns into
 * the completion page. The window is both the LinkDisplay of its BootLink and the ProgramDisplay
 * of its Programmer, so the captions, progress bar and busy bar those objects drive land in its
 * widgets. It also keeps the HEX table the run programs from. Positions are given in twips and
 * converted through the platform helpers. Long steps pump events through the pacer, so the buttons
 * that would start a second operation are disabled while one runs.
 */
#include "loader/ui/ISPMain.h"

#include <QCloseEvent>
#include <QDir>
#include <QPainter>
#include <QPixmap>
#include <cstdio>
#include <cstdlib>
#include <map>

namespace loader {
namespace {

// The constructor gives the window this full design height; Main later fixes its height at
// kWindowHeightTwips.
constexpr int kDesignHeightTwips = 6900;
constexpr int kPageWidth = 8415;
constexpr int kPageHeight = 2895;
// Each of the two stacked status bars is this tall; resizeEvent lays them out.
constexpr int kStatusBarHeightPx = 20;
// One pixel every 16 ms: the block crosses the track in about five seconds; a
// faster timer only burns CPU while the link waits.
constexpr int kTimer1IntervalMs = 16;
const QColor kPageColour(0xC0, 0xC0, 0xFF);
const QColor kBlockColour(0x00, 0x00, 0xFF);

using platform::px;

void place(QWidget* w, int left, int top, int width, int height) {
    platform::placeTwips(*w, left, top, width, height);
}

QString qs(const std::string& text) {
    return QString::fromStdString(text);
}

// The captions' boxes were laid out for a narrower font than most desktops
// give. A caption that would wrap out of its box, and so lose its last words,
// is set a little smaller until it fits.
void fitToBox(QLabel* l) {
    constexpr double kSmallestPointSize = 6.0;
    QFont f = l->font();
    // The text must already wrap at the label's final width, which label sets before fitting. Each
    // step takes off half a point, so an 8-point label that still overflows stops at 6 points
    // after at most four steps.
    while (l->heightForWidth(l->width()) > l->height() && f.pointSizeF() > kSmallestPointSize) {
        f.setPointSizeF(f.pointSizeF() - 0.5);
        l->setFont(f);
    }
}

QLabel* label(QWidget* parent, const char* text, int left, int top, int width, int height) {
    // Results and progress name ports and files: plain text, never markup.
    QLabel* l = platform::makeTextLabel(parent, QString::fromUtf8(text));
    l->setWordWrap(true);
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    place(l, left, top, width, height);
    // Fitting is done here, once, on the initial text; text set later is not refitted, so a label
    // created empty is never shrunk.
    fitToBox(l);
    return l;
}

QLabel* header(QWidget* parent, const char* text, int top) {
    // Headers span the window at left 120 and are centred.
    auto* l = label(parent, text, 120, top, 9015, 255);
    l->setAlignment(Qt::AlignCenter);
    return l;
}

QPushButton* button(QWidget* parent, const char* text, int left, int top, int width, int height) {
    auto* b = new QPushButton(QString::fromUtf8(text), parent);
    place(b, left, top, width, height);
    return b;
}

QWidget* page(QWidget* parent) {
    auto* p = new QWidget(parent);
    p->setAutoFillBackground(true);
    QPalette pal = p->palette();
    pal.setColor(QPalette::Window, kPageColour);
    p->setPalette(pal);
    // Every page sits at the same place, so showing one means hiding the others.
    place(p, kPageLeft, kPageTop, kPageWidth, kPageHeight);
    return p;
}

QGroupBox* frame(QWidget* parent, const char* caption, int height) {
    auto* f = new QGroupBox(QString::fromUtf8(caption), parent);
    // Frames fill their page's width; only the height differs.
    place(f, 120, 60, 8175, height);
    return f;
}

// The program's emblem: a chip.
QPixmap chipPicture(int width, int height) {
    QPixmap pm(width, height);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    const QRectF body(width * 0.25, height * 0.2, width * 0.5, height * 0.6);
    p.setPen(QPen(QColor(0x60, 0x60, 0x60), 2));
    // The four pin lines are drawn across the full width first and the body is painted over them,
    // so only their ends show on each side.
    for (int i = 0; i < 4; ++i) {
        const double y = body.top() + body.height() * (i + 0.5) / 4;
        p.drawLine(QPointF(width * 0.1, y), QPointF(width * 0.9, y));
    }
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x20, 0x20, 0x20));
    p.drawRect(body);
    return pm;
}

// A plain sketch of the controller board, standing in for a photograph.
QPixmap boardPicture(int width, int height) {
    QPixmap pm(width, height);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(QColor(0x2E, 0x7D, 0x32));
    p.setPen(Qt::black);
    // A board with a chip and two grey connectors labelled J4 and J3, the connectors the
    // getting-started text names.
    p.drawRoundedRect(QRectF(2, 2, width - 4, height - 4), 6, 6);
    p.setBrush(QColor(0x20, 0x20, 0x20));
    p.drawRect(QRectF(width * 0.35, height * 0.3, width * 0.3, height * 0.3));
    p.setBrush(QColor(0xC0, 0xC0, 0xC0));
    p.drawRect(QRectF(4, height * 0.15, width * 0.15, height * 0.2));
    p.drawRect(QRectF(4, height * 0.6, width * 0.15, height * 0.2));
    p.setPen(Qt::white);
    p.drawText(QRectF(width * 0.2, height * 0.15, width * 0.2, height * 0.2), Qt::AlignCenter,
               "J4");
    p.drawText(QRectF(width * 0.2, height * 0.6, width * 0.2, height * 0.2), Qt::AlignCenter, "J3");
    p.drawText(QRectF(0, height * 0.8, width, height * 0.18), Qt::AlignCenter, "DAD-370");
    return pm;
}

}  // namespace

// link_ gets the window as its display and programmer_ gets link_, so link_ must be built before
// programmer_.
ISPMain::ISPMain(platform::PortCtl& port, platform::Pacer& pacer, platform::Ui& ui, QWidget* parent)
    : QWidget(parent),
      pacer_(pacer),
      ui_(ui),
      link_(port, pacer, *this),
      programmer_(link_, pacer, *this) {
    // The default end flushes every C stream and leaves at once with status 0, running no
    // destructors or exit handlers.
    endProgram = [] {
        std::fflush(nullptr);
        std::_Exit(0);
    };
    QFont small = font();
    small.setPointSize(8);
    setFont(small);
    setWindowTitle("  Tessaly For DAD-370");
    // Twips are turned into pixels by px.
    resize(px(kWindowWidthTwips), px(kDesignHeightTwips));

    Label7 = header(this, "Halvard Signal Systems, Inc.", 0);
    QFont bold = Label7->font();
    bold.setBold(true);
    Label7->setFont(bold);
    Label8 = header(this, "DAD-370 ISP  (In System Programming)", 240);
    Label9 = header(this, "Version 1.00", 480);
    Image1 = new QLabel(this);
    place(Image1, 240, 60, 900, 720);
    // The picture is drawn at the label's size, so the label must be placed first.
    Image1->setPixmap(chipPicture(Image1->width(), Image1->height()));

    // The pages are built before the busy bar and status bars, so those, created later, lie above
    // them.
    buildPages();

    Shape1 = new QFrame(this);
    static_cast<QFrame*>(Shape1)->setFrameShape(QFrame::Box);
    place(Shape1, 120, 3960, 5175, 255);
    Shape2 = new QWidget(this);
    Shape2->setAutoFillBackground(true);
    QPalette blockPalette = Shape2->palette();
    blockPalette.setColor(QPalette::Window, kBlockColour);
    Shape2->setPalette(blockPalette);
    // The block starts at blockLeft_ on the same row as Shape1's frame, which is its track.
    place(Shape2, blockLeft_, 3960, 135, 255);

    cmdExit = button(this, "Close", 7200, 3960, 1335, 375);
    // Two status bars, one of two panels and one of three; LoadHexFile writes the file texts into
    // them.
    StatusBar1 = new platform::StatusBar({3, 2}, this);
    StatusBar2 = new platform::StatusBar({3, 2, 2}, this);
    platform::guardKeys(*this);

    Timer1 = new QTimer(this);
    Timer1->setInterval(kTimer1IntervalMs);
    // A coarse timer is precise enough for the block.
    Timer1->setTimerType(Qt::CoarseTimer);

    // Signals are connected last, once every widget they name exists.
    wire();
}

void ISPMain::buildPages() {
    PicGettingStarted = page(this);
    Frame3 = frame(PicGettingStarted, "DAD-370 Getting Started", 2235);
    LblGetStarted0 = label(Frame3,
                           "Connect the DAD-370 serial port (J4) to your computer serial port.  "
                           "Also connect a +12V power source to J3 but do not apply power as yet.",
                           240, 360, 5400, 1000);
    LblGetStarted4 = label(Frame3, "When ready, click on the NEXT button.", 240, 1560, 5400, 300);
    Image2 = new QLabel(Frame3);
    place(Image2, 5880, 300, 2100, 1800);
    Image2->setPixmap(boardPicture(Image2->width(), Image2->height()));
    Next_1 = button(PicGettingStarted, "NEXT --->", 6840, 2400, 1455, 375);

    PicSetup = page(this);
    Frame1 = frame(PicSetup, "Setup Procedure", 2235);
    Label1 = label(
        Frame1,
        "1. While pressing in the ISP push-button switch located on the DAD-370, apply power.", 240,
        300, 7800, 255);
    Label2 =
        label(Frame1,
              "2. Click on the Port Test button below to verify a serial connection has been made.",
              240, 555, 7800, 255);
    Label3 = label(
        Frame1, "3. If port connection is verified, click the NEXT button to load the update file.",
        240, 810, 7800, 255);
    Label4 = label(Frame1,
                   "If a port connection can not be established, recheck all cables and try again. "
                   "  Note: It will be necessary",
                   240, 1125, 7800, 255);
    Label5 = label(Frame1, "to  reset the DAD-370 into the ISP mode by repeating the above steps.",
                   240, 1380, 7800, 255);
    cmdPortTest = button(Frame1, "Port Test", 240, 1725, 1335, 375);
    // The port test's result box, written both by the scan's progress captions and by the final
    // verdict.
    lblResults = label(Frame1, "", 1695, 1725, 6300, 375);
    lblResults->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    lblResults->setAutoFillBackground(true);
    QPalette yellow = lblResults->palette();
    yellow.setColor(QPalette::Window, QColor(0xFF, 0xFF, 0xC0));
    lblResults->setPalette(yellow);
    Next_2 = button(PicSetup, "NEXT --->", 6840, 2400, 1455, 375);

    PicProgram = page(this);
    Frame2 = frame(PicProgram, "Erase and Programming Device", 1695);
    Command1 = button(Frame2, "Update DAD-370", 240, 1290, 1815, 375);
    for (std::size_t i = 0; i < lblPrg.size(); ++i)
        lblPrg[i] = label(Frame2, "", 240, 270 + 255 * static_cast<int>(i), 7800, 255);
    lblPrgm = label(PicProgram, "", 120, 1860, 7815, 285);
    lblPrgm->setAlignment(Qt::AlignCenter);
    ProgressBar1 = new QProgressBar(PicProgram);
    ProgressBar1->setTextVisible(false);
    place(ProgressBar1, 120, 2280, 7815, 375);
    Label10 = label(
        PicProgram,
        "Note:  System damage may occur if power is interrupted while programming is in progress.",
        120, 2655, 8175, 240);
    QPalette red = Label10->palette();
    red.setColor(QPalette::WindowText, Qt::red);
    Label10->setPalette(red);
}

void ISPMain::wire() {
    connect(Next_1, &QPushButton::clicked, this, &ISPMain::Next_1_Click);
    connect(cmdPortTest, &QPushButton::clicked, this, &ISPMain::cmdPortTest_Click);
    connect(Next_2, &QPushButton::clicked, this, &ISPMain::Next_2_Click);
    connect(Command1, &QPushButton::clicked, this, &ISPMain::Command1_Click);
    connect(cmdExit, &QPushButton::clicked, this, &ISPMain::cmdExit_Click);
    connect(Timer1, &QTimer::timeout, this, &ISPMain::Timer1_Timer);
}

void ISPMain::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // StatusBar2 sits at the very bottom and StatusBar1 just above it, both the full width of the
    // window.
    StatusBar2->setGeometry(0, height() - kStatusBarHeightPx, width(), kStatusBarHeightPx);
    StatusBar1->setGeometry(0, height() - 2 * kStatusBarHeightPx, width(), kStatusBarHeightPx);
}

void ISPMain::showPage(QWidget* page) {
    // A page is moved back to the page position every time it is shown; the caller hides the page
    // being left.
    page->move(px(kPageLeft), px(kPageTop));
    page->show();
}

void ISPMain::Win95Shrivel(QWidget* xForm) {
    // Adds the minimized state to the window's other state flags; a null widget is ignored.
    if (xForm)
        xForm->setWindowState(xForm->windowState() | Qt::WindowMinimized);
}

void ISPMain::Next_1_Click() {
    // NEXT on the setup page stays off until a port test succeeds.
    Next_2->setEnabled(false);
    PicGettingStarted->hide();
    showPage(PicSetup);
}

void ISPMain::cmdPortTest_Click() {
    // The scan pumps events during its one-second waits, so the port test and Close stay off until
    // it ends.
    cmdPortTest->setEnabled(false);
    cmdExit->setEnabled(false);
    // NEXT during a scan would open the file dialog while the port is closed
    // and reopened under it; it gets its state back when the scan ends.
    const bool nextWasEnabled = Next_2->isEnabled();
    Next_2->setEnabled(false);
    const int p = link_.ScanPorts();
    if (p != -1) {
        // The verdict replaces the last caption the scan wrote into the same box; after a failure
        // NEXT goes back to the state it had before the scan.
        lblResults->setText(" Port " + QString::number(p) + " Ready.  Click NEXT to continue.");
        Next_2->setEnabled(true);
    } else {
        lblResults->setText(" Communications Fail on All Ports");
        Next_2->setEnabled(nextWasEnabled);
    }
    cmdPortTest->setEnabled(true);
    cmdExit->setEnabled(true);
}

void ISPMain::Next_2_Click() {
    PicSetup->hide();
    // The program page is shown only when a file was chosen and read; a cancelled dialog or a
    // failed read leaves it hidden.
    if (!LoadHexFile())
        return;
    PicProgram->move(px(kPageLeft), px(kPageTop));
    // The bar stays hidden until the programming phase shows it.
    ProgressBar1->hide();
    PicProgram->show();
    ProgressBar1->setValue(0);
    pacer_.pump();
}

bool ISPMain::LoadHexFile() {
    // The step texts are set before the dialog opens.
    ShowProgramSteps();
    platform::FileDialogOptions options;
    options.title = "Select file to Upload";
    // The filter uses the "description|pattern" form.
    options.filter = "DAD-370 Files (*.HEX)|*.HEX";
    options.initialDir = QDir::currentPath().toStdString();
    const std::optional<std::string> path = ui_.getOpenFileName(options);
    if (!path)
        return false;
    // Path and line count go to the upper bar, and size, date and checksum go to the lower one;
    // every HexPanel has an entry, so at() finds each panel the reader reports.
    const std::map<HexPanel, QLabel*> panels = {{HexPanel::Path, &StatusBar1->Panel(1)},
                                                {HexPanel::Lines, &StatusBar1->Panel(2)},
                                                {HexPanel::Size, &StatusBar2->Panel(1)},
                                                {HexPanel::Date, &StatusBar2->Panel(2)},
                                                {HexPanel::Checksum, &StatusBar2->Panel(3)}};
    return ReadHexFile(*path, hex_, [&](HexPanel panel, const std::string& text) {
        panels.at(panel)->setText(qs(text));
        // Each text is pumped out at once, so it shows while the rest of the file is read.
        pacer_.pump();
    });
}

void ISPMain::ShowProgramSteps() {
    QFont font = lblPrg[0]->font();
    // ShowUpdateComplete makes the first line bold, so it is reset here.
    font.setBold(false);
    lblPrg[0]->setFont(font);
    lblPrg[0]->setText(
        "1. Verify the Filename listed at the bottom of this program window is correct.");
    lblPrg[1]->setText(
        "2. If OK, click the Update DAD-370 button to begin installing the new update.");
    lblPrg[2]->setText(
        "3. Observe below and verify the Erase process completes without any failures.");
    lblPrg[3]->setText("4. After the erase process, the device programming will begin.");
    pacer_.pump();
}

void ISPMain::ShowUpdateComplete() {
    // The completion page reuses the program page: the button, bar and warning are hidden and the
    // four step lines are rewritten.
    Command1->hide();
    Frame2->setTitle("Update Complete");
    ProgressBar1->hide();
    Label10->hide();
    for (QLabel* l : lblPrg)
        l->clear();
    // Close now reads "Finish" but still closes the window.
    cmdExit->setText("Finish");
    QFont font = lblPrg[0]->font();
    font.setBold(true);
    lblPrg[0]->setFont(font);
    lblPrg[0]->setText("Congratulations programming is now complete.");
    lblPrg[1]->setText("Turn off power to the DAD-370 controller and disconnect the serial cable.");
    lblPrg[2]->setText(
        "Re-apply power and verify the voice announces the correct update version number.");
    lblPrg[3]->setText("Close this program");
    pacer_.pump();
}

void ISPMain::Command1_Click() {
    // A click handled while a run waits is refused by the run; the buttons stay
    // as the running one set them.
    if (programmer_.running())
        return;
    // Both buttons are off during the run and back on however it ends. The result is not looked
    // at, because the run has already shown it, and Command1 stays hidden after a completed run.
    Command1->setEnabled(false);
    cmdExit->setEnabled(false);
    programmer_.ProgramDevice(hex_);
    cmdExit->setEnabled(true);
    Command1->setEnabled(true);
}

void ISPMain::StartBusyBar() {
    // Shape1 is the track and Shape2 is the block that Timer1 moves.
    Shape1->show();
    Shape2->show();
    Timer1->start();
}

void ISPMain::StopBusyBar() {
    Shape1->hide();
    Shape2->hide();
    Timer1->stop();
}

void ISPMain::Timer1_Timer() {
    pacer_.pump();
    // One step per tick, turning at both ends. Moving right, the tick that finds the block at
    // kBlockLeftMax sets MovingLeft and steps it left in the same tick. Moving left, the tick that
    // finds it at kBlockLeftMin only clears MovingLeft, and the next tick steps it right.
    if (blockLeft_ < kBlockLeftMax && !MovingLeft)
        blockLeft_ += kBlockStep;
    else
        MovingLeft = true;
    if (blockLeft_ > kBlockLeftMin && MovingLeft)
        blockLeft_ -= kBlockStep;
    else
        MovingLeft = false;
    // blockLeft_ is in twips; only x changes.
    Shape2->move(px(blockLeft_), Shape2->y());
    pacer_.pump();
}

void ISPMain::cmdExit_Click() {
    close();
}

void ISPMain::closeEvent(QCloseEvent* event) {
    // The close is always accepted; unloading_ keeps a second close, delivered while Form_Unload
    // pumps events, from running the unload again.
    event->accept();
    if (!unloading_) {
        unloading_ = true;
        Form_Unload();
    }
}

void ISPMain::Form_Unload() {
    // Events are pumped on both sides of the minimize so it is painted before the program ends.
    pacer_.pump();
    Win95Shrivel(this);
    pacer_.pump();
    // With the default endProgram this call does not return.
    endProgram();
}

void ISPMain::setResults(const std::string& text) {
    // The port scan's progress captions land in the setup page's result box.
    lblResults->setText(qs(text));
}

void ISPMain::setPrgmCaption(const std::string& text) {
    lblPrgm->setText(qs(text));
}

void ISPMain::showPrgmCaption() {
    lblPrgm->show();
}

// A file of 0 lines gives setBarRange(0, 0), which becomes 0 to 1.
void ISPMain::setBarRange(int minimum, int maximum) {
    // An empty range would turn the bar into a busy indicator; show it empty.
    ProgressBar1->setRange(minimum, maximum > minimum ? maximum : minimum + 1);
}

void ISPMain::setBarValue(int value) {
    ProgressBar1->setValue(value);
}

void ISPMain::setBarVisible(bool visible) {
    ProgressBar1->setVisible(visible);
}

void ISPMain::setBusy(bool busy) {
    // Busy starts or stops the bouncing block together with its timer.
    if (busy)
        StartBusyBar();
    else
        StopBusyBar();
}

void ISPMain::showCompletion() {
    // The program caption is hidden after the page is rewritten, so the completion page shows only
    // the step lines.
    ShowUpdateComplete();
    lblPrgm->hide();
}

// Sets the window's first state: busy bar stopped, program caption hidden, only the
// getting-started page showing, and the window fixed at its current width and at
// kWindowHeightTwips so it cannot be resized.
void Main(ISPMain& window) {
    window.StopBusyBar();
    window.lblPrgm->hide();
    window.showPage(window.PicGettingStarted);
    window.PicSetup->hide();
    window.PicProgram->hide();
    window.setFixedSize(window.width(), px(kWindowHeightTwips));
    window.show();
}

}  // namespace loader
