/*
 * Edits the user macros on top of MacroEditor. It adds an access-code column before the step
 * columns and a column of message buttons after them. Pages are shown from, and stored to, the
 * working copy in ctx_.copies. SaveAllUMacros commits that copy to ctx_.config. Each action that
 * leaves the page (message dialog, keypad, OK) first stores the shown page with
 * SaveUMac(PageStart), so nothing typed on it is lost.
 */
#include "editors/UMacros.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <algorithm>

#include "context/AppContext.h"
#include "editors/EditorKit.h"
#include "editors/UMacMessage.h"
#include "editors/frmKeyPad.h"
#include "editors/logic/KeyPadRules.h"

namespace editors {
namespace {

const MacroEditor::Kind kUserMacros = {"UMacros",       " DAD-370 User Macros", " User Macros ",
                                       kUserMacroPages, UserMacroTitle,         " User Macro Help ",
                                       "User"};

}  // namespace

UMacros::UMacros(context::AppContext& ctx) : MacroEditor(ctx, kUserMacros) {
    // The grid's column heads fill the front of lblColNum; buildCodeAndMessageColumns then fills
    // the slot at kMacroSteps, so this copy must come first.
    std::copy(Grid->lblColNum.begin(), Grid->lblColNum.end(), lblColNum.begin());
    buildCodeAndMessageColumns();
    Image1 = makeNamePicture(this);
    buttonRow->insertWidget(0, Image1);
    setFixedSize(sizeHint());

    for (int r = 0; r < kMacroRows; ++r) {
        // r is captured by value, so each label and button reports its own row.
        connect(lblCode[r], &platform::ClickLabel::clicked, this, [this, r] { lblCode_Click(r); });
        connect(cmdID[r], &QPushButton::clicked, this, [this, r] { cmdID_Click(r); });
    }
    connect(Grid, &MacroStepGrid::rowDoubleClicked, this, &UMacros::lblCount_DblClick);
    connect(cmdOK, &QPushButton::clicked, this, &UMacros::cmdOK_Click);
    // Runs only after the columns and connections exist, because loading shows a page in them.
    Form_Load();
}

void UMacros::buildCodeAndMessageColumns() {
    std::array<QWidget*, kMacroRows> codes, messages;
    for (int r = 0; r < kMacroRows; ++r) {
        lblCode[r] = makeValueLabel(nullptr, "lblCode", r);
        lblCode[r]->setText("#######");
        lblCode[r]->setAlignment(Qt::AlignCenter);
        codes[r] = lblCode[r];
        cmdID[r] = platform::named(new QPushButton("Message"), "cmdID", r);
        messages[r] = cmdID[r];
    }
    lblColNum[model::kMacroSteps] =
        platform::named(new QLabel("User Code"), "lblColNum", model::kMacroSteps);
    lblColNum[model::kMacroSteps]->setAlignment(Qt::AlignCenter);
    // The code column sits before the steps under its "User Code" head; the message column follows
    // the steps with no head.
    Grid->addColumn(MacroStepGrid::Side::BeforeSteps, lblColNum[model::kMacroSteps], codes);
    Grid->addColumn(MacroStepGrid::Side::AfterSteps, nullptr, messages);
}

void UMacros::DisplayUMac(int GroupStart) {
    const MacroPage page = PageFromCopy(UserMacroCopy(ctx_.copies), GroupStart);
    Grid->showPage(page);
    for (int r = 0; r < kMacroRows; ++r)
        lblCode[r]->setText(QString::fromStdString(page[r].Code));
}

void UMacros::SaveAllUMacros() {
    CommitUserMacros(ctx_.copies, ctx_.config);
}

void UMacros::SaveUMac(int Group) {
    // The grid's page carries the steps; the codes come from the labels, because the grid does not
    // hold them.
    MacroPage page = Grid->page();
    for (int r = 0; r < kMacroRows; ++r)
        page[r].Code = lblCode[r]->text().toStdString();
    StorePage(UserMacroCopy(ctx_.copies), Group, page);
}

void UMacros::cmdID_Click(int Index) {
    // As before the help window: the page goes to the working copy first.
    SaveUMac(PageStart);
    auto& message = ctx_.forms.get<UMacMessage>();
    // Tag gets the macro's absolute index. For example, a page starting at 10 and row 2 gives
    // "12".
    ctx_.ui.showModal(message, [&] { message.Tag = QString::number(PageStart + Index); });
}

void UMacros::cmdOK_Click() {
    // The page is stored to the working copy, then the whole copy is committed before the window
    // is unloaded.
    SaveUMac(PageStart);
    SaveAllUMacros();
    ctx_.forms.unload(*this);
    ctx_.pacer.pump();
}

void UMacros::Form_Activate() {
    DisplayUMac(PageStart);
}

void UMacros::loadWorkingCopy() {
    LoadUserMacroCopy(ctx_.config, ctx_.copies);
}

void UMacros::lblCode_Click(int Index) {
    // The keypad's closing shows the page again from the working copy, so what
    // was typed and ticked on it goes there first, for the commit below.
    SaveUMac(PageStart);
    // No heading and kNoCheck: any entry the key set allows is taken. A cancelled pad hands back
    // the label's own text, so writing it back changes nothing.
    const std::string code = ShowKeyPad(ctx_, kCodeKeys, kCodeKeysMax, "",
                                        lblCode[Index]->text().toStdString(), kNoCheck);
    lblCode[Index]->setText(QString::fromStdString(code));
    // Stores the new code into the working copy, commits all of it to the model, and shows the
    // page again from the copy.
    SaveUMac(PageStart);
    SaveAllUMacros();
    DisplayUMac(PageStart);
}

void UMacros::lblCount_DblClick(int Index) {
    // The click that comes ahead of every double click has stored the page.
    const int macro = PageStart + Index;
    // A local copy of ctx_.review is filled and passed on; ctx_.review itself is not changed here.
    // The heading comes from the model, the steps from the working copy.
    context::ReviewExchange review = ctx_.review;
    review.ReviewHeading = model::TrimBlanks(ctx_.config.UserMacroIds[macro]);
    review.ReviewCode = model::TrimBlanks(lblCode[Index]->text().toStdString());
    review.ReviewKind = std::string(kUserMacroReview);
    review.ReviewSteps = ctx_.copies.UserMacroStepsEdit[macro];
    showReview(review);
}

}  // namespace editors
