#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTextStream>
#include <cerrno>
#include <cstring>
#include <functional>
#include <memory>

#include "RecordingPrinter.h"
#include "report/PrintData.h"
#include "report/QtReportPrinter.h"
#include "support/FileSizeLimit.h"
#include "support/editor/EditorFixture.h"
#include "support/qt/EnvVar.h"

namespace {

using report::PrintData;
using report::testing::RecordingPrinter;
using testing_support::FileSizeLimit;

// Well inside a report's PDF file, fonts and all.
constexpr rlim_t kCutShortAt = 2048;

// Every entry of a folder, hidden ones included.
QStringList Entries(const QString& folder) {
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                  QDir::NoDotAndDotDot);
}

// Whether a PDF file runs to its end.
bool CompletePdf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) && file.readAll().endsWith("%%EOF\n");
}

// A stand-in for the print system's lp command, first and alone on the path:
// it keeps a copy of the file it was given (copy()) and runs the given shell
// lines; the machine's print system is never asked. Temporary files go to a
// folder of its own, so that what a job leaves behind is seen.
class FakeLp {
public:
    FakeLp()
        : cp_(QStandardPaths::findExecutable("cp")),
          made_(QDir(dir_.path()).mkpath("bin") && QDir(dir_.path()).mkpath("spool")),
          path_("PATH", dir_.filePath("bin").toUtf8()),
          temp_("TMPDIR", dir_.filePath("spool").toUtf8()) {}

    bool ready() const { return made_ && !cp_.isEmpty(); }
    QString file(const QString& name) const { return dir_.filePath(name); }
    QString copy() const { return file("job.pdf"); }
    QString spool() const { return file("spool"); }
    // No lp at all on the path.
    void remove() const { QFile::remove(file("bin/lp")); }
    bool runs(const QString& lines) const {
        QFile script(file("bin/lp"));
        if (!script.open(QIODevice::WriteOnly))
            return false;
        script.write(QString("#!/bin/sh\nfor file; do :; done\n'%1' \"$file\" '%2'\n%3\n")
                         .arg(cp_, copy(), lines)
                         .toUtf8());
        script.close();
        return script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

private:
    QString cp_;
    QTemporaryDir dir_;
    bool made_;
    testing_support::EnvVar path_;
    testing_support::EnvVar temp_;
};

// The editor with its print window on a recording printer.
class PrintDataTest : public testing_support::EditorTest {
protected:
    PrintDataTest() { printOn(printer); }

    void printOn(report::ReportPrinter& target) {
        ctx->forms.define<PrintData>([this, &target] { return new PrintData(*ctx, target); });
    }

    // Opens the window from the Print menu item and runs the script on it.
    void withPrintData(const std::function<void(PrintData&)>& script) {
        ASSERT_TRUE(fromMenu("mnuPrint", [&](QDialog& d) { script(dynamic_cast<PrintData&>(d)); }));
    }

    std::string pageText(std::size_t job) const {
        return job < printer.jobs.size() ? printer.jobs[job].pages.at(0).Text() : "(no job)";
    }

    // Brings a tab to the front, as a user does before clicking on it.
    static void showTab(PrintData& w, int tab) { w.SSActiveTabs1->setCurrentIndex(tab); }

    static std::string today() {
        return QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat).toStdString();
    }

    // The factory configuration, printed where the system has no printer: as
    // PDF files in a documents folder of the test's own, which is returned.
    QString printWithoutPrinter(QString documents = {}) {
        if (documents.isEmpty())
            documents = QString::fromStdString(scratch("home/Documents"));
        pdf_ = std::make_unique<report::QtReportPrinter>([] { return QString(); }, documents);
        printOn(*pdf_);
        startWithDefaults();
        return documents;
    }

    // Prints page 3 into a documents folder that cannot be made, for the
    // given reason: the window's note and the job's error box both give it,
    // and no file is named. then goes on in the window.
    void expectFolderCannotBeMade(const QString& documents, int error, const QString& shot,
                                  const std::function<void(PrintData&)>& then = {}) {
        const QString note = "No printer: print jobs are saved as PDF files in " + documents +
                             ". The folder cannot be made: " + std::strerror(error) + ".";
        withPrintData([&](PrintData& w) {
            EXPECT_EQ(w.Label2->text(), note);
            screenshot(w, shot);
            click(w, "cmdPage", 2);
            EXPECT_TRUE(w.lblRequest->isHidden());
            EXPECT_EQ(w.Label2->text(), note);
            if (then)
                then(w);
        });
        ASSERT_FALSE(ui.boxes.empty());
        const QString file =
            "DAD-370 Report " + QDate::currentDate().toString(Qt::ISODate) + " 1.pdf";
        EXPECT_EQ(ui.boxes[0].text, "The report could not be printed.\nThe file " +
                                        QDir(documents).filePath(file).toStdString() +
                                        " could not be written: " + std::strerror(error));
    }

