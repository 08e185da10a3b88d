#pragma once
#include <QDialog>
#include <array>

#include "context/QtItemList.h"
#include "editors/SimpleCombo.h"
#include "platform/core/PacedTimer.h"
#include "platform/qt/Ui.h"

class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

namespace context {
struct AppContext;
}

namespace editors {

// The word-construction dialog: builds the text of one voice message from the
// words of the vocabulary. The opener hands it the text and the word limit in
// ctx.voice and reads the answer back there. Made once at start-up, when its
// lists are filled, and only ever hidden afterwards, so the lists keep their
// entries for the whole run.
class frmVoice : public QDialog, public platform::Activatable {
    Q_OBJECT
public:
    explicit frmVoice(context::AppContext& ctx);

    // Event handlers.
    void Form_Activate() override;
    void Timer1_Timer();
    void optAll_Click();
    void optCall_Click();
    void optSpecial_Click();
    void cboVoice_Click();
    void cbocall_Click();
    void cboSpecial_Click();
    void cmdBackSpace_Click();
    void cmdClear_Click();
    void cmdExit_Click();
    void cmdCancel_Click();

    // Closing through the frame (or Esc) answers as Cancel: the opener gets the
    // text it handed in, and the dialog is only hidden.
    void reject() override;

    static constexpr int kArmingMs = 500;

    std::array<QLabel*, 2> Label1;
    QPlainTextEdit* Text1;
    QGroupBox* Frame1;  // "Voice Word Table Select"
    QRadioButton* optAll;
    QRadioButton* optCall;
    QRadioButton* optSpecial;
    SimpleCombo* cboVoice = new SimpleCombo(this);
    SimpleCombo* cbocall = new SimpleCombo(this);
    SimpleCombo* cboSpecial = new SimpleCombo(this);
    QPushButton* cmdBackSpace;
    QPushButton* cmdClear;
    QPushButton* cmdExit;  // OK
    QPushButton* cmdCancel;
    platform::PacedTimer Timer1;

    // False from each activation until Timer1 has fired: the four buttons do
    // nothing meanwhile, so a click meant for the opener cannot answer it.
    bool InputReady = false;

    // What the start-up fill writes into the three lists.
    context::ComboItemList cboVoiceItems{*cboVoice};
    context::ComboItemList cbocallItems{*cbocall};
    context::ComboItemList cboSpecialItems{*cboSpecial};

private:
    void build();
    void wire();
    void Form_Load();
    void pickWord(const SimpleCombo& list);
    void showList(SimpleCombo* shown);
    void setBuilding(bool on);

    context::AppContext& ctx_;
};

}  // namespace editors
