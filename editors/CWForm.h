#pragma once
#include <QDialog>
#include <memory>

#include "context/QtItemList.h"
#include "platform/qt/Ui.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QListWidget;
class QListWidgetItem;
class QPlainTextEdit;
class QPushButton;

namespace context {
struct AppContext;
}

namespace editors {

// The CW identification, its tone, speed and the muting-beep tone. A new text
// is always built from scratch: the character list opens after Clear. Only OK
// writes back; any other close leaves the model as it was.
class CWForm : public QDialog, public platform::Activatable {
    Q_OBJECT
public:
    explicit CWForm(context::AppContext& ctx);

    void LoadCW();
    void SaveCW();

    void cmdClear_Click();
    void cmdOK_Click();
    void Form_Activate() override;
    void Form_Load();
    void List1_Click(QListWidgetItem* item);

    // Closing through the frame writes nothing and unloads, like OK without the save.
    void reject() override;

    QGroupBox* frameCW;
    QGroupBox* frameMute;
    QLabel* lblMessage;
    QLabel* lblCW;
    QLabel* lblSize;
    QLabel* lblCount;
    QListWidget* List1;
    QLabel* lblSpeed;
    QComboBox* cmbCWSpeed;
    QLabel* lblFreq;
    QComboBox* cmbCWFreq;
    QLabel* lblMuteFreq;
    QComboBox* cmbMuteFreq;
    QPushButton* cmdClear;
    QPushButton* cmdOK;
    QPlainTextEdit* Text1;

    // Characters appended from the list since the last Clear.
    short CWCharCount = 0;

private:
    void buildControls();
    void wire();
    void showCount();

    context::AppContext& ctx_;
    std::unique_ptr<context::ListWidgetItemList> List1Items_;
    std::unique_ptr<context::ComboItemList> cmbCWSpeedItems_;
    std::unique_ptr<context::ComboItemList> cmbCWFreqItems_;
    std::unique_ptr<context::ComboItemList> cmbMuteFreqItems_;
};

}  // namespace editors