    RecordingPrinter printer;

private:
    std::unique_ptr<report::QtReportPrinter> pdf_;
};

TEST_F(PrintDataTest, OpensFromMenuAndToolWithEveryCaption) {
    startWithDefaults();
    withPrintData([&](PrintData& w) {
        EXPECT_EQ(w.windowTitle(), " DAD-370 Data Printing");
        ASSERT_EQ(w.SSActiveTabs1->count(), 3);
        EXPECT_EQ(w.SSActiveTabs1->tabText(0), " Pages 1-8 ");
        EXPECT_EQ(w.SSActiveTabs1->tabText(1), " Event Macros ");
        EXPECT_EQ(w.SSActiveTabs1->tabText(2), " User Macros ");
        const QStringList buttons = {"Print Pages 1 && 2", "Print Page 3",      "Print Page 4",
                                     "Print Page 5",       "Print Page 6 && 7", "Print Page 8",
                                     "Print Pages...",     "Print Pages..."};
        const QStringList labels = {
            "Zone Channels (1 - 8)",         "Control Codes and Numbers, Unlock Codes",
            "Long and Short Timer Settings", "Courtesy Tones, CW Identification",
            "Voice Identification Messages", "Scheduler Settings"};
        for (int i = 0; i < 8; ++i)
            EXPECT_EQ(control<QPushButton>(w, "cmdPage", i).text(), buttons[i]);
        for (int i = 0; i < 6; ++i)
            EXPECT_EQ(control<QLabel>(w, "Label1", i).text(), labels[i]);
        EXPECT_EQ(control<QGroupBox>(w, "frmSel").title(), "Print Event Macros");
        EXPECT_EQ(control<QGroupBox>(w, "SSFrame5").title(), "Print User Macros");
        EXPECT_EQ(control<QCheckBox>(w, "chkESel", 0).text(), "1 - 2");
        EXPECT_EQ(control<QCheckBox>(w, "chkESel", 24).text(), "49 - 50");
        EXPECT_EQ(control<QCheckBox>(w, "chkUSel", 19).text(), "39 - 40");
        EXPECT_EQ(control<QPushButton>(w, "cmdEvtAll").text(), "ALL");
        EXPECT_EQ(control<QPushButton>(w, "cmdUserClear").text(), "CLEAR");
        EXPECT_EQ(control<QPushButton>(w, "cmdFont").text(), "Select Print Font");
        EXPECT_EQ(control<QLabel>(w, "lblFontName").text(), "Arial");
        EXPECT_EQ(control<QLabel>(w, "lblFontSize").text(), "10");
        EXPECT_EQ(control<QLabel>(w, "Label2").text(), "All print jobs sent to Default Printer");
        EXPECT_EQ(w.lblRequest->text(), "Print Request Dispatched");
        EXPECT_TRUE(w.lblRequest->isHidden());
        EXPECT_FALSE(w.Timer1.enabled());
        for (int tab = 0; tab < 3; ++tab) {
            w.SSActiveTabs1->setCurrentIndex(tab);
            screenshot(w, QString("PrintData-tab%1").arg(tab + 1));
        }
        click(w, "cmdOK");
        EXPECT_FALSE(w.isVisible());
    });
    EXPECT_TRUE(fromTool("ID_Print", [](QDialog& d) { EXPECT_TRUE(d.isVisible()); }));
    EXPECT_EQ(ui.modalShown, (std::vector<std::string>{"report::PrintData", "report::PrintData"}));
}

TEST_F(PrintDataTest, OkOnlyHidesSoTheBoxesKeepTheirState) {
    startWithDefaults();
    withPrintData([&](PrintData& w) {
        showTab(w, 1);
        click(w, "chkESel", 3);
        showTab(w, 2);
        click(w, "chkUSel", 7);
        click(w, "cmdOK");
    });
    EXPECT_TRUE(ctx->forms.isLoaded<PrintData>());
    withPrintData([&](PrintData& w) {
        EXPECT_TRUE(w.chkESel[3]->isChecked());
        EXPECT_TRUE(w.chkUSel[7]->isChecked());
        EXPECT_FALSE(w.chkESel[2]->isChecked());
    });
}

