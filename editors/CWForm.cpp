/*
 * Builds the CW identification dialog and moves its values between the widgets and ctx_.config.
 * Construction lays out the widgets, connects the clicks and blanks the message. Form_Activate
 * refills the character list and the three combos through their ItemList wrappers, disables the
 * list and calls LoadCW. The message is built in lblCW: Clear empties it and enables the list, and
 * each list click appends one character, up to fifteen. OK copies lblCW and the selected combo
 * data into the config through SaveCW and then unloads.
 */
#include "editors/CWForm.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <algorithm>

#include "context/AppContext.h"
#include "context/HelpText.h"
#include "editors/EditorKit.h"
#include "editors/logic/CwOptions.h"
#include "platform/qt/HelpBox.h"
#include "platform/qt/WindowKit.h"
#include "vocabulary/OptionLists.h"

namespace editors {

namespace {

// The CW topic of GetHelpText.
constexpr int kHelpTopic = 40;
// Caps the characters List1_Click appends, and sizes lblCW to fit fifteen 'W's.
constexpr int kMaxCWChars = 15;

}  // namespace

CWForm::CWForm(context::AppContext& ctx) : ctx_(ctx) {
    buildControls();
    wire();
    Form_Load();
}

void CWForm::buildControls() {
    platform::setUpDialog(*this, "CWForm", " DAD-370 CW Identification");

    lblMessage = new QLabel("CW Message (Max 15 )", this);
    lblCW = platform::named(new QLabel(this), "lblCW");
    lblCW->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    lblCW->setTextFormat(Qt::PlainText);
    QFont big = lblCW->font();
    big.setPointSizeF(big.pointSizeF() * 1.5);
    big.setBold(true);
    lblCW->setFont(big);
    lblCW->setMinimumHeight(lblCW->fontMetrics().height() + 10);
    // Fifteen of the widest common letter plus 12 pixels for the sunken frame, so a full message
    // never clips.
    lblCW->setMinimumWidth(lblCW->fontMetrics().horizontalAdvance(QString(kMaxCWChars, 'W')) + 12);
    lblSize = new QLabel("CW Buffer Size = ", this);
    lblCount = platform::named(new QLabel(this), "lblCount");
    lblCount->setMinimumWidth(lblCount->fontMetrics().horizontalAdvance("8888"));

    List1 = platform::named(new QListWidget(this), "List1");
    List1->setFixedWidth(List1->fontMetrics().horizontalAdvance("WW") + 40);

    frameCW = new QGroupBox(" CW Identification ", this);
    cmdClear = platform::named(new QPushButton("Clear", frameCW), "cmdClear");
    lblSpeed = new QLabel("CW Speed ", frameCW);
    cmbCWSpeed = platform::named(new QComboBox(frameCW), "cmbCWSpeed");
    cmbCWSpeed->setToolTip("CW Speed");
    lblFreq = new QLabel("CWTone Frequency (Hertz)", frameCW);
    cmbCWFreq = platform::named(new QComboBox(frameCW), "cmbCWFreq");
    cmbCWFreq->setToolTip("CW Tone Frequency");

    frameMute = new QGroupBox(" Muting Beeps ", this);
    lblMuteFreq = new QLabel("Muting Tone Frequency (Hertz)", frameMute);
    cmbMuteFreq = platform::named(new QComboBox(frameMute), "cmbMuteFreq");
    cmbMuteFreq->setToolTip("Muting Beep Frequency");

    // The wrappers keep references to widgets created just above, so they must be made after them.
    List1Items_ = std::make_unique<context::ListWidgetItemList>(*List1);
    cmbCWSpeedItems_ = std::make_unique<context::ComboItemList>(*cmbCWSpeed);
    cmbCWFreqItems_ = std::make_unique<context::ComboItemList>(*cmbCWFreq);
    cmbMuteFreqItems_ = std::make_unique<context::ComboItemList>(*cmbMuteFreq);
    // The lists are filled at each activation, after the window has its size.
    for (QComboBox* box : {cmbCWSpeed, cmbCWFreq, cmbMuteFreq})
        box->setMinimumContentsLength(7);

    auto* cw = new QGridLayout(frameCW);
    cw->addWidget(lblSpeed, 0, 0);
    cw->addWidget(cmbCWSpeed, 0, 1);
    cw->addWidget(lblFreq, 1, 0);
    cw->addWidget(cmbCWFreq, 1, 1);
    cw->addWidget(cmdClear, 2, 0, 1, 2, Qt::AlignLeft);
    auto* mute = new QGridLayout(frameMute);
    mute->addWidget(lblMuteFreq, 0, 0);
    mute->addWidget(cmbMuteFreq, 0, 1);
    // The two frames' combos line up.
    const int labelWidth = std::max(lblFreq->sizeHint().width(), lblMuteFreq->sizeHint().width());
    cw->setColumnMinimumWidth(0, labelWidth);
    mute->setColumnMinimumWidth(0, labelWidth);

    auto* count = new QHBoxLayout;
    count->addWidget(lblSize);
    count->addWidget(lblCount);
    count->addStretch();

    auto* controls = new QWidget(this);
    auto* left = new QVBoxLayout;
    left->addWidget(lblMessage);
    left->addWidget(lblCW);
    left->addLayout(count);
    left->addWidget(frameCW);
    left->addWidget(frameMute);
    left->addStretch();
    auto* top = new QHBoxLayout(controls);
    top->setContentsMargins(0, 0, 0, 0);
    top->addLayout(left, 1);
    top->addWidget(List1);

    Text1 = makeHelpBox(this, QString(), 240);
    Text1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    cmdOK = makeOKButton(this, "cmdOK");
    layOutEditor(*this, *controls, *Text1, *cmdOK);
}

void CWForm::wire() {
    connect(cmdClear, &QPushButton::clicked, this, &CWForm::cmdClear_Click);
    connect(cmdOK, &QPushButton::clicked, this, &CWForm::cmdOK_Click);
    connect(List1, &QListWidget::itemClicked, this, &CWForm::List1_Click);
}

void CWForm::Form_Load() {
    lblCW->setText("");
}

void CWForm::Form_Activate() {
    vocabulary::FillCWCharacters(*List1Items_);
    vocabulary::FillCWSpeeds(*cmbCWSpeedItems_);
    vocabulary::FillCWFrequencies(*cmbCWFreqItems_, *cmbMuteFreqItems_);
    // The list stays off until Clear, so a loaded message cannot be extended. Row 0 is selected
    // with the list's signals blocked, so nothing reacts to it.
    List1->setEnabled(false);
    {
        const QSignalBlocker quiet(List1);
        List1->setCurrentRow(0);
    }
    // Runs after the fills, because it selects rows in the freshly filled combos.
    LoadCW();
    Text1->setPlainText(platform::HelpBoxText(context::GetHelpText(kHelpTopic)));
    cmdOK->setFocus();
    ctx_.pacer.pump();
}

void CWForm::LoadCW() {
    const auto& c = ctx_.config;
    // CWCharCount is left as it is here; appending waits for Clear, which zeroes it.
    lblCW->setText(QString::fromStdString(c.CWId));
    showCount();
    cmbCWFreq->setCurrentIndex(CWFreqIndex(c.CWFreq));
    cmbCWSpeed->setCurrentIndex(CWSpeedIndex(c.CWSpeed));
    cmbMuteFreq->setCurrentIndex(MuteFreqIndex(c.MuteFreq));
}

void CWForm::SaveCW() {
    auto& c = ctx_.config;
    // The message is stored exactly as shown. A combo with no row selected keeps the stored value
    // (SelectedCode returns it for index -1); otherwise the row's item data is stored as decimal
    // text.
    c.CWId = lblCW->text().toStdString();
    c.CWFreq = SelectedCode(*cmbCWFreq, c.CWFreq);
    c.CWSpeed = SelectedCode(*cmbCWSpeed, c.CWSpeed);
    c.MuteFreq = SelectedCode(*cmbMuteFreq, c.MuteFreq);
}

void CWForm::showCount() {
    // Counts lblCW's text, not CWCharCount, so a loaded six-character message shows 6 while
    // CWCharCount is still 0.
    lblCount->setText(QString::number(lblCW->text().length()));
}

void CWForm::cmdClear_Click() {
    lblCW->setText("");
    CWCharCount = 0;
    List1->setEnabled(true);
    showCount();
}

void CWForm::List1_Click(QListWidgetItem* item) {
    // After fifteen appends CWCharCount is 15 and further clicks are ignored until Clear; a null
    // item is ignored too.
    if (CWCharCount >= kMaxCWChars || !item)
        return;
    lblCW->setText(lblCW->text() + item->text());
    ++CWCharCount;
    showCount();
}

void CWForm::cmdOK_Click() {
    // Saves before unloading, while the widgets still hold the user's values.
    SaveCW();
    ctx_.forms.unload(*this);
    ctx_.pacer.pump();
}

void CWForm::reject() {
    // Closes through the base class and unloads without calling SaveCW, so the config is left
    // unchanged.
    QDialog::reject();
    ctx_.forms.unload(*this);
}

}  // namespace editors
