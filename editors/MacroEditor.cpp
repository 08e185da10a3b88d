#include "editors/MacroEditor.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "context/AppContext.h"
#include "editors/EditorKit.h"
#include "editors/MacHelp.h"
#include "editors/MacReview.h"

namespace editors {

MacroEditor::MacroEditor(context::AppContext& ctx, const Kind& kind)
    : optSelect(kind.pages), ctx_(ctx), kind_(kind) {
    platform::setUpDialog(*this, kind.name, kind.caption);

    QFrame* pages = makePageButtons(this, optSelect);
    SSFrame1 =
        platform::named(new QGroupBox(model::TrimBlanks(kind.heading).c_str(), this), "SSFrame1");
    Grid = new MacroStepGrid(SSFrame1);
    for (QLineEdit* cell : Grid->findChildren<QLineEdit*>())
        takeFileTextOnly(*cell, ctx_.ui);
    lblCount = Grid->lblCount;
    SSScroll1 = Grid->SSScroll1;
    chkEn = Grid->chkEn;
    LMac1 = Grid->LMac[0];
    LMac2 = Grid->LMac[1];
    LMac3 = Grid->LMac[2];
    LMac4 = Grid->LMac[3];
    LMac5 = Grid->LMac[4];
    frameLayout_ = new QVBoxLayout(SSFrame1);
    frameLayout_->addWidget(Grid);
    titledTop_ = SSFrame1->contentsMargins().top();
    rowsTop_ = frameLayout_->contentsMargins().top();

    cmdHelp = platform::named(new QPushButton("Help", this), "cmdHelp");
    cmdOK = platform::named(new QPushButton("OK", this), "cmdOK");
    buttonRow = new QHBoxLayout;
    buttonRow->addStretch();
    for (QPushButton* button : {cmdHelp, cmdOK}) {
        button->setMinimumWidth(80);
        buttonRow->addWidget(button);
    }

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(pages);
    layout->addWidget(SSFrame1);
    layout->addLayout(buttonRow);
    wire();
}

void MacroEditor::wire() {
    for (int k = 0; k < kind_.pages; ++k) {
        connect(optSelect[k], &QRadioButton::toggled, this, [this, k](bool on) {
            if (on)
                optSelect_Click(k);
        });
    }
    connect(Grid, &MacroStepGrid::rowClicked, this, &MacroEditor::lblCount_Click);
    connect(Grid, &MacroStepGrid::cellClicked, this, &MacroEditor::LMac_Click);
    connect(Grid, &MacroStepGrid::slid, this, &MacroEditor::SSScroll1_Scroll);
    connect(cmdHelp, &QPushButton::clicked, this, &MacroEditor::cmdHelp_Click);
}

void MacroEditor::ShowMacNum(int Index) {
    Grid->showRowNumbers(Index);
}

QString MacroEditor::DisPlayMac(int MacNum) const {
    return QString::fromStdString(kind_.title(MacNum));
}

int MacroEditor::Validate(int KeyAscii) const {
    return StepKeyFilter(KeyAscii);
}

void MacroEditor::cmdHelp_Click() {
    // The help window's closing shows the page again from the working copy,
    // so what was typed and ticked on it goes there first.
    storePage(PageStart);
    auto& help = ctx_.forms.get<MacHelp>();
    ctx_.ui.showModal(help, [&] {
        help.setWindowTitle(kind_.helpCaption);
        help.Tag = kind_.helpTag;
    });
}

void MacroEditor::Form_Load() {
    Grid->slideToStart();
    loadWorkingCopy();
    PageStart = 0;
    displayPage(0);
    // Switching page 1 on stores it back at once, so its steps pass the page rules.
    optSelect[0]->setChecked(true);
    showHeading(kind_.heading);
}

void MacroEditor::lblCount_Click(int Index) {
    storePage(PageStart);
    showHeading(DisPlayMac(PageStart + Index));
    SSFrame1->update();
}

void MacroEditor::LMac_Click(int /*Row*/, int /*Index*/) {
    storePage(PageStart);
}

void MacroEditor::optSelect_Click(int Index) {
    storePage(PageStart);
    ShowMacNum(Index * kMacroRows + 1);
    PageStart = Index * kMacroRows;
    displayPage(PageStart);
    Grid->slideToStart();
    showHeading(QString());
}

void MacroEditor::SSScroll1_Scroll() {
    for (QCheckBox* box : chkEn)
        box->update();
}

void MacroEditor::showHeading(const QString& heading) {
    SSFrame1->setTitle(heading);
    // The frame gives up its heading's room while the heading is empty; the
    // rows take none of it, so they never move under the mouse (a double
    // click on a row number would land on the row above).
    QMargins margins = frameLayout_->contentsMargins();
    margins.setTop(rowsTop_ + titledTop_ - SSFrame1->contentsMargins().top());
    frameLayout_->setContentsMargins(margins);
    frameLayout_->activate();  // now, not at the next pass of the event loop
}

void MacroEditor::showReview(const context::ReviewExchange& review) {
    ctx_.ui.showModal(ctx_.forms.get<MacReview>(), [&] { ctx_.review = review; });
}

void MacroEditor::reject() {
    QDialog::reject();
    ctx_.forms.unload(*this);
}

}  // namespace editors
