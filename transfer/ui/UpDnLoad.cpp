/*
 * Lays out and runs the upload/download dialog. The dialog is both the TransferView that its
 * Transfer writes to, through the set methods at the end of this file, and the owner of that
 * Transfer. Tag picks the direction on each activation: only that direction's button, arrow and
 * line pair are shown. A click disables the buttons, shows the progress frame and runs the whole
 * transfer inside the handler. While busy_ is set, reject ignores close and Escape.
 */
#include "transfer/ui/UpDnLoad.h"

#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "platform/qt/WindowKit.h"

namespace transfer {
namespace {

// The dialog is never narrower than this, so the steps wrap to few lines.
constexpr int kLeastWidth = 520;

QFrame* makeLine(QWidget* parent, QFrame::Shape shape) {
    auto* line = new QFrame(parent);
    line->setFrameShape(shape);
    line->setFrameShadow(QFrame::Sunken);
    return line;
}

// The arrow and controller pictures are bold text labels, 6 points larger than the default font.
QLabel* makePicture(QWidget* parent, const QString& text) {
    auto* picture = new QLabel(text, parent);
    picture->setAlignment(Qt::AlignCenter);
    QFont font = picture->font();
    font.setPointSize(font.pointSize() + 6);
    font.setBold(true);
    picture->setFont(font);
    return picture;
}

}  // namespace

UpDnLoad::UpDnLoad(ControllerLink link, model::Config& config, platform::MessageBoxes& boxes,
                   TransferHost& host, QWidget* parent)
    : QDialog(parent), link_(link), transfer_(link_, config, *this, host, boxes) {
    buildControls();
    wireControls();
}

void UpDnLoad::buildControls() {
    platform::setUpDialog(*this, "UpDnLoad", " DAD-370 Data Upload / Download");

    SSFrame1 = new QGroupBox(this);
    const char* steps[4] = {
        "1. Place the DAD-370 into the Upload/Download mode.  If necessary, consult manual for "
        "details.",
        "2. If you are Uploading Data, it is advisable you save your edited data before you start "
        "the Upload process.",
        "3. If you are Downloading Data from the DAD-370 controller, parameters within this editor "
        "will be overwritten.",
        "4. Begin by clicking on the Upload or Download button.  Status information will be "
        "displayed as data is transfering."};
    for (int i = 0; i < 4; ++i) {
        Label1[i] = new QLabel(steps[i], SSFrame1);
        Label1[i]->setWordWrap(true);
    }
    cmdUpload = new QPushButton("Upload Data into DAD-370", SSFrame1);
    cmdDownload = new QPushButton("Download Data from DAD-370", SSFrame1);

    // The direction drawing: the PC on the left, the controller on the right.
    Image3 = makePicture(SSFrame1, "DAD-370");
    // Image1 and Image2 are two arrows; showDirection keeps exactly one of them visible.
    Image1 = makePicture(SSFrame1, QString::fromUtf8("PC \u2192"));
    Image2 = makePicture(SSFrame1, QString::fromUtf8("PC \u2190"));
    Line1 = makeLine(SSFrame1, QFrame::HLine);
    Line2 = makeLine(SSFrame1, QFrame::HLine);
    Line3 = makeLine(SSFrame1, QFrame::HLine);
    Line4 = makeLine(SSFrame1, QFrame::HLine);
    Line5 = makeLine(SSFrame1, QFrame::HLine);
    Line6 = makeLine(SSFrame1, QFrame::HLine);

    frmPrgm = new QGroupBox(" Upload / Download Data File ", SSFrame1);
    // The dialog keeps the frame's room while it is hidden, so that the progress
    // shows in full from the first packet on without the dialog having to grow
    // (which a window manager may refuse).
    QSizePolicy keepRoom = frmPrgm->sizePolicy();
    keepRoom.setRetainSizeWhenHidden(true);
    frmPrgm->setSizePolicy(keepRoom);
    lblStat = platform::makeTextLabel(frmPrgm, "Status");
    Label2[0] = new QLabel("Number ACK", frmPrgm);
    Label2[1] = new QLabel("Number NAK", frmPrgm);
    lblACK = platform::makeTextLabel(frmPrgm, "00");
    lblNAK = platform::makeTextLabel(frmPrgm, "00");
    ProgressBar1 = new QProgressBar(frmPrgm);
    ProgressBar1->setTextVisible(false);
    lblPercent = platform::makeTextLabel(frmPrgm, "0%");
    cmdExit = new QPushButton("OK", this);

    auto* progress = new QGridLayout(frmPrgm);
    progress->addWidget(lblStat, 0, 0, 1, 4);
    progress->addWidget(Label2[0], 1, 0);
    progress->addWidget(lblACK, 1, 1);
    progress->addWidget(Label2[1], 1, 2);
    progress->addWidget(lblNAK, 1, 3);
    progress->addWidget(ProgressBar1, 2, 0, 1, 3);
    progress->addWidget(lblPercent, 2, 3);

    auto* drawing = new QGridLayout;
    drawing->addWidget(Image1, 0, 0);
    // Both arrows share cell (0,0), Line3 and Line5 share (1,0), and Line4 and Line6 share (2,0).
    // Hidden widgets leave only one direction's drawing in each cell.
    drawing->addWidget(Image2, 0, 0);
    drawing->addWidget(Line3, 1, 0);
    drawing->addWidget(Line4, 2, 0);
    drawing->addWidget(Line5, 1, 0);
    drawing->addWidget(Line6, 2, 0);
    drawing->addWidget(Image3, 0, 1, 3, 1);
    drawing->addWidget(Line1, 3, 0, 1, 2);
    drawing->addWidget(Line2, 4, 0, 1, 2);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(cmdUpload);
    buttons->addWidget(cmdDownload);

    auto* frame = new QVBoxLayout(SSFrame1);
    for (QLabel* label : Label1)
        frame->addWidget(label);
    frame->addLayout(drawing);
    frame->addLayout(buttons);
    frame->addWidget(frmPrgm);

    auto* top = new QVBoxLayout(this);
    top->addWidget(SSFrame1);
    top->addWidget(cmdExit, 0, Qt::AlignRight);
    fixSize();
}

void UpDnLoad::fixSize() {
    // Built with the controls of both directions in place, the layout asks for
    // the room of the larger view. The wrapped steps take their height at this
    // one width, not at whatever width the last layout pass or a window manager
    // gave them, so both views and every opening share one size.
    ensurePolished();
    QLayout& top = *layout();
    // The width is never below kLeastWidth: a size hint of 430 gives 520, while a hint of 600
    // stays 600.
    const int width = std::max(kLeastWidth, top.totalSizeHint().width());
    setFixedSize(width, std::max(top.totalHeightForWidth(width), top.totalMinimumSize().height()));
}

void UpDnLoad::wireControls() {
    connect(cmdUpload, &QPushButton::clicked, this, &UpDnLoad::cmdUpload_Click);
    connect(cmdDownload, &QPushButton::clicked, this, &UpDnLoad::cmdDownload_Click);
    connect(cmdExit, &QPushButton::clicked, this, &UpDnLoad::cmdExit_Click);
}

void UpDnLoad::showDirection(bool upload) {
    cmdDownload->setVisible(!upload);
    cmdUpload->setVisible(upload);
    (upload ? cmdUpload : cmdDownload)->setEnabled(true);
    Image2->setVisible(!upload);
    Image1->setVisible(upload);
    Line3->setVisible(upload);
    Line4->setVisible(upload);
    Line5->setVisible(!upload);
    Line6->setVisible(!upload);
}

void UpDnLoad::Form_Activate() {
    bool ok = false;
    // A Tag that is not 1 or 2 after trimming leaves the last direction's controls as they were.
    const int view = Tag.trimmed().toInt(&ok);
    if (ok && view == 1)
        showDirection(true);
    else if (ok && view == 2)
        showDirection(false);
    // The bar's maximum is 33, and setProgress clips any higher packet number to it.
    ProgressBar1->setMaximum(33);
}

void UpDnLoad::cmdUpload_Click() {
    // busy_ is set before the run, because the pacer pumps events during the transfer and a close
    // request could otherwise arrive mid-run.
    busy_ = true;
    cmdUpload->setEnabled(false);
    cmdDownload->setEnabled(false);
    cmdExit->setEnabled(false);
    frmPrgm->show();
    transfer_.UploadToController();
    // An upload is not repeated without opening the dialog again.
    cmdExit->setEnabled(true);
    busy_ = false;
}

void UpDnLoad::cmdDownload_Click() {
    busy_ = true;
    cmdUpload->setEnabled(false);
    cmdDownload->setEnabled(false);
    cmdExit->setEnabled(false);
    frmPrgm->show();
    transfer_.DownloadFromController();
    // After a download both buttons are enabled again, although only the download button is
    // visible.
    cmdUpload->setEnabled(true);
    cmdDownload->setEnabled(true);
    cmdExit->setEnabled(true);
    busy_ = false;
}

void UpDnLoad::cmdExit_Click() {
    // A download leaves the found port as FindControllerPort left it, since only the upload calls
    // ResetPortFlag itself. OK calls it before closing.
    link_.ResetPortFlag();
    accept();
}

void UpDnLoad::reject() {
    // While a transfer runs, Escape and the close button do nothing; once it ends, they close the
    // dialog as usual.
    if (!busy_)
        QDialog::reject();
}

void UpDnLoad::setStatus(const std::string& text) {
    lblStat->setText(QString::fromStdString(text));
}

void UpDnLoad::setAckText(const std::string& text) {
    lblACK->setText(QString::fromStdString(text));
}

void UpDnLoad::setNakText(const std::string& text) {
    lblNAK->setText(QString::fromStdString(text));
}

void UpDnLoad::setPercentText(const std::string& text) {
    lblPercent->setText(QString::fromStdString(text));
}

void UpDnLoad::setProgress(int value) {
    // The bar ends at 33, so packet 34 leaves it full.
    ProgressBar1->setValue(std::min(value, ProgressBar1->maximum()));
}

void UpDnLoad::setProgressFrameVisible(bool visible) {
    frmPrgm->setVisible(visible);
}

}  // namespace transfer
