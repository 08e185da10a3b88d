#include "report/QtReportPrinter.h"

#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QMarginsF>
#include <QPageLayout>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QStandardPaths>

namespace report {
namespace {

// Narrow margins all round, as a printer's own printable area has them: the
// report's widest rows (column 100 and more of page 5) need the width, and a
// landscape page of ten voice messages or a pair of macros the height, even in
// a font whose lines stand wider apart than Arial's.
const QMarginsF kMarginsMm(6.35, 6.35, 6.35, 6.35);

QString Text(const std::string& text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

QtReportPrinter::QtReportPrinter() = default;

QtReportPrinter::QtReportPrinter(QString folder, QString name)
    : pdfOnly_(true), pdfFolder_(std::move(folder)), pdfName_(std::move(name)) {}

QtReportPrinter::~QtReportPrinter() {
    if (painter_ && painter_->isActive())
        painter_->end();
}

void QtReportPrinter::FontName(const std::string& name) {
    family_ = Text(name);
}

void QtReportPrinter::FontSize(int points) {
    if (points < 1)
        throw PrintError("The font size " + std::to_string(points) + " cannot be printed.");
    points_ = points;
}

void QtReportPrinter::SetOrientation(Orientation orientation) {
    orientation_ = orientation;
}

void QtReportPrinter::Emphasis(bool on) {
    emphasis_ = on;
}

QFont QtReportPrinter::CurrentFont(bool emphasised) const {
    QFont font(family_);
    font.setPointSize(points_);
    font.setBold(emphasised);
    return font;
}

QString QtReportPrinter::FreePdfPath() {
    const QString folder =
        pdfOnly_ ? pdfFolder_ : QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    const QString name =
        pdfOnly_ ? pdfName_ : "DAD-370 Report " + QDate::currentDate().toString(Qt::ISODate);
    QString path;
    do
        path = QDir(folder).filePath(QString("%1 %2.pdf").arg(name).arg(++pdfNumber_));
    while (QFileInfo::exists(path));
    return path;
}

// A job starts with its first print statement, in the orientation set by then.
void QtReportPrinter::BeginJob() {
    const QPrinterInfo defaultPrinter = QPrinterInfo::defaultPrinter();
    const bool toPdf = pdfOnly_ || defaultPrinter.isNull();
    if (toPdf) {
        printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
        jobTarget_ = FreePdfPath();
        QDir().mkpath(QFileInfo(jobTarget_).absolutePath());
        printer_->setOutputFormat(QPrinter::PdfFormat);
        printer_->setOutputFileName(jobTarget_);
    } else {
        printer_ = std::make_unique<QPrinter>(defaultPrinter, QPrinter::HighResolution);
        jobTarget_ = defaultPrinter.printerName();
    }
    printer_->setDocName("DAD-370 Report");
    printer_->setPageOrientation(orientation_ == Orientation::Landscape ? QPageLayout::Landscape
                                                                        : QPageLayout::Portrait);
    printer_->setPageMargins(kMarginsMm, QPageLayout::Millimeter);
    painter_ = std::make_unique<QPainter>();
    if (!painter_->begin(printer_.get())) {
        painter_.reset();
        printer_.reset();
        jobFailed_ = true;
        throw PrintError(toPdf ? "The file " + jobTarget_.toStdString() + " could not be written."
                               : "The printer " + jobTarget_.toStdString() +
                                     " did not take the print job.");
    }
    if (toPdf)
        pdfFiles_ << jobTarget_;
    y_ = 0;
    ResetPosition();
}

void QtReportPrinter::Print(const Statement& items, LineEnd end) {
    // A job that could not start is lost as a whole; its reason was given once.
    if (jobFailed_)
        return;
    if (!painter_)
        BeginJob();
    ColumnPrinter::Print(items, end);
}

void QtReportPrinter::EndDoc() {
    jobFailed_ = false;
    ResetPosition();
    if (!painter_)
        return;
    const bool ended = painter_->end();
    painter_.reset();
    printer_.reset();
    if (!ended)
        throw PrintError("The print job for " + jobTarget_.toStdString() +
                         " could not be completed.");
}

double QtReportPrinter::TextWidth(const std::string& text) {
    return QFontMetricsF(CurrentFont(emphasis_), printer_.get()).horizontalAdvance(Text(text));
}

// Columns are those of the plain font, so emphasised headings line up with
// the rows below them.
double QtReportPrinter::ColumnWidth() {
    return QFontMetricsF(CurrentFont(false), printer_.get()).averageCharWidth();
}

void QtReportPrinter::DrawText(double x, const std::string& text) {
    // A new page starts only for text that would run past the bottom, so the
    // blank lines that end a page leave no empty sheet behind them.
    if (y_ > 0 && y_ + LineSpacing() > printer_->height()) {
        if (!printer_->newPage())
            throw PrintError("The printer " + jobTarget_.toStdString() +
                             " could not start a new page.");
        y_ = 0;
    }
    const QFont font = CurrentFont(emphasis_);
    painter_->setFont(font);
    painter_->drawText(QPointF(x, y_ + QFontMetricsF(font, printer_.get()).ascent()), Text(text));
}

double QtReportPrinter::LineSpacing() const {
    return QFontMetricsF(CurrentFont(false), printer_.get()).lineSpacing();
}

void QtReportPrinter::NewLine() {
    y_ += LineSpacing();
}

}  // namespace report