TEST_F(PrintDataTest, AllAndClearLeaveTheOtherTabAlone) {
    startWithDefaults();
    withPrintData([&](PrintData& w) {
        showTab(w, 2);
        click(w, "chkUSel", 5);
        showTab(w, 1);
        click(w, "cmdEvtAll");
        for (QCheckBox* box : w.chkESel)
            EXPECT_TRUE(box->isChecked());
        click(w, "cmdEvtClear");
        for (QCheckBox* box : w.chkESel)
            EXPECT_FALSE(box->isChecked());
        for (int i = 0; i < report::kUserPairs; ++i)
            EXPECT_EQ(w.chkUSel[i]->isChecked(), i == 5) << i;
        showTab(w, 2);
        click(w, "cmdUserAll");
        for (QCheckBox* box : w.chkUSel)
            EXPECT_TRUE(box->isChecked());
        click(w, "cmdUserClear");
        for (QCheckBox* box : w.chkUSel)
            EXPECT_FALSE(box->isChecked());
    });
}

TEST_F(PrintDataTest, PagesOneAndTwoAreTwoJobsAndTheMarkerHidesThreeSecondsLater) {
    startWithDefaults();
    main().SetCurrentPath("/home/op/site.370");
    withPrintData([&](PrintData& w) {
        click(w, "cmdPage", 0);
        EXPECT_FALSE(w.lblRequest->isHidden());
        screenshot(w, "PrintData-dispatched");
        pacer.advance(PrintData::kRequestShownMs - 1);
        EXPECT_FALSE(w.lblRequest->isHidden());
        pacer.advance(1);
        EXPECT_TRUE(w.lblRequest->isHidden());
        EXPECT_FALSE(w.Timer1.enabled());
    });
    ASSERT_EQ(printer.jobs.size(), 2u);
    for (std::size_t job = 0; job < 2; ++job) {
        const std::string page = pageText(job);
        EXPECT_EQ(page.substr(0, page.find("\n\n\n\n")),
                  "\n\n        File: /home/op/site.370\n        Print Date: " + today());
    }
    EXPECT_NE(pageText(0).find("Zone 1"), std::string::npos);
    EXPECT_NE(pageText(1).find("Zone 8"), std::string::npos);
    EXPECT_TRUE(ui.boxes.empty()) << "a job that went through shows nothing";
}

TEST_F(PrintDataTest, EachPageButtonPrintsItsJobs) {
    struct Case {
        int index;
        std::vector<const char*> headings;  // the first heading of each job
    };
    const Case cases[] = {
        {0, {"Zone 1", "Zone 5"}},
        {1, {"Control Codes and Numbers"}},
        {2, {"Long Timers (60 - 1799 Seconds)"}},
        {3, {"Courtesy Tones"}},
        {4,
         {"Voice Identification Messages (Page 1 of 2)",
          "Voice Identification Messages (Page 2 of 2)"}},
        {5, {"Scheduler Settings"}},
    };
    startWithDefaults();
    withPrintData([&](PrintData& w) {
        for (const Case& c : cases) {
            printer.jobs.clear();
            click(w, "cmdPage", c.index);
            ASSERT_EQ(printer.jobs.size(), c.headings.size()) << c.index;
            for (std::size_t job = 0; job < c.headings.size(); ++job)
                EXPECT_NE(pageText(job).find(std::string("*       ") + c.headings[job]),
                          std::string::npos)
                    << c.index;
        }
    });
}

TEST_F(PrintDataTest, MacroTabsPrintOneJobPerTickedPairAndNothingWithoutOne) {
    startWithDefaults();
    withPrintData([&](PrintData& w) {
        showTab(w, 2);
        click(w, "cmdPage", 7);
        EXPECT_TRUE(printer.jobs.empty());
        EXPECT_TRUE(w.lblRequest->isHidden());
        EXPECT_FALSE(w.Timer1.enabled());

        showTab(w, 1);
        click(w, "chkESel", 0);
        click(w, "chkESel", 24);
        click(w, "cmdPage", 6);
        ASSERT_EQ(printer.jobs.size(), 2u);
        EXPECT_FALSE(w.lblRequest->isHidden());
        EXPECT_NE(pageText(0).find("Event Macro 1         PORT #1 COR/CTCSS ACTIVE"),
                  std::string::npos);
        EXPECT_NE(pageText(1).find("Event Macro 50        POWER UP"), std::string::npos);

        showTab(w, 2);
        click(w, "chkUSel", 19);
        click(w, "cmdPage", 7);
        ASSERT_EQ(printer.jobs.size(), 3u);
        EXPECT_NE(pageText(2).find("User Macro 40         User Macro #40 Identification Message"),
                  std::string::npos);
    });
}

