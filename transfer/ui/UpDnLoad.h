#pragma once
#include <QDialog>
#include <array>
#include <string>

#include "model/Config.h"
#include "platform/core/MessageBoxes.h"
#include "platform/qt/Ui.h"
#include "transfer/ControllerLink.h"
#include "transfer/Transfer.h"
#include "transfer/TransferView.h"

class QFrame;
class QGroupBox;
class QLabel;
class QProgressBar;
class QPushButton;

namespace transfer {

// The transfer dialog: the opener sets Tag ("1" upload, "2" download), hides
// frmPrgm and shows it modally; the transfer runs inside the button's handler.
class UpDnLoad : public QDialog, public platform::Activatable, public TransferView {
    Q_OBJECT
public:
    // host: the main window, which the transfers write to directly.
    UpDnLoad(ControllerLink link, model::Config& config, platform::MessageBoxes& boxes,
             TransferHost& host, QWidget* parent = nullptr);

    QString Tag;

    void Form_Activate() override;
    void cmdUpload_Click();
    void cmdDownload_Click();
    void cmdExit_Click();

    // While a transfer runs the dialog cannot be left (Esc, close box).
    void reject() override;
    bool transferring() const { return busy_; }

    QGroupBox* SSFrame1;
    std::array<QLabel*, 4> Label1;
    QPushButton* cmdUpload;
    QPushButton* cmdDownload;
    QLabel* Image1;
    QLabel* Image2;
    QLabel* Image3;
    QFrame* Line1;
    QFrame* Line2;
    QFrame* Line3;
    QFrame* Line4;
    QFrame* Line5;
    QFrame* Line6;
    QGroupBox* frmPrgm;
    QLabel* lblStat;
    std::array<QLabel*, 2> Label2;
    QLabel* lblACK;
    QLabel* lblNAK;
    QProgressBar* ProgressBar1;
    QLabel* lblPercent;
    QPushButton* cmdExit;

    // TransferView
    void setStatus(const std::string& text) override;
    void setAckText(const std::string& text) override;
    void setNakText(const std::string& text) override;
    void setPercentText(const std::string& text) override;
    void setProgress(int value) override;
    void setProgressFrameVisible(bool visible) override;

private:
    void buildControls();
    void wireControls();
    void fixSize();
    void showDirection(bool upload);

    ControllerLink link_;
    Transfer transfer_;
    bool busy_ = false;
};

}  // namespace transfer
