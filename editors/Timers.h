#pragma once
#include <QDialog>
#include <array>

#include "model/Config.h"
#include "platform/qt/Ui.h"

class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;

namespace context {
struct AppContext;
}
namespace platform {
class ClickLabel;
}

namespace editors {

// The system timers: two pages of long timers in seconds and one of short
// timers in tenths. A click on a value opens the digit keypad and stores its
// result at once; OK only closes.
class Timers : public QDialog, public platform::Activatable {
    Q_OBJECT
public:
    explicit Timers(context::AppContext& ctx);

    void SaveTimers();
    void ShowTimers();

    void Form_Activate() override;
    void lblTimLong_Click(int Index);
    void lblTimShort_Click(int Index);
    void SSCommand1_Click();

    QTabWidget* SSActiveTabs1;
    std::array<QLabel*, 3> Label3;
    std::array<QLabel*, model::kLongTimers> Label1;
    std::array<platform::ClickLabel*, model::kLongTimers> lblTimLong;
    std::array<QLabel*, model::kShortTimers> Label2;
    std::array<platform::ClickLabel*, model::kShortTimers> lblTimShort;
    QPlainTextEdit* Text1;
    QPushButton* SSCommand1;

private:
    void buildControls();
    void wire();

    context::AppContext& ctx_;
};

}  // namespace editors
