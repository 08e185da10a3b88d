#pragma once
#include <QFont>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

#include "report/core/ReportPrinter.h"

class QBuffer;
class QPainter;
class QPdfWriter;
class QSaveFile;
class QTemporaryDir;

namespace report {

// The name of the system's default printer; empty where there is none.
using PrinterLookup = std::function<QString()>;
QString SystemDefaultPrinter();
// The user's documents folder, where jobs go when there is no printer.
QString DocumentsFolder();
// Why the first job could not make a missing folder, found without making
// anything: the nearest part of its path that exists must be a folder the
// user may write in, or a link to one; a link to a place that is not there
// (a drive not mounted) is not made through. Empty when the job can make it.
QString WhyFolderCannotBeMade(const QString& folder);

// The report on paper: each job goes to the default printer, drawn as a PDF
// file that the print system's lp command then takes, so that a job the print
// system refuses is reported as such. Where the system has no printer, each
// job is written as a PDF file instead, in the user's documents folder,
// "DAD-370 Report <date> <n>.pdf", numbered on so that no earlier report is
// overwritten.
class QtReportPrinter : public ColumnPrinter {
public:
    explicit QtReportPrinter(PrinterLookup defaultPrinter = SystemDefaultPrinter,
                             QString documents = DocumentsFolder());
    // Every job as a PDF file in folder, "<name> 1.pdf", "<name> 2.pdf" and
    // on, never on a printer.
    QtReportPrinter(QString folder, QString name);
    ~QtReportPrinter() override;

    void FontName(const std::string& name) override;
    void FontSize(int points) override;
    void SetOrientation(Orientation orientation) override;
    void Emphasis(bool on) override;
    void Print(const Statement& items, LineEnd end) override;
    void EndDoc() override;

    // The PDF files written so far, in order.
    const QStringList& PdfFiles() const { return pdfFiles_; }
    std::string FileFolder() override;
    std::vector<std::string> TakeWrittenFiles() override;

protected:
    double TextWidth(const std::string& text) override;
    double ColumnWidth() override;
    void DrawText(double x, const std::string& text) override;
    void NewLine() override;

private:
    void BeginJob();
    QString FreePdfPath();
    QFont CurrentFont(bool emphasised) const;
    double LineSpacing() const;

    PrinterLookup defaultPrinter_;
    QString documents_;
    bool pdfOnly_ = false;
    QString pdfFolder_;
    QString pdfName_;
    QStringList pdfFiles_;
    int pdfNumber_ = 0;
    qsizetype pdfFilesTaken_ = 0;

    QString family_ = "Arial";
    int points_ = 10;
    Orientation orientation_ = Orientation::Portrait;
    bool emphasis_ = false;

    // The job is drawn in memory and written to its file when it ends.
    std::unique_ptr<QBuffer> drawn_;
    std::unique_ptr<QPdfWriter> writer_;
    std::unique_ptr<QPainter> painter_;
    QString jobTarget_;  // the printer's name or the PDF file, for messages
    // A printer job's folder, holding its PDF file until the print system took it.
    std::unique_ptr<QTemporaryDir> spool_;
    // The job's file, open from the job's start; it gets its name only once
    // written whole.
    std::unique_ptr<QSaveFile> file_;
    bool jobFailed_ = false;
    double y_ = 0;
};

}  // namespace report