TEST_F(PrintDataTest, FontButtonStoresTheChosenFontAndThePagesPrintInIt) {
    startWithDefaults();
    QFont chosen("DejaVu Serif");
    chosen.setPointSizeF(11.5);
    ui.fonts.push_back(chosen);
    ui.fonts.push_back(std::nullopt);  // then Cancel
    withPrintData([&](PrintData& w) {
        click(w, "cmdFont");
        EXPECT_EQ(ctx->settings.PrinterFont, "DejaVu Serif");
        EXPECT_EQ(ctx->settings.PrinterFontSize, "11.5");
        EXPECT_EQ(w.lblFontName->text(), "DejaVu Serif");
        EXPECT_EQ(w.lblFontSize->text(), "11.5");
        click(w, "cmdFont");
        EXPECT_EQ(ctx->settings.PrinterFontSize, "11.5");
        EXPECT_EQ(w.lblFontSize->text(), "11.5");
        click(w, "cmdPage", 2);
    });
    ASSERT_EQ(printer.jobs.size(), 1u);
    for (const auto& span : printer.jobs[0].pages[0].Spans()) {
        EXPECT_EQ(span.font, "DejaVu Serif");
        EXPECT_EQ(span.points, 12);
    }
}

TEST_F(PrintDataTest, AStoredSizeThatIsNoNumberCanStillBeReplaced) {
    startWithDefaults();
    ctx->settings.PrinterFontSize = "big";
    QFont chosen("DejaVu Sans");
    chosen.setPointSize(9);
    ui.fonts.push_back(chosen);
    withPrintData([&](PrintData& w) {
        EXPECT_EQ(w.lblFontSize->text(), "big");
        click(w, "cmdFont");
        EXPECT_EQ(w.lblFontSize->text(), "9");
    });
    EXPECT_EQ(ctx->settings.PrinterFontSize, "9");
}

TEST_F(PrintDataTest, APrintThatFailsSaysWhyInOneBoxAndIsNotLeftAsDispatched) {
    startWithDefaults();
    printer.failWith = "The printer office did not take the print job.";
    withPrintData([&](PrintData& w) {
        click(w, "cmdPage", 0);
        EXPECT_TRUE(w.lblRequest->isHidden());
        EXPECT_FALSE(w.Timer1.enabled());
    });
    ASSERT_EQ(ui.boxes.size(), 1u);
    EXPECT_EQ(ui.boxes[0].text,
              "The report could not be printed.\nThe printer office did not take the print job.");
    EXPECT_EQ(ui.boxes[0].title, " DAD-370 Data Printing");
    EXPECT_EQ(ui.boxes[0].icon, platform::MsgIcon::Critical);
}

