/*
 * Start-up tip dialog: the constructor lays out a bold heading, a read-only text box, a check box
 * and an OK button. Form_Activate fills the text from help entry 0 and sets the check box from the
 * settings, and cmdOK_Click writes the check box back and unloads the dialog.
 */
#include "shell/frmTip.h"

#include <QCheckBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "context/AppContext.h"
#include "context/HelpText.h"
#include "platform/qt/HelpBox.h"
#include "platform/qt/WindowKit.h"

namespace shell {

frmTip::frmTip(context::AppContext& ctx) : ctx_(ctx) {
    setObjectName("frmTip");
    setWindowTitle(" DAD-370 Startup Tip");
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    lblHeading = new QLabel("DAD-370 Editor Getting Started...", this);
    QFont bold = lblHeading->font();
    bold.setBold(true);
    // The heading is 1.2 times the default size; a 9-point font becomes 10.8 points.
    bold.setPointSizeF(bold.pointSizeF() * 1.2);
    lblHeading->setFont(bold);
    Text1 = new QPlainTextEdit(this);
    Text1->setObjectName("Text1");
    Text1->setReadOnly(true);
    Text1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    chkTip = new QCheckBox("Don't show this dialog again.", this);
    chkTip->setObjectName("chkTip");
    cmdOK = new QPushButton("OK", this);
    cmdOK->setObjectName("cmdOK");
    platform::guardKeys(*this);

    auto* bottom = new QHBoxLayout;
    bottom->addWidget(chkTip);
    bottom->addStretch();
    bottom->addWidget(cmdOK);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lblHeading);
    layout->addWidget(Text1);
    layout->addLayout(bottom);
    setFixedSize(480, 360);

    connect(cmdOK, &QPushButton::clicked, this, &frmTip::cmdOK_Click);
}

void frmTip::Form_Activate() {
    Text1->setPlainText(platform::HelpBoxText(context::GetHelpText(0)));
    // The check box is the inverse of ShowTipsAtStartup, so checked means tips are off.
    chkTip->setChecked(!ctx_.settings.ShowTipsAtStartup);
}

void frmTip::cmdOK_Click() {
    ctx_.settings.ShowTipsAtStartup = !chkTip->isChecked();
    ctx_.pacer.pump();
    // The pacer is pumped both before and after the unload.
    ctx_.forms.unload<frmTip>();
    ctx_.pacer.pump();
}

}  // namespace shell
