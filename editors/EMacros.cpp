/*
 * Configures the shared MacroEditor for event macros and supplies the event-specific steps:
 * loading the working copy from the config, showing and storing one page of it, committing it, and
 * opening a review of one macro. OK stores the shown page into the copy and then commits. A commit
 * fault shows an error box and leaves the window open so the step can be corrected.
 */
#include "editors/EMacros.h"

#include <QPushButton>

#include "context/AppContext.h"

namespace editors {
namespace {

const MacroEditor::Kind kEventMacros = {
    "EMacros",       " DAD-370 Event  Macros", " Event Macros ", kEventMacroPages,
    EventMacroTitle, " Event Macro Help ",     "Event"};

}  // namespace

EMacros::EMacros(context::AppContext& ctx) : MacroEditor(ctx, kEventMacros) {
    // The column labels belong to the grid; this keeps a copy of its pointers.
    lblColNum = Grid->lblColNum;
    // Fixed once the base has built every control, so the size covers the whole grid.
    setFixedSize(sizeHint());
    connect(Grid, &MacroStepGrid::rowDoubleClicked, this, &EMacros::lblCount_DblClick);
    connect(cmdOK, &QPushButton::clicked, this, &EMacros::cmdOK_Click);
    Form_Load();
}

void EMacros::DisplayEMac(int GroupStart) {
    Grid->showPage(PageFromCopy(EventMacroCopy(ctx_.copies), GroupStart));
}

bool EMacros::SaveAllEMacros() {
    const auto fault = CommitEventMacros(ctx_.copies, ctx_.config);
    if (!fault)
        return true;
    ctx_.ui.msgBox(MacroCellErrorText(*fault), platform::MsgButtons::OK,
                   platform::MsgIcon::Critical, kMacroCellErrorTitle);
    return false;
}

void EMacros::SaveEMac(int Group) {
    StorePage(EventMacroCopy(ctx_.copies), Group, Grid->page());
}

void EMacros::cmdOK_Click() {
    SaveEMac(PageStart);
    if (SaveAllEMacros())
        ctx_.forms.unload(*this);
    ctx_.pacer.pump();
}

void EMacros::loadWorkingCopy() {
    LoadEventMacroCopy(ctx_.config, ctx_.copies);
}

void EMacros::lblCount_DblClick(int Index) {
    // The click that comes ahead of every double click has stored the page.
    const int macro = PageStart + Index;
    // A copy of ctx_.review; only the copy carries this macro's heading and steps to showReview.
    context::ReviewExchange review = ctx_.review;
    review.ReviewHeading = EventReviewHeading(macro);
    review.ReviewKind = std::string(kEventMacroReview);
    // The row index is relative to the page: on a page starting at macro 10, row 3 reviews macro
    // 13.
    review.ReviewSteps = ctx_.copies.EventMacroStepsEdit[macro];
    showReview(review);
}

}  // namespace editors