TEST_F(PrintDataTest, APdfFileThatCannotBeWrittenIsNamedInTheBox) {
    QFile blocker(QString::fromStdString(scratch("not-a-folder")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    report::QtReportPrinter pdf(blocker.fileName() + "/report", "page");
    printOn(pdf);
    startWithDefaults();
    withPrintData([&](PrintData& w) { click(w, "cmdPage", 1); });
    ASSERT_EQ(ui.boxes.size(), 1u);
    EXPECT_NE(ui.boxes[0].text.find("not-a-folder/report/page 1.pdf could not be written"),
              std::string::npos)
        << ui.boxes[0].text;
    EXPECT_TRUE(pdf.PdfFiles().isEmpty());
}

// Without a printer the jobs become PDF files in the documents folder: the
// window says so in place of the printer line, says that the folder is made
// when it is missing, and names the files each request was written to.
TEST_F(PrintDataTest, WithNoPrinterTheWindowNamesTheFolderAndTheFilesWritten) {
    const QString documents = printWithoutPrinter();
    const QString prefix = "DAD-370 Report " + QDate::currentDate().toString(Qt::ISODate);
    withPrintData([&](PrintData& w) {
        EXPECT_EQ(w.Label2->text(), "No printer: print jobs are saved as PDF files in " +
                                        documents + ". The folder is made with the first job.");
        EXPECT_FALSE(QFileInfo::exists(documents)) << "not made before a job needs it";
        screenshot(w, "PrintData-no-printer");
        click(w, "cmdPage", 0);
        EXPECT_TRUE(ui.boxes.empty());
        EXPECT_EQ(w.Label2->text(),
                  "No printer: print jobs are saved as PDF files in " + documents + ".");
        EXPECT_FALSE(w.lblRequest->isHidden());
        EXPECT_EQ(w.lblRequest->text(), "Saved as " + prefix + " 1.pdf, " + prefix + " 2.pdf");
        screenshot(w, "PrintData-no-printer-saved");
        pacer.advance(PrintData::kRequestShownMs);
        EXPECT_FALSE(w.lblRequest->isHidden()) << "the names stay until the next request";
        showTab(w, 1);
        click(w, "chkESel", 0);
        click(w, "cmdPage", 6);
        EXPECT_EQ(w.lblRequest->text(), "Saved as " + prefix + " 3.pdf");
    });
    for (int n = 1; n <= 3; ++n)
        EXPECT_GT(
            QFileInfo(QDir(documents).filePath(QString("%1 %2.pdf").arg(prefix).arg(n))).size(),
            1000);
}

// Every event pair ticked without a printer makes 25 files: the note names the
// first and last, and however long it is, the tabs above keep their room.
TEST_F(PrintDataTest, WithNoPrinterManyFilesAreNamedByFirstAndLastAndTheTabsKeepTheirRoom) {
    const QString documents = printWithoutPrinter();
    const QString prefix = "DAD-370 Report " + QDate::currentDate().toString(Qt::ISODate);
    withPrintData([&](PrintData& w) {
        showTab(w, 1);
        QApplication::processEvents();
        const QSize boxSize = w.chkESel[0]->size();
        const QSize labelSize = w.lblRequest->size();
        click(w, "cmdEvtAll");
        click(w, "cmdPage", 6);
        EXPECT_TRUE(ui.boxes.empty());
        EXPECT_EQ(w.lblRequest->text(),
                  "Saved as 25 files, " + prefix + " 1.pdf to " + prefix + " 25.pdf");
        QApplication::processEvents();
        screenshot(w, "PrintData-no-printer-all-event-pairs");
        EXPECT_EQ(w.chkESel[0]->size(), boxSize);
        EXPECT_EQ(w.lblRequest->size(), labelSize);
        w.lblRequest->setText("Saved as " + QString("DAD-370 Report 1.pdf, ").repeated(40));
        QApplication::processEvents();
        EXPECT_EQ(w.chkESel[0]->size(), boxSize) << "a text of many lines squashes nothing";
    });
    EXPECT_EQ(QDir(documents).entryList(QDir::Files).size(), 25);
}

// A documents folder that cannot be made (its parent is a file: that holds
// for root too) is named in the box with the file system's reason.
TEST_F(PrintDataTest, WithNoPrinterAnUnwritableDocumentsFolderIsReportedWithTheReason) {
    QFile blocker(QString::fromStdString(scratch("home")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const QString documents = printWithoutPrinter(blocker.fileName() + "/Documents");
    expectFolderCannotBeMade(documents, ENOTDIR, "PrintData-no-printer-folder-blocked");
    EXPECT_EQ(ui.boxes.size(), 1u);
}

// A documents folder that is a link to a drive's folder while the drive is not
// mounted: the note and the job's box give the same reason, and nothing is
// made on the empty mount point. Once the drive is there, the link leads to
// its folder as before.
TEST_F(PrintDataTest, WithNoPrinterADocumentsLinkToAMissingFolderIsReportedAndNothingIsMade) {
    const QString mountPoint = QString::fromStdString(scratch("media/drive"));
    ASSERT_TRUE(QDir().mkpath(mountPoint));
    const QString link = QString::fromStdString(scratch("Documents"));
    ASSERT_TRUE(QFile::link(mountPoint + "/Documents", link));
    const QString prefix = "DAD-370 Report " + QDate::currentDate().toString(Qt::ISODate);
    const QString documents = printWithoutPrinter(link);
    expectFolderCannotBeMade(documents, ENOENT, "PrintData-no-printer-folder-link-broken",
                             [&](PrintData& w) {
                                 EXPECT_TRUE(Entries(mountPoint).isEmpty());
                                 ASSERT_TRUE(QDir(mountPoint).mkdir("Documents"));
                                 click(w, "cmdPage", 2);
                                 EXPECT_EQ(w.lblRequest->text(), "Saved as " + prefix + " 2.pdf");
                             });
    EXPECT_EQ(ui.boxes.size(), 1u);
    EXPECT_EQ(Entries(mountPoint + "/Documents"), QStringList{prefix + " 2.pdf"});
}

// A job whose file cannot be written whole fails with the system's reason: no
// "Saved as", and neither a part of the file under its name nor a temporary
// file beside it. The same job without the limit is written complete.
TEST_F(PrintDataTest, WithNoPrinterAJobCutShortIsAnErrorAndLeavesNoFile) {
    const QString documents = printWithoutPrinter();
    const QString prefix = "DAD-370 Report " + QDate::currentDate().toString(Qt::ISODate);
    withPrintData([&](PrintData& w) {
        {
            const FileSizeLimit limit(kCutShortAt);
            click(w, "cmdPage", 1);
        }
        EXPECT_TRUE(w.lblRequest->isHidden());
        EXPECT_FALSE(w.Timer1.enabled());
        EXPECT_TRUE(Entries(documents).isEmpty());
        screenshot(w, "PrintData-no-printer-cut-short");
        click(w, "cmdPage", 1);
        EXPECT_EQ(w.lblRequest->text(), "Saved as " + prefix + " 2.pdf");
    });
    ASSERT_EQ(ui.boxes.size(), 1u);
    EXPECT_EQ(ui.boxes[0].text, "The report could not be printed.\nThe file " +
                                    QDir(documents).filePath(prefix + " 1.pdf").toStdString() +
                                    " could not be written: " + std::strerror(EFBIG));
    EXPECT_EQ(Entries(documents), QStringList{prefix + " 2.pdf"});
    EXPECT_TRUE(CompletePdf(QDir(documents).filePath(prefix + " 2.pdf")));
}

// The note says the folder is made only where the first job can make it: the
// nearest part of its path that is there must be a folder, not a file.
TEST_F(PrintDataTest, WithNoPrinterTheNoteSaysWhetherTheFolderCanBeMade) {
    struct FolderPrinter : RecordingPrinter {
        std::string folder;
        std::string FileFolder() override { return folder; }
    } target;
    // The folder lies in the scratch folder, which holds the folder "there",
    // the file "file" and the links below; after is what the note says after
    // naming it.
    struct Case {
        const char* folder;
        std::string after;
    };
    const std::string made = " The folder is made with the first job.";
    const std::string blocked =
        std::string(" The folder cannot be made: ") + std::strerror(ENOTDIR) + ".";
    const std::string broken =
        std::string(" The folder cannot be made: ") + std::strerror(ENOENT) + ".";
    const Case cases[] = {
        {"missing/two/deep", made},  {"there", ""},
        {"file", blocked},           {"file/Documents", blocked},
        {"file/two/deep", blocked},  {"linked", ""},
        {"linked/Documents", made},  {"broken", broken},
        {"broken/two/deep", broken},
    };
    ASSERT_TRUE(QDir().mkpath(QString::fromStdString(scratch("there"))));
    QFile file(QString::fromStdString(scratch("file")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    // "linked" is a link to "there", "broken" one to a folder that is not there.
    ASSERT_TRUE(QFile::link(QString::fromStdString(scratch("there")),
                            QString::fromStdString(scratch("linked"))));
    ASSERT_TRUE(QFile::link(QString::fromStdString(scratch("nowhere/Documents")),
                            QString::fromStdString(scratch("broken"))));
    printOn(target);
    startWithDefaults();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.folder);
        target.folder = scratch(c.folder);
        withPrintData([&](PrintData& w) {
            EXPECT_EQ(w.Label2->text().toStdString(),
                      "No printer: print jobs are saved as PDF files in " + target.folder + "." +
                          c.after);
        });
    }
    EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(scratch("missing"))));
    EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(scratch("nowhere"))));
    EXPECT_TRUE(Entries(QString::fromStdString(scratch("there"))).isEmpty());
}

