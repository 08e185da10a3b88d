#pragma once
#include <QDialog>
#include <array>

#include "model/Config.h"
#include "platform/qt/Ui.h"

class QLabel;
class QPushButton;

namespace context {
struct AppContext;
}

namespace editors {

// One macro in words, from the review values its opener sets in ctx.review:
// the heading, a user macro's access code and the description of every step.
// OK hides it; it is reused.
class MacReview : public QDialog, public platform::Activatable {
    Q_OBJECT
public:
    explicit MacReview(context::AppContext& ctx);

    void DisplayMacs();
    void cmdOK_Click();
    void Form_Activate() override;

    QLabel* lblHeading;
    QLabel* lblCodeText;
    QLabel* lblCode;
    std::array<QLabel*, model::kMacroSteps> lblCount;
    std::array<QLabel*, model::kMacroSteps> lblDis;
    QPushButton* cmdOK;

private:
    void wire();
    void fitHeading();

    context::AppContext& ctx_;
    QSize designSize_;
    int headingRoom_ = 0;  // the heading's height in the design size
};

}  // namespace editors
