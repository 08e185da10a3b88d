#include "editors/MacReview.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "context/AppContext.h"
#include "editors/EditorKit.h"
#include "editors/logic/MacroPages.h"
#include "platform/qt/WindowKit.h"

namespace editors {
namespace {

// The longest description a step can have, so that no description is cut.
constexpr const char* kWidestDescription =
    " Play Voice Message #10 [Interrupt with COR, Switch to CW]";

}  // namespace

MacReview::MacReview(context::AppContext& ctx) : ctx_(ctx) {
    platform::setUpDialog(*this, "MacReview", "  DAD-370 Macro Commands Review");

    // A message typed without blanks is broken inside its words, not cut off.
    lblHeading = platform::named(new platform::WrappingTextLabel(this), "lblHeading");
    QFont bold = lblHeading->font();
    bold.setBold(true);
    lblHeading->setFont(bold);
    headingRoom_ = 2 * lblHeading->fontMetrics().lineSpacing();
    lblHeading->setMinimumHeight(headingRoom_);
    lblHeading->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    lblCodeText = platform::named(new QLabel("Assigned code for this macro:", this), "lblCodeText");
    lblCode = platform::named(platform::makeTextLabel(this), "lblCode");
    lblCode->setFont(bold);

    auto* steps = new QGridLayout;
    steps->setHorizontalSpacing(10);
    steps->setVerticalSpacing(2);
    const int describedWidth = fontMetrics().horizontalAdvance(kWidestDescription) + 24;
    for (int i = 0; i < model::kMacroSteps; ++i) {
        lblCount[i] = platform::named(new QLabel(QString::number(i + 1), this), "lblCount", i);
        lblCount[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        lblDis[i] = platform::named(platform::makeTextLabel(this), "lblDis", i);
        lblDis[i]->setMinimumWidth(describedWidth);
        lblDis[i]->setFrameShape(QFrame::Panel);
        lblDis[i]->setFrameShadow(QFrame::Sunken);
        steps->addWidget(lblCount[i], i, 0);
        steps->addWidget(lblDis[i], i, 1);
    }

    cmdOK = makeOKButton(this, "cmdOK");
    cmdOK->setMinimumWidth(80);
    // The window holds no edits: Esc leaves it as OK does.
    platform::escPresses(*this, *cmdOK);

    auto* code = new QHBoxLayout;
    code->addWidget(lblCodeText);
    code->addWidget(lblCode, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lblHeading);
    layout->addLayout(code);
    layout->addLayout(steps);
    layout->addWidget(cmdOK, 0, Qt::AlignRight);
    // The code line keeps its room while hidden, so both kinds of review look alike.
    for (QLabel* label : {lblCodeText, lblCode}) {
        QSizePolicy policy = label->sizePolicy();
        policy.setRetainSizeWhenHidden(true);
        label->setSizePolicy(policy);
    }
    designSize_ = sizeHint();
    setFixedSize(designSize_);
    wire();
}

void MacReview::wire() {
    connect(cmdOK, &QPushButton::clicked, this, &MacReview::cmdOK_Click);
}

void MacReview::DisplayMacs() {
    for (int i = 0; i < model::kMacroSteps; ++i)
        lblDis[i]->setText(QString::fromStdString(ReviewStepText(ctx_.review.ReviewSteps[i])));
}

void MacReview::cmdOK_Click() {
    hide();
}

void MacReview::fitHeading() {
    // A heading that needs more than its two lines makes the window that much
    // taller, and only for as long as it is shown: the rest keeps its place.
    const int more = std::max(0, lblHeading->heightForWidth(lblHeading->width()) - headingRoom_);
    lblHeading->setMinimumHeight(headingRoom_ + more);
    setFixedSize(designSize_ + QSize(0, more));
}

void MacReview::Form_Activate() {
    lblHeading->setText(QString::fromStdString(ctx_.review.ReviewHeading));
    fitHeading();
    const bool userMacro = ctx_.review.ReviewKind != kEventMacroReview;
    if (userMacro)
        lblCode->setText(QString::fromStdString(ctx_.review.ReviewCode));
    lblCode->setVisible(userMacro);
    lblCodeText->setVisible(userMacro);
    DisplayMacs();
}

}  // namespace editors