int PdfPages(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    return static_cast<int>(
        QString::fromLatin1(file.readAll()).count(QRegularExpression(R"(/Type\s*/Page\b(?!s))")));
}

// Whether the first page of a PDF file lies on its long side.
bool Landscape(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QRegularExpression box(R"(/MediaBox \[\s*0 0 ([\d.]+) ([\d.]+)\s*\])");
    const auto match = box.match(QString::fromLatin1(file.readAll()));
    return match.hasMatch() && match.captured(1).toDouble() > match.captured(2).toDouble();
}

// Every page of the factory configuration and one pair of each macro kind, as
// PDF files in the build folder (pdf/), to be looked at.
TEST_F(PrintDataTest, WritesEveryPageOfTheDefaultsAsPdf) {
    QDir folder("pdf");
    folder.removeRecursively();
    report::QtReportPrinter pdf(folder.absolutePath(), "job");
    printOn(pdf);
    startWithDefaults();
    main().SetCurrentPath("/home/op/Default.370");
    model::EventMacro& event = ctx->config.EventMacros[2];
    event.Enabled = true;
    event.Steps = {"6141", "9746", "2000", "0000", "7777", "4105", "8310", "0000",
                   "0000", "0000", "0000", "0000", "0000", "0000", "0000", "6030"};
    ctx->config.UserMacros[39].Enabled = true;
    ctx->config.UserMacros[39].Code = "*12A#";
    ctx->config.UserMacros[39].Steps[0] = "3300";
    withPrintData([&](PrintData& w) {
        for (int index = 0; index < 6; ++index)
            click(w, "cmdPage", index);
        showTab(w, 1);
        click(w, "chkESel", 1);
        click(w, "cmdPage", 6);
        screenshot(w, "PrintData-event-pair-ticked");
        showTab(w, 2);
        click(w, "chkUSel", 19);
        click(w, "cmdPage", 7);
    });
    EXPECT_TRUE(ui.boxes.empty());
    const QStringList names = {"page 1",           "page 2",           "page 3", "page 4",
                               "page 5",           "page 6",           "page 7", "page 8",
                               "event macros 3-4", "user macros 39-40"};
    ASSERT_EQ(pdf.PdfFiles().size(), names.size());
    for (int i = 0; i < names.size(); ++i) {
        const QString name = folder.filePath(names[i] + ".pdf");
        ASSERT_TRUE(QFile::rename(pdf.PdfFiles()[i], name)) << name.toStdString();
        EXPECT_GT(QFileInfo(name).size(), 1000) << name.toStdString();
        const bool voicePage = i == 5 || i == 6;
        EXPECT_EQ(Landscape(name), voicePage) << name.toStdString();
        // Each of them fits on one sheet, the ten messages of a voice page and
        // the two macros of a pair included.
        EXPECT_EQ(PdfPages(name), 1) << name.toStdString();
    }
}

