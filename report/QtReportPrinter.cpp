#include "report/QtReportPrinter.h"

#include <sys/stat.h>
#include <unistd.h>
#include <QBuffer>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinterInfo>
#include <QProcess>
#include <QSaveFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

namespace report {
namespace {

// Narrow margins all round, as a printer's own printable area has them: the
// report's widest rows (column 100 and more of page 5) need the width, and a
// landscape page of ten voice messages or a pair of macros the height, even in
// a font whose lines stand wider apart than Arial's.
const QMarginsF kMarginsMm(6.35, 6.35, 6.35, 6.35);

const QString kDocName = "DAD-370 Report";
// Drawn as a high-resolution printer draws.
constexpr int kDotsPerInch = 1200;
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

// Why a job's file was not written, worded for where the job was going: the
// PDF file itself, or the temporary file of a job for a printer.
std::string NotWritten(const QString& file, const QString& printer, const QString& reason) {
    const std::string why = reason.isEmpty() ? "." : ": " + reason.toStdString();
    if (printer.isEmpty())
        return "The file " + file.toStdString() + " could not be written" + why;
    return "The print job for the printer " + printer.toStdString() +
           " could not be written to the temporary file " + file.toStdString() + why;
}

// Writes the whole of data and gives the file its name. A short write goes on
// with the rest, so that the write that fails says why; the data must be on
// the disk before the file counts, since a full disk may only show then.
// Returns the reason it failed; empty when the file is complete.
QString WriteWhole(QSaveFile& file, const QByteArray& data) {
    for (qint64 done = 0; done < data.size();) {
        const qint64 wrote = file.write(data.constData() + done, data.size() - done);
        if (wrote <= 0)
            return file.errorString();
        done += wrote;
    }
    if (::fsync(file.handle()) != 0)
        return QString::fromLocal8Bit(std::strerror(errno));
    if (!file.commit())
        return file.errorString();
    return {};
}

}  // namespace

QString SystemDefaultPrinter() {
    return QPrinterInfo::defaultPrinter().printerName();
}

QString DocumentsFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
}

