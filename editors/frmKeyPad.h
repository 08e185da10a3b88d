#pragma once
#include <QDialog>
#include <string>

#include "platform/core/PacedTimer.h"
#include "platform/qt/Ui.h"

class QLabel;
class QPushButton;

namespace context {
struct AppContext;
}

namespace editors {

// The DTMF keypad popup. Its opener hands over key set, maximum length,
// heading, starting value and entry check in ctx.keypad (see ShowKeyPad); the
// window is made once and afterwards only hidden.
class frmKeyPad : public QDialog, public platform::Activatable {
    Q_OBJECT
public:
    explicit frmKeyPad(context::AppContext& ctx);

    // The value shown when the pad opened; Cancel puts it back.
    std::string TempHold;

    void Form_Activate() override;
    void Timer1_Timer();
    void cmdZero_Click() { typeKey('0'); }
    void cmdOne_Click() { typeKey('1'); }
    void cmdTwo_Click() { typeKey('2'); }
    void cmdThree_Click() { typeKey('3'); }
    void cmdFour_Click() { typeKey('4'); }
    void cmdFive_Click() { typeKey('5'); }
    void cmdSix_Click() { typeKey('6'); }
    void cmdSeven_Click() { typeKey('7'); }
    void cmdEight_Click() { typeKey('8'); }
    void cmdNine_Click() { typeKey('9'); }
    void cmdA_Click() { typeKey('A'); }
    void cmdB_Click() { typeKey('B'); }
    void cmdC_Click() { typeKey('C'); }
    void cmdStar_Click() { typeKey('*'); }
    void cmdPound_Click() { typeKey('#'); }
    void cmdClear_Click();
    void cmdCancel_Click();
    void cmdOK_Click();

    // Closing the pad through its frame (close box, Esc) gives back the
    // starting value, as Cancel does: the empty display would wipe the value.
    void reject() override;

    QLabel* lblHeading;
    QPushButton *cmdOne, *cmdTwo, *cmdThree, *cmdA;
    QPushButton *cmdFour, *cmdFive, *cmdSix, *cmdB;
    QPushButton *cmdSeven, *cmdEight, *cmdNine, *cmdC;
    QPushButton *cmdStar, *cmdZero, *cmdPound;
    QPushButton *cmdOK, *cmdCancel, *cmdClear;
    QLabel* lblDisplay;
    platform::PacedTimer Timer1;

private:
    void buildControls();
    void wire();
    void typeKey(char key);
    void giveBack();

    context::AppContext& ctx_;
    bool KeysArmed = false;
    bool FirstKey = true;
};

// Shows the keypad modally and returns what its display holds when it closes:
// the entry on OK, the starting Value on Cancel. KeySet 1 offers digits only,
// 3 also A, B, C, * and #; Check 0 accepts anything, 2 a number of seconds
// from 60 to 1799, 10 exactly seven keys (an empty entry always passes).
std::string ShowKeyPad(context::AppContext& ctx, int KeySet, int MaxLength,
                       const std::string& Heading, const std::string& Value, int Check);

}  // namespace editors