// A job for the default printer is drawn as a PDF file and handed to the print
// system's lp command; lp's answer decides between no box and one box with
// lp's own reason. The fake lp, first and alone on the path, keeps its
// arguments and a copy of the file it was given; the machine's print system is
// never asked.
TEST_F(PrintDataTest, AJobForTheDefaultPrinterGoesThroughLpAndARefusalIsShown) {
    struct Case {
        const char* name;
        const char* lpEnds;  // the fake lp's last lines; none: no lp on the path
        std::string box;     // empty: no box
    };
    const Case cases[] = {
        {"accepted", "exit 0", ""},
        {"refused", "echo ' lp: The printer or class is not accepting jobs. ' >&2\nexit 1",
         "The report could not be printed.\nlp: The printer or class is not accepting jobs."},
        {"missing", nullptr,
         "The report could not be printed.\nThe print command lp was not found, so nothing "
         "went to the printer office."},
    };
    const FakeLp lp;
    ASSERT_TRUE(lp.ready());
    const QString args = lp.file("args");
    const QString copy = lp.copy();
    report::QtReportPrinter spooled([] { return QString("office"); });
    printOn(spooled);
    startWithDefaults();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        lp.remove();
        for (const QString& file : {args, copy})
            QFile::remove(file);
        if (c.lpEnds) {
            ASSERT_TRUE(lp.runs(QString("printf '%s\\n' \"$@\" > '%1'\n%2").arg(args, c.lpEnds)));
        }
        ui.boxes.clear();
        withPrintData([&](PrintData& w) {
            EXPECT_EQ(w.Label2->text(), "All print jobs sent to Default Printer");
            click(w, "cmdPage", 1);
            EXPECT_EQ(w.lblRequest->isHidden(), !c.box.empty());
            EXPECT_EQ(w.lblRequest->text(), "Print Request Dispatched");
            EXPECT_EQ(w.Timer1.enabled(), c.box.empty());
            pacer.advance(PrintData::kRequestShownMs);
        });
        if (c.box.empty()) {
            EXPECT_TRUE(ui.boxes.empty());
        } else {
            ASSERT_EQ(ui.boxes.size(), 1u);
            EXPECT_EQ(ui.boxes[0].text, c.box);
        }
        if (c.lpEnds) {
            QFile given(args);
            ASSERT_TRUE(given.open(QIODevice::ReadOnly));
            const QStringList lpArgs = QString::fromUtf8(given.readAll()).split('\n');
            ASSERT_EQ(lpArgs.size(), 6) << lpArgs.join(' ').toStdString();
            EXPECT_EQ(lpArgs.mid(0, 4), (QStringList{"-d", "office", "-t", "DAD-370 Report"}));
            EXPECT_TRUE(lpArgs[4].startsWith(lp.spool() + "/")) << lpArgs[4].toStdString();
            EXPECT_EQ(PdfPages(copy), 1);
        }
        // The job's temporary file is gone, whatever became of the job.
        EXPECT_TRUE(Entries(lp.spool()).isEmpty());
    }
    EXPECT_TRUE(spooled.PdfFiles().isEmpty());
}

