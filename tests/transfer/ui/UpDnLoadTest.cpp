/*
 * Tests the upload/download dialog on its own. A Host records what the dialog asks of the main
 * window: panel-two text, the file-command state and Save As offers. open() mirrors the main
 * window: it sets Tag, hides the progress frame, queues a script and shows the dialog modally, so
 * the script runs while the dialog is up. The fake pacer's onPump hook lets a test inspect the
 * dialog while a transfer is still running. The last test saves pictures of this dialog and of the
 * serial test window.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>

#include "TransferFixture.h"
#include "support/qt/ScriptedUi.h"
#include "transfer/ui/TestSerial.h"
#include "transfer/ui/UpDnLoad.h"

namespace transfer_tests {
namespace {

using transfer::UpDnLoad;

class UpDnLoadDialog : public TransferFixture {
protected:
    // One dialog is built per test and reused across several open() calls, so a test can see what
    // one opening leaves for the next.
    UpDnLoadDialog() { dialog = std::make_unique<UpDnLoad>(link, config, ui, host); }

    // Opens the dialog the way the main window does.
    void open(const char* tag, std::function<void(QDialog&)> script) {
        // The progress frame is hidden before each showing, so every opening starts without it.
        dialog->Tag = tag;
        dialog->frmPrgm->hide();
        ui.modalScripts.push_back(std::move(script));
        ui.showModal(*dialog);
    }

    // Holds the visibility of eight widgets, so a whole view can be compared in one equality.
    struct Shown {
        bool up, down, image1, image2, line3, line4, line5, line6;
        bool operator==(const Shown&) const = default;
    };
    Shown shown() const {
        // isHidden gives each widget's own hide state, apart from whether its parents are showing.
        auto v = [&](QWidget* w) { return !w->isHidden(); };
        return {v(dialog->cmdUpload), v(dialog->cmdDownload), v(dialog->Image1), v(dialog->Image2),
                v(dialog->Line3),     v(dialog->Line4),       v(dialog->Line5),  v(dialog->Line6)};
    }

    // The progress frame's labels and bar as the user sees them: each one shown,
    // at no less than the size it asks for, inside the dialog.
    void expectProgressShownInFull() {
        // Covers the status, ACK and NAK labels with their captions, the bar and the percent
        // label. mapTo turns each widget's position into dialog coordinates before the containment
        // check.
        const std::pair<const char*, QWidget*> shown[] = {
            {"lblStat", dialog->lblStat},      {"Label2(0)", dialog->Label2[0]},
            {"lblACK", dialog->lblACK},        {"Label2(1)", dialog->Label2[1]},
            {"lblNAK", dialog->lblNAK},        {"ProgressBar1", dialog->ProgressBar1},
            {"lblPercent", dialog->lblPercent}};
        for (const auto& [name, w] : shown) {
            SCOPED_TRACE(name);
            EXPECT_TRUE(w->isVisible());
            EXPECT_GE(w->width(), w->sizeHint().width());
            EXPECT_GE(w->height(), w->sizeHint().height());
            const QRect inDialog(w->mapTo(dialog.get(), QPoint(0, 0)), w->size());
            EXPECT_TRUE(dialog->rect().contains(inDialog)) << "cut off by the dialog's edge";
        }
    }

    // The main window's side of a transfer.
    struct Host : transfer::TransferHost {
        explicit Host(UpDnLoadDialog& t) : test(t) {}
        void setPortStatus(const std::string& t) override { test.panel2 = t; }
        void EnableFileCommands(bool on) override { test.fileCommands = on; }
        void SaveAFile() override { ++test.saveOffers; }
        UpDnLoadDialog& test;
    };

    testing_support::ScriptedUi ui;
    Host host{*this};
    std::unique_ptr<UpDnLoad> dialog;
    std::string panel2;
    bool fileCommands = false;
    int saveOffers = 0;
};

// Tag "2" shows the download button, Image2, Line5 and Line6, with the bar running from 0 to 33.
// Tag "1" shows the upload set. The unknown "x" leaves the view exactly as "1" left it.
TEST_F(UpDnLoadDialog, TagSelectsTheDirectionAndAnUnknownTagKeepsIt) {
    open("2", [&](QDialog&) {
        EXPECT_EQ(shown(), (Shown{false, true, false, true, false, false, true, true}));
        EXPECT_TRUE(dialog->cmdDownload->isEnabled());
        EXPECT_EQ(dialog->ProgressBar1->maximum(), 33);
        EXPECT_EQ(dialog->ProgressBar1->minimum(), 0);
        dialog->cmdExit->click();
    });
    open("1", [&](QDialog&) {
        EXPECT_EQ(shown(), (Shown{true, false, true, false, true, true, false, false}));
        EXPECT_TRUE(dialog->cmdUpload->isEnabled());
        dialog->cmdExit->click();
    });
    open("x", [&](QDialog&) {
        EXPECT_EQ(shown(), (Shown{true, false, true, false, true, true, false, false}));
    });
    EXPECT_EQ(dialog->windowTitle(), " DAD-370 Data Upload / Download");
}

TEST_F(UpDnLoadDialog, AnUploadLocksTheDialogWhileItRunsAndCannotBeRepeated) {
    controllerOn(1);
    bool checkedWhileRunning = false;
    // The check runs once, when the status first reads packet 3 of 34. It confirms that every
    // button is locked and that reject() does not close the dialog mid-transfer.
    pacer.onPump = [&] {
        if (checkedWhileRunning || dialog->lblStat->text() != "Uploading Packet 3 of 34")
            return;
        checkedWhileRunning = true;
        EXPECT_FALSE(dialog->cmdUpload->isEnabled());
        EXPECT_FALSE(dialog->cmdDownload->isEnabled());
        EXPECT_FALSE(dialog->cmdExit->isEnabled());
        EXPECT_TRUE(dialog->frmPrgm->isVisible());
        dialog->reject();  // Esc or the close box
        EXPECT_TRUE(dialog->isVisible()) << "the dialog cannot be left during a transfer";
    };
    // By the time the click returns the upload has finished. Upload stays disabled, exit is
    // enabled again, 34 ACKs and 100% are shown, and the bar is back at 0.
    open("1", [&](QDialog&) {
        EXPECT_FALSE(dialog->frmPrgm->isVisible());
        QTest::mouseClick(dialog->cmdUpload, Qt::LeftButton);
        EXPECT_FALSE(dialog->cmdUpload->isEnabled());
        EXPECT_TRUE(dialog->cmdExit->isEnabled());
        EXPECT_EQ(dialog->lblACK->text(), "34");
        EXPECT_EQ(dialog->lblPercent->text(), "100%");
        EXPECT_EQ(dialog->ProgressBar1->value(), 0);
        dialog->cmdExit->click();
    });
    EXPECT_TRUE(checkedWhileRunning);
    EXPECT_EQ(controller->transfersDone(), 1);
    EXPECT_EQ(panel2, "Using Serial Port 1");
    ASSERT_EQ(ui.boxes.size(), 1u);
    EXPECT_EQ(ui.boxes[0].title, " DAD-370 Serial Upload");
    EXPECT_FALSE(dialog->isVisible());
    // Closing the dialog leaves the status text; the next opening re-enables upload.
    EXPECT_EQ(dialog->lblStat->text(), "All Upload Checksums Compare OK") << "texts stay";

    open("1", [&](QDialog&) { EXPECT_TRUE(dialog->cmdUpload->isEnabled()); });
}

// A failed port search restores every button. Upload stays hidden in the download view, and the
// Host sees no Save As offer and no file-command change.
TEST_F(UpDnLoadDialog, AFailedDownloadLeavesEveryButtonEnabled) {
    port.opens = [](int) { return false; };
    open("2", [&](QDialog&) {
        dialog->cmdDownload->click();
        EXPECT_TRUE(dialog->cmdDownload->isEnabled());
        EXPECT_TRUE(dialog->cmdUpload->isEnabled());
        EXPECT_TRUE(dialog->cmdUpload->isHidden());
        EXPECT_TRUE(dialog->cmdExit->isEnabled());
        EXPECT_EQ(dialog->lblStat->text(), "Download Fail, no ACK received");
    });
    EXPECT_EQ(saveOffers, 0);
    EXPECT_FALSE(fileCommands);
}

// config is cleared before the download. Getting kDataFileBanner back in DataHeader shows the
// image was decoded into it.
TEST_F(UpDnLoadDialog, ADecodedDownloadEnablesTheFileCommandsAndOffersSaveAs) {
    transfer::MemoryImage image{};
    ASSERT_TRUE(transfer::BuildMemoryImage(config, image).ok);
    controllerOn(1, {}, image);
    config = model::Config{};
    open("2", [&](QDialog&) { dialog->cmdDownload->click(); });
    EXPECT_TRUE(fileCommands);
    EXPECT_EQ(saveOffers, 1);
    EXPECT_EQ(config.DataHeader, model::kDataFileBanner);
}

// The bar's maximum is 33 while uploads count packets up to 34, so setProgress(33) and
// setProgress(34) both fill the bar, and 0 empties it.
TEST_F(UpDnLoadDialog, TheBarIsFullFromPacket33On) {
    open("1", [&](QDialog&) {
        dialog->setProgress(33);
        EXPECT_EQ(dialog->ProgressBar1->value(), dialog->ProgressBar1->maximum());
        dialog->setProgress(34);
        EXPECT_EQ(dialog->ProgressBar1->value(), dialog->ProgressBar1->maximum());
        dialog->setProgress(0);
        EXPECT_EQ(dialog->ProgressBar1->value(), 0);
    });
}

// The controller refuses packet 2, so the upload shows packets 1 and 2 and then fails. Each
// distinct "Uploading Packet" status is checked for full display once, and the second is saved as
// a picture.
TEST_F(UpDnLoadDialog, TheProgressIsShownInFullFromTheFirstPacketOn) {
    controllerOn(1, {.nakPacket = 2});
    std::vector<std::string> seen;
    pacer.onPump = [&] {
        // The real pacer lets the window lay itself out and repaint during each wait.
        QApplication::processEvents();
        const std::string status = dialog->lblStat->text().toStdString();
        // rfind at position 0 tests for the prefix only. Repeated pumps with the same status are
        // skipped.
        if (status.rfind("Uploading Packet", 0) != 0 || (!seen.empty() && seen.back() == status))
            return;
        seen.push_back(status);
        SCOPED_TRACE(seen.back());
        expectProgressShownInFull();
        if (seen.size() == 2) {
            EXPECT_TRUE(dialog->grab().save("UpDnLoad-uploading.png"));
        }
    };
    open("1", [&](QDialog& d) {
        QApplication::processEvents();
        const QSize before = d.size();
        dialog->cmdUpload->click();
        EXPECT_EQ(d.size(), before) << "the dialog keeps its own size";
        EXPECT_EQ(dialog->lblStat->text(), "Upload Checksum Does Not Compare");
        EXPECT_EQ(dialog->lblNAK->text(), "1");
        SCOPED_TRACE("after the failure");
        expectProgressShownInFull();
        EXPECT_TRUE(d.grab().save("UpDnLoad-failed.png"));
    });
    EXPECT_EQ(seen,
              (std::vector<std::string>{"Uploading Packet 1 of 34", "Uploading Packet 2 of 34"}));
}

// No port opens, so the search fails before any packet: the progress frame stays hidden and panel
// two reports the failure.
TEST_F(UpDnLoadDialog, AFailedPortSearchHidesTheProgressFrame) {
    port.opens = [](int) { return false; };
    open("1", [&](QDialog&) {
        dialog->cmdUpload->click();
        EXPECT_FALSE(dialog->frmPrgm->isVisible());
    });
    EXPECT_EQ(panel2, "All Serial Ports Fail");
}

}  // namespace
}  // namespace transfer_tests

namespace transfer_tests {
namespace {

// Pictures of both windows in the build folder, for people to look at.
TEST_F(UpDnLoadDialog, ScreenshotsOfTheTransferWindows) {
    open("1", [&](QDialog& d) {
        // The view just chosen has only asked for its layout; the user sees it laid out.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        EXPECT_TRUE(d.grab().save("UpDnLoad.png"));
    });
    // The serial window is built alone with fixed help text, then activated and shown before it is
    // grabbed.
    transfer::TestSerial serial(link, [](int) { return std::string("help text"); });
    serial.Form_Activate();
    serial.show();
    EXPECT_TRUE(serial.grab().save("TestSerial.png"));
}

}  // namespace
}  // namespace transfer_tests
