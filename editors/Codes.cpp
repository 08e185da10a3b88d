/*
 * Builds the codes dialog: a caption and a clickable value label for each control code and each
 * unlock code, then the forced DTMF entry combo. Form_Activate fills the combo through
 * forcedKeys_, then GetCodes copies the config's codes into the labels and selects the forced
 * key's row. A click on a value label opens the keypad with the label's text, shows the result and
 * copies every label back to the config at once through SaveCodes. OK stores only the forced key,
 * then unloads.
 */
#include "editors/Codes.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <tuple>

#include "context/AppContext.h"
#include "context/HelpText.h"
#include "editors/EditorKit.h"
#include "editors/frmKeyPad.h"
#include "editors/logic/Captions.h"
#include "editors/logic/CodeRules.h"
#include "editors/logic/KeyPadRules.h"
#include "platform/qt/HelpBox.h"
#include "platform/qt/WindowKit.h"
#include "vocabulary/OptionLists.h"

namespace editors {

Codes::Codes(context::AppContext& ctx)
    : cmbForced(new QComboBox(this)), ctx_(ctx), forcedKeys_(*cmbForced) {
    buildControls();
    wire();
}

void Codes::buildControls() {
    platform::setUpDialog(*this, "Codes", " DAD-370 Codes");

    SSFrame2 = platform::named(new QGroupBox("Codes and Numbers", this), "SSFrame2");
    auto* grid = new QGridLayout(SSFrame2);
    // One counter runs through both loops, so the unlock rows follow the control-code rows and the
    // forced-entry row comes last.
    int row = 0;
    for (int k = 0; k < model::kControlCodes; ++k, ++row)
        std::tie(Label1[k], lblCode[k]) =
            addValueRow(*grid, row, CodeCaption(k), "Label1", "lblCode", k);
    for (int k = 0; k < model::kUnlockCodes; ++k, ++row)
        std::tie(Label2[k], lblUnlock[k]) =
            addValueRow(*grid, row, UnlockCaption(k), "Label2", "lblUnlock", k);
    Label3 = platform::named(new QLabel("Forced DTMF Entry", SSFrame2), "Label3");
    // The combo was already created in the initializer list; here it only gets its object name.
    platform::named(cmbForced, "cmbForced");
    // Pick-only: SelectedCode then stores only data of an existing row.
    cmbForced->setEditable(false);
    grid->addWidget(Label3, row, 0);
    grid->addWidget(cmbForced, row, 1);
    grid->setColumnMinimumWidth(1, 110);

    Text1 = makeHelpBox(this, "Codes Help", 240);
    cmnOK = makeOKButton(this, "cmnOK");

    layOutEditor(*this, *SSFrame2, *Text1, *cmnOK);
}

void Codes::wire() {
    for (int k = 0; k < model::kControlCodes; ++k)
        connect(lblCode[k], &platform::ClickLabel::clicked, this, [this, k] { lblCode_Click(k); });
    for (int k = 0; k < model::kUnlockCodes; ++k)
        connect(lblUnlock[k], &platform::ClickLabel::clicked, this,
                [this, k] { lblUnlock_Click(k); });
    connect(cmnOK, &QPushButton::clicked, this, &Codes::cmnOK_Click);
}

void Codes::GetCodes() {
    for (int k = 0; k < model::kUnlockCodes; ++k)
        lblUnlock[k]->setText(QString::fromStdString(ctx_.config.UnlockCodes[k]));
    for (int k = 0; k < model::kControlCodes; ++k)
        lblCode[k]->setText(QString::fromStdString(ctx_.config.ControlCodes[k]));
    cmbForced->setCurrentIndex(ForcedKeyIndex(ctx_.config.ForcedEntry));
}

void Codes::SaveCodes() {
    for (int k = 0; k < model::kUnlockCodes; ++k)
        ctx_.config.UnlockCodes[k] = lblUnlock[k]->text().toStdString();
    for (int k = 0; k < model::kControlCodes; ++k)
        ctx_.config.ControlCodes[k] = lblCode[k]->text().toStdString();
}

void Codes::Form_Activate() {
    vocabulary::FillForcedKeys(forcedKeys_);
    // Runs after the fill, because ForcedKeyIndex's row is looked up in the filled combo.
    GetCodes();
    // Topic 20 is the codes help.
    Text1->setPlainText(platform::HelpBoxText(context::GetHelpText(20)));
}

void Codes::lblCode_Click(int Index) {
    // Control codes are entered without a check.
    const std::string code = ShowKeyPad(ctx_, kCodeKeys, kCodeKeysMax, CodeHeading(Index),
                                        lblCode[Index]->text().toStdString(), kNoCheck);
    lblCode[Index]->setText(QString::fromStdString(code));
    // Writes back every label, not just the edited one, so a keypad result reaches the config even
    // if the window is closed without OK.
    SaveCodes();
}

void Codes::lblUnlock_Click(int Index) {
    // Only the first unlock code is checked, with kMainUnlockCheck; the others take any keys.
    const int check = Index == 0 ? kMainUnlockCheck : kNoCheck;
    const std::string code = ShowKeyPad(ctx_, kCodeKeys, kCodeKeysMax, UnlockHeading(Index),
                                        lblUnlock[Index]->text().toStdString(), check);
    lblUnlock[Index]->setText(QString::fromStdString(code));
    SaveCodes();
}

void Codes::cmnOK_Click() {
    // With no key picked (a stored negative number selects none) the stored
    // value stays: the model is only ever given a key the controller knows.
    ctx_.config.ForcedEntry = SelectedCode(*cmbForced, ctx_.config.ForcedEntry);
    ctx_.forms.unload(*this);
    ctx_.pacer.pump();
}

}  // namespace editors
