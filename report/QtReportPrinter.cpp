#include "report/QtReportPrinter.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace report {
namespace {

// Narrow margins all round, as a printer's own printable area has them: the
// report's widest rows (column 100 and more of page 5) need the width, and a
// landscape page of ten voice messages or a pair of macros the height, even in
// a font whose lines stand wider apart than Arial's.
const QMarginsF kMarginsMm(6.35, 6.35, 6.35, 6.35);

const QString kDocName = "DAD-370 Report";
const QString kSpoolFile = "report.pdf";

// How long lp may take to hand a job to the print system. A local spooler
// answers at once, so the wait stays on the calling thread, bounded.
constexpr int kSubmitMs = 5000;

QString Text(const std::string& text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Hands a finished job's file to the printer through the print system's lp
// command, whose answer says whether the job was taken; what lp said on
// stderr is the reason when it was not.
void Submit(const QString& printer, const QString& file) {
    const std::string name = printer.toStdString();
    const QString lp = QStandardPaths::findExecutable("lp");
    if (lp.isEmpty())
        throw PrintError("The print command lp was not found, so nothing went to the printer " +
                         name + ".");
    QProcess process;
    process.setStandardInputFile(QProcess::nullDevice());
    process.setStandardOutputFile(QProcess::nullDevice());
    process.start(lp, {"-d", printer, "-t", kDocName, file});
    if (!process.waitForStarted(kSubmitMs))
        throw PrintError("The print command " + lp.toStdString() +
                         " could not be started: " + process.errorString().toStdString());
    if (!process.waitForFinished(kSubmitMs)) {
        process.kill();
        process.waitForFinished(kSubmitMs);
        throw PrintError("The print system did not confirm the job for the printer " + name +
                         " within " + std::to_string(kSubmitMs / 1000) + " seconds.");
    }
    if (process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0)
        return;
    const QString said = QString::fromLocal8Bit(process.readAllStandardError()).trimmed();
    if (!said.isEmpty())
        throw PrintError(said.toStdString());
    throw PrintError("The printer " + name + " did not take the print job.");
}

}  // namespace

QString SystemDefaultPrinter() {
    return QPrinterInfo::defaultPrinter().printerName();
}

QString DocumentsFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
}

QtReportPrinter::QtReportPrinter(PrinterLookup defaultPrinter, QString documents)
    : defaultPrinter_(std::move(defaultPrinter)), documents_(std::move(documents)) {}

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

std::string QtReportPrinter::FileFolder() {
    if (pdfOnly_)
        return pdfFolder_.toStdString();
    return defaultPrinter_().isEmpty() ? documents_.toStdString() : std::string();
}

std::vector<std::string> QtReportPrinter::TakeWrittenFiles() {
    std::vector<std::string> names;
    for (; pdfFilesTaken_ < pdfFiles_.size(); ++pdfFilesTaken_)
        names.push_back(QFileInfo(pdfFiles_[pdfFilesTaken_]).fileName().toStdString());
    return names;
}

QString QtReportPrinter::FreePdfPath() {
    const QString folder = pdfOnly_ ? pdfFolder_ : documents_;
    const QString name =
        pdfOnly_ ? pdfName_ : kDocName + " " + QDate::currentDate().toString(Qt::ISODate);
    QString path;
    do
        path = QDir(folder).filePath(QString("%1 %2.pdf").arg(name).arg(++pdfNumber_));
    while (QFileInfo::exists(path));
    return path;
}

// A job starts with its first print statement, in the orientation set by then.
// A printer job is drawn the same way as a PDF job, into a private temporary
// folder, and handed to the printer when it ends.
void QtReportPrinter::BeginJob() {
    const QString printerName = pdfOnly_ ? QString() : defaultPrinter_();
    const bool toPdf = printerName.isEmpty();
    // A job that cannot start leaves nothing behind.
    const auto fail = [this](const std::string& reason) {
        painter_.reset();
        printer_.reset();
        spool_.reset();
        jobFailed_ = true;
        throw PrintError(reason);
    };
    printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
    QString file;
    if (toPdf) {
        file = jobTarget_ = FreePdfPath();
        // The print window says that the folder is made with the first job.
        QDir().mkpath(QFileInfo(file).absolutePath());
        // The painter would fail without a reason; the file system gives one.
        QFile probe(file);
        if (!probe.open(QIODevice::WriteOnly))
            fail("The file " + file.toStdString() +
                 " could not be written: " + probe.errorString().toStdString());
    } else {
        jobTarget_ = printerName;
        spool_ = std::make_unique<QTemporaryDir>();
        if (!spool_->isValid())
            fail("The print job for the printer " + printerName.toStdString() +
                 " could not be prepared: " + spool_->errorString().toStdString());
        file = spool_->filePath(kSpoolFile);
        // The paper the printer takes by default, as when it drew the job itself.
        const QPageSize paper = QPrinterInfo::printerInfo(printerName).defaultPageSize();
        if (paper.isValid())
            printer_->setPageSize(paper);
    }
    printer_->setOutputFormat(QPrinter::PdfFormat);
    printer_->setOutputFileName(file);
    printer_->setDocName(kDocName);
    printer_->setPageOrientation(orientation_ == Orientation::Landscape ? QPageLayout::Landscape
                                                                        : QPageLayout::Portrait);
    printer_->setPageMargins(kMarginsMm, QPageLayout::Millimeter);
    painter_ = std::make_unique<QPainter>();
    if (!painter_->begin(printer_.get())) {
        if (toPdf)
            QFile::remove(file);
        fail(toPdf ? "The file " + file.toStdString() + " could not be written."
                   : "The print job for the printer " + printerName.toStdString() +
                         " could not be written to the temporary file " + file.toStdString() + ".");
    }
    if (toPdf)
        pdfFiles_ << file;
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
    // The job's temporary file goes whatever became of the job; lp has sent
    // its contents on by the time it ends.
    const std::unique_ptr<QTemporaryDir> spool = std::move(spool_);
    if (!ended)
        throw PrintError("The print job for " + jobTarget_.toStdString() +
                         " could not be completed.");
    if (spool)
        Submit(jobTarget_, spool->filePath(kSpoolFile));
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
            throw PrintError("The print job for " + jobTarget_.toStdString() +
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