QString WhyFolderCannotBeMade(const QString& folder) {
    const auto reason = [](int error) { return QString::fromLocal8Bit(std::strerror(error)); };
    for (QString path = QDir::cleanPath(QDir(folder).absolutePath());;
         path = QFileInfo(path).path()) {
        const QByteArray name = QFile::encodeName(path);
        struct stat found {};
        // A link is taken for what it points to; one that points nowhere (a
        // drive not mounted) cannot be made through, and nothing is made
        // where it points.
        if (::lstat(name.constData(), &found) == 0) {
            if (S_ISLNK(found.st_mode) && ::stat(name.constData(), &found) != 0)
                return reason(errno);
            if (!S_ISDIR(found.st_mode))
                return reason(ENOTDIR);
            return ::access(name.constData(), W_OK | X_OK) == 0 ? QString() : reason(errno);
        }
        // A file in place of a folder on the way (ENOTDIR) or a folder that
        // may not be searched stops here; a missing one is made in its turn.
        const int error = errno;
        if (error != ENOENT || path == QFileInfo(path).path())
            return reason(error);
    }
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
        writer_.reset();
        drawn_.reset();
        file_.reset();
        spool_.reset();
        jobFailed_ = true;
        throw PrintError(reason);
    };
    QString path;
    if (toPdf) {
        path = jobTarget_ = FreePdfPath();
        // A missing folder is made with the first job; where it cannot be,
        // the file system says why, the same reason the print window gives.
        const QString folder = QFileInfo(path).absolutePath();
        if (!QFileInfo(folder).isDir()) {
            if (const QString why = WhyFolderCannotBeMade(folder); !why.isEmpty())
                fail(NotWritten(path, QString(), why));
        }
        std::error_code made;
        std::filesystem::create_directories(QFile::encodeName(folder).toStdString(), made);
        if (made)
            fail(NotWritten(path, QString(), QString::fromStdString(made.message())));
    } else {
        jobTarget_ = printerName;
        spool_ = std::make_unique<QTemporaryDir>();
        if (!spool_->isValid())
            fail("The print job for the printer " + printerName.toStdString() +
                 " could not be prepared: " + spool_->errorString().toStdString());
        path = spool_->filePath(kSpoolFile);
    }
    // Opened now, so that a folder the job cannot be written to stops it
    // before it is drawn, with the file system's reason. Unbuffered: every
    // write is checked as it is made, none is left to a last flush.
    file_ = std::make_unique<QSaveFile>(path);
    if (!file_->open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        fail(NotWritten(path, toPdf ? QString() : printerName, file_->errorString()));
    // The PDF writer does not tell of a write that failed, so it draws in
    // memory and the job's file is written from there when the job ends.
    drawn_ = std::make_unique<QBuffer>();
    drawn_->open(QIODevice::WriteOnly);
    writer_ = std::make_unique<QPdfWriter>(drawn_.get());
    writer_->setResolution(kDotsPerInch);
    writer_->setTitle(kDocName);
    if (!toPdf) {
        // The paper the printer takes by default, as when it drew the job itself.
        const QPageSize paper = QPrinterInfo::printerInfo(printerName).defaultPageSize();
        if (paper.isValid())
            writer_->setPageSize(paper);
    }
    writer_->setPageOrientation(orientation_ == Orientation::Landscape ? QPageLayout::Landscape
                                                                       : QPageLayout::Portrait);
    writer_->setPageMargins(kMarginsMm, QPageLayout::Millimeter);
    painter_ = std::make_unique<QPainter>();
    if (!painter_->begin(writer_.get()))
        fail(NotWritten(path, toPdf ? QString() : printerName, {}));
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
    writer_.reset();
    const std::unique_ptr<QBuffer> drawn = std::move(drawn_);
    // The job's temporary file goes whatever became of the job; lp has sent
    // its contents on by the time it ends. A file not written whole goes too.
    const std::unique_ptr<QTemporaryDir> spool = std::move(spool_);
    const std::unique_ptr<QSaveFile> file = std::move(file_);
    if (!ended)
        throw PrintError("The print job for " + jobTarget_.toStdString() +
                         " could not be completed.");
    if (const QString reason = WriteWhole(*file, drawn->data()); !reason.isEmpty())
        throw PrintError(NotWritten(file->fileName(), spool ? jobTarget_ : QString(), reason));
    if (spool)
        Submit(jobTarget_, file->fileName());
    else
        pdfFiles_ << file->fileName();
}

double QtReportPrinter::TextWidth(const std::string& text) {
    return QFontMetricsF(CurrentFont(emphasis_), writer_.get()).horizontalAdvance(Text(text));
}

// Columns are those of the plain font, so emphasised headings line up with
// the rows below them.
double QtReportPrinter::ColumnWidth() {
    return QFontMetricsF(CurrentFont(false), writer_.get()).averageCharWidth();
}

void QtReportPrinter::DrawText(double x, const std::string& text) {
    // A new page starts only for text that would run past the bottom, so the
    // blank lines that end a page leave no empty sheet behind them.
    if (y_ > 0 && y_ + LineSpacing() > writer_->height()) {
        if (!writer_->newPage())
            throw PrintError("The print job for " + jobTarget_.toStdString() +
                             " could not start a new page.");
        y_ = 0;
    }
    const QFont font = CurrentFont(emphasis_);
    painter_->setFont(font);
    painter_->drawText(QPointF(x, y_ + QFontMetricsF(font, writer_.get()).ascent()), Text(text));
}

double QtReportPrinter::LineSpacing() const {
    return QFontMetricsF(CurrentFont(false), writer_.get()).lineSpacing();
}

void QtReportPrinter::NewLine() {
    y_ += LineSpacing();
}

}  // namespace report
