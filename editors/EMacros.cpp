#include "editors/EMacros.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "context/AppContext.h"
#include "editors/MacHelp.h"
#include "editors/MacReview.h"

namespace editors {

EMacros::EMacros(context::AppContext& ctx) : ctx_(ctx) {
    platform::setUpDialog(*this, "EMacros", " DAD-370 Event  Macros");

    QFrame* pages = makePageButtons(this, optSelect);
    SSFrame1 = platform::named(new QGroupBox("Event Macros", this), "SSFrame1");
    Grid = new MacroStepGrid(SSFrame1);
    lblCount = Grid->lblCount;
    SSScroll1 = Grid->SSScroll1;
    chkEn = Grid->chkEn;
    LMac1 = Grid->LMac[0];
    LMac2 = Grid->LMac[1];
    LMac3 = Grid->LMac[2];
    LMac4 = Grid->LMac[3];
    LMac5 = Grid->LMac[4];
    lblColNum = Grid->lblColNum;
    auto* frame = new QVBoxLayout(SSFrame1);
    frame->addWidget(Grid);

    cmdHelp = platform::named(new QPushButton("Help", this), "cmdHelp");
    cmdOK = platform::named(new QPushButton("OK", this), "cmdOK");
    for (QPushButton* button : {cmdHelp, cmdOK}) {
        button->setAutoDefault(false);
        button->setMinimumWidth(80);
    }
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdHelp);
    buttons->addWidget(cmdOK);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(pages);
    layout->addWidget(SSFrame1);
    layout->addLayout(buttons);
    setFixedSize(sizeHint());

    wire();
    Form_Load();
}

void EMacros::wire() {
    for (int k = 0; k < kEventMacroPages; ++k) {
        connect(optSelect[k], &QRadioButton::toggled, this, [this, k](bool on) {
            if (on)
                optSelect_Click(k);
        });
    }
    connect(Grid, &MacroStepGrid::rowClicked, this, &EMacros::lblCount_Click);
    connect(Grid, &MacroStepGrid::rowDoubleClicked, this, &EMacros::lblCount_DblClick);
    connect(Grid, &MacroStepGrid::cellClicked, this, &EMacros::LMac_Click);
    connect(Grid, &MacroStepGrid::slid, this, &EMacros::SSScroll1_Scroll);
    connect(cmdOK, &QPushButton::clicked, this, &EMacros::cmdOK_Click);
    connect(cmdHelp, &QPushButton::clicked, this, &EMacros::cmdHelp_Click);
}

void EMacros::DisplayEMac(int GroupStart) {
    Grid->showPage(PageFromCopy(EventMacroCopy(ctx_.copies), GroupStart));
}

void EMacros::ShowMacNum(int Index) {
    Grid->showRowNumbers(Index);
}

QString EMacros::DisPlayMac(int MacNum) const {
    return QString::fromStdString(EventMacroTitle(MacNum));
}

int EMacros::Validate(int KeyAscii) const {
    return StepKeyFilter(KeyAscii);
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

void EMacros::cmdHelp_Click() {
    auto& help = ctx_.forms.get<MacHelp>();
    help.setWindowTitle(" Event Macro Help ");
    help.Tag = "Event";
    ctx_.ui.showModal(help);
}

void EMacros::cmdOK_Click() {
    SaveEMac(PageStart);
    if (SaveAllEMacros())
        ctx_.forms.unload(*this);
    ctx_.pacer.pump();
}

void EMacros::Form_Load() {
    Grid->slideToStart();
    LoadEventMacroCopy(ctx_.config, ctx_.copies);
    PageStart = 0;
    DisplayEMac(0);
    // Switching page 1 on stores it back at once, so its steps pass the page rules.
    optSelect[0]->setChecked(true);
    SSFrame1->setTitle(" Event Macros ");
}

void EMacros::lblCount_Click(int Index) {
    SaveEMac(PageStart);
    SSFrame1->setTitle(DisPlayMac(PageStart + Index));
    SSFrame1->update();
}

void EMacros::lblCount_DblClick(int Index) {
    // The click that comes ahead of every double click has stored the page.
    const int macro = PageStart + Index;
    ctx_.review.ReviewHeading = EventReviewHeading(macro);
    ctx_.review.ReviewKind = std::string(kEventMacroReview);
    ctx_.review.ReviewSteps = ctx_.copies.EventMacroStepsEdit[macro];
    ctx_.ui.showModal(ctx_.forms.get<MacReview>());
}

void EMacros::LMac_Click(int /*Row*/, int /*Index*/) {
    SaveEMac(PageStart);
}

void EMacros::optSelect_Click(int Index) {
    SaveEMac(PageStart);
    ShowMacNum(Index * kMacroRows + 1);
    PageStart = Index * kMacroRows;
    DisplayEMac(PageStart);
    Grid->slideToStart();
    SSFrame1->setTitle(QString());
}

void EMacros::SSScroll1_Scroll() {
    for (QCheckBox* box : chkEn)
        box->update();
}

void EMacros::reject() {
    QDialog::reject();
    ctx_.forms.unload(*this);
}

}  // namespace editors
