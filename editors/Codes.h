#pragma once
#include <QDialog>
#include <array>

#include "context/QtItemList.h"
#include "model/Config.h"
#include "platform/qt/Ui.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace context {
struct AppContext;
}
namespace platform {
class ClickLabel;
}

namespace editors {

// The control codes, the unlock numbers and the forced-entry key. A click on a
// code opens the keypad and stores its result at once; the forced-entry key is
// stored by OK only.
class Codes : public QDialog, public platform::Activatable {
    Q_OBJECT
public:
    explicit Codes(context::AppContext& ctx);

    void GetCodes();
    void SaveCodes();

    void cmnOK_Click();
    void Form_Activate() override;
    void lblCode_Click(int Index);
    void lblUnlock_Click(int Index);

    QGroupBox* SSFrame2;
    std::array<QLabel*, model::kControlCodes> Label1;
    std::array<platform::ClickLabel*, model::kControlCodes> lblCode;
    std::array<QLabel*, model::kUnlockCodes> Label2;
    std::array<platform::ClickLabel*, model::kUnlockCodes> lblUnlock;
    QLabel* Label3;
    // Pick-only: a typed text would store a key the controller does not know.
    QComboBox* cmbForced;
    QPlainTextEdit* Text1;
    QPushButton* cmnOK;

private:
    void buildControls();
    void wire();

    context::AppContext& ctx_;
    context::ComboItemList forcedKeys_;
};

}  // namespace editors