// A job for the printer whose temporary file cannot be written whole is an
// error with the system's reason, and lp is never handed a part of a job.
TEST_F(PrintDataTest, AJobForTheDefaultPrinterCutShortNeverGoesToLp) {
    const FakeLp lp;
    ASSERT_TRUE(lp.ready());
    const QString called = lp.file("called");
    ASSERT_TRUE(lp.runs(QString(": > '%1'").arg(called)));
    report::QtReportPrinter spooled([] { return QString("office"); });
    printOn(spooled);
    startWithDefaults();
    withPrintData([&](PrintData& w) {
        {
            const FileSizeLimit limit(kCutShortAt);
            click(w, "cmdPage", 1);
        }
        EXPECT_TRUE(w.lblRequest->isHidden());
        EXPECT_FALSE(QFileInfo::exists(called));
        EXPECT_TRUE(Entries(lp.spool()).isEmpty());
        click(w, "cmdPage", 1);
    });
    ASSERT_EQ(ui.boxes.size(), 1u);
    const std::string box = ui.boxes[0].text;
    const std::string head =
        "The report could not be printed.\nThe print job for the printer office could not be "
        "written to the temporary file " +
        lp.spool().toStdString() + "/";
    EXPECT_EQ(box.substr(0, head.size()), head);
    EXPECT_TRUE(box.ends_with(std::string("/report.pdf: ") + std::strerror(EFBIG))) << box;
    EXPECT_TRUE(QFileInfo::exists(called)) << "the job without the limit went to lp";
    EXPECT_TRUE(CompletePdf(lp.copy()));
    EXPECT_TRUE(Entries(lp.spool()).isEmpty());
}

TEST(QtReportPrinterTest, AJobLongerThanAPageGoesOnOnANewPage) {
    QTemporaryDir dir;
    report::QtReportPrinter pdf(dir.path(), "long");
    pdf.FontName("DejaVu Sans");
    pdf.FontSize(10);
    for (int line = 1; line <= 80; ++line)
        pdf.Print({report::T(8), "line", report::N(line)}, report::LineEnd::Yes);
    pdf.EndDoc();
    // Blank lines past the bottom start no sheet of their own.
    pdf.Print({"short"}, report::LineEnd::Yes);
    for (int line = 1; line <= 200; ++line)
        pdf.Print({}, report::LineEnd::Yes);
    pdf.EndDoc();
    ASSERT_EQ(pdf.PdfFiles().size(), 2);
    EXPECT_EQ(PdfPages(pdf.PdfFiles()[0]), 2);
    EXPECT_EQ(PdfPages(pdf.PdfFiles()[1]), 1);
    EXPECT_TRUE(pdf.PdfFiles()[1].endsWith("/long 2.pdf"));
}

// Points the user's config folder elsewhere for the life of the object.
class ConfigHome {
public:
    explicit ConfigHome(const QString& folder)
        : wasSet_(qEnvironmentVariableIsSet("XDG_CONFIG_HOME")), was_(qgetenv("XDG_CONFIG_HOME")) {
        qputenv("XDG_CONFIG_HOME", folder.toLocal8Bit());
    }
    ~ConfigHome() {
        if (wasSet_)
            qputenv("XDG_CONFIG_HOME", was_);
        else
            qunsetenv("XDG_CONFIG_HOME");
    }

private:
    bool wasSet_;
    QByteArray was_;
};

// Without a printer every job is a PDF file in the user's documents folder,
// numbered on past the reports already there.
TEST(QtReportPrinterTest, WithoutAPrinterEachJobIsAPdfInTheDocumentsFolder) {
    QTemporaryDir home;
    const QString documents = home.filePath("Papers");
    QDir().mkpath(home.filePath("config"));
    QFile dirs(home.filePath("config/user-dirs.dirs"));
    ASSERT_TRUE(dirs.open(QIODevice::WriteOnly));
    QTextStream(&dirs) << "XDG_DOCUMENTS_DIR=\"" << documents << "\"\n";
    dirs.close();
    const ConfigHome config(home.filePath("config"));

    const QString name = "DAD-370 Report " + QDate::currentDate().toString(Qt::ISODate);
    QDir().mkpath(documents);
    QFile earlier(QDir(documents).filePath(name + " 1.pdf"));
    ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
    earlier.write("earlier report");
    earlier.close();
    report::QtReportPrinter printer([] { return QString(); });
    for (const char* job : {"first", "second"}) {
        printer.Print({report::T(8), job}, report::LineEnd::Yes);
        printer.EndDoc();
    }

    EXPECT_EQ(printer.PdfFiles(), (QStringList{QDir(documents).filePath(name + " 2.pdf"),
                                               QDir(documents).filePath(name + " 3.pdf")}));
    for (const QString& file : printer.PdfFiles())
        EXPECT_EQ(PdfPages(file), 1) << file.toStdString();
    ASSERT_TRUE(earlier.open(QIODevice::ReadOnly));
    EXPECT_EQ(earlier.readAll(), "earlier report");
}

}  // namespace
