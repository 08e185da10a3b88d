/*
 * Shows the voice messages a page at a time, kRows to a page, picked with kPages radio buttons.
 * The checked button sets MessageOffset. LoadMessages renders ctx_.config.MessageLines through
 * MessageText, using ctx_.voiceWords. A click on a message fills the ctx_.voice exchange and opens
 * frmVoice. A changed result is turned back into a stored line with MessageLine and written to the
 * model at once.
 */
#include "editors/Voice.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "context/AppContext.h"
#include "context/HelpText.h"
#include "editors/EditorKit.h"
#include "editors/frmVoice.h"
#include "editors/logic/VoiceMessages.h"
#include "model/Config.h"
#include "platform/qt/HelpBox.h"

namespace editors {

Voice::Voice(context::AppContext& ctx) : ctx_(ctx) {
    build();
    wire();
    Form_Load();
}

void Voice::build() {
    platform::setUpDialog(*this, "Voice", " DAD-370 Voice Messages");

    Frame1 = platform::named(new QGroupBox("Message Group Select", this), "Frame1");
    auto* pages = new QHBoxLayout(Frame1);
    for (int k = 0; k < kPages; ++k) {
        // The 1-based number of the page's first message. When kMessagesPerPage equals kRows (5),
        // page 2 reads "Messages 11 - 15".
        const int first = k * kMessagesPerPage + 1;
        optVocSelect[k] = platform::named(
            new QRadioButton(QString("Messages %1 - %2").arg(first).arg(first + kRows - 1), Frame1),
            "optVocSelect", k);
        pages->addWidget(optVocSelect[k]);
    }

    // A message of fifteen of the longest words takes three lines of its row.
    auto* controls = new QWidget(this);
    auto* rows = new QGridLayout;
    rows->setColumnStretch(1, 1);
    for (int i = 0; i < kRows; ++i) {
        Label1[i] = platform::named(new QLabel(controls), "Label1", i);
        Label1[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // Room for a two-digit row number plus 4 pixels.
        Label1[i]->setMinimumWidth(Label1[i]->fontMetrics().horizontalAdvance("20") + 4);
        lblMess[i] = makeValueLabel(controls, "lblMess", i);
        lblMess[i]->setWordWrap(true);
        lblMess[i]->setFixedSize(520, lblMess[i]->fontMetrics().lineSpacing() * 3 + 10);
        rows->addWidget(Label1[i], i, 0);
        rows->addWidget(lblMess[i], i, 1);
    }
    auto* left = new QVBoxLayout(controls);
    left->setContentsMargins(0, 0, 0, 0);
    left->addWidget(Frame1);
    left->addLayout(rows);
    left->addStretch();

    Text1 = makeHelpBox(this, QString(), 280);
    // The scroll bar is always shown, so the layout does not shift when the help text changes
    // length.
    Text1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    cmdOK = makeOKButton(this, "cmdOK");
    layOutEditor(*this, *controls, *Text1, *cmdOK);
}

void Voice::wire() {
    for (int k = 0; k < kPages; ++k)
        connect(optVocSelect[k], &QRadioButton::clicked, this,
                [this, k] { optVocSelect_Click(k); });
    for (int i = 0; i < kRows; ++i)
        connect(lblMess[i], &platform::ClickLabel::clicked, this, [this, i] { lblMess_Click(i); });
    connect(cmdOK, &QPushButton::clicked, this, &Voice::cmdOK_Click);
}

void Voice::Form_Load() {
    // setChecked does not emit clicked, so the page handler is called directly.
    optVocSelect[0]->setChecked(true);
    optVocSelect_Click(0);
    MessageOffset = 0;
    LoadMessages();
}

void Voice::LoadMessages() {
    for (int i = 0; i < kRows; ++i) {
        // Row numbers are 1-based: row i on the page at offset 5 shows i + 6.
        Label1[i]->setText(QString::number(i + MessageOffset + 1));
        lblMess[i]->setText(QString::fromStdString(
            MessageText(ctx_.config.MessageLines[i + MessageOffset], ctx_.voiceWords)));
    }
}

// The editors:: qualifier is needed. Unqualified, lookup inside the class finds this static
// member, and the call would recurse.
int Voice::CountSpaces(const std::string& ST) {
    return editors::CountSpaces(ST);
}

int Voice::CountWords(const std::string& ST) {
    return editors::CountWords(ST);
}

void Voice::SaveVoice(int Index) {
    // Stops at the first checked button. When none of the earlier buttons is checked, the loop
    // ends on the last page.
    int page = 0;
    while (page < kPages - 1 && !optVocSelect[page]->isChecked())
        ++page;
    ctx_.config.MessageLines[MessageIndex(page, Index)] =
        MessageLine(lblMess[Index]->text().toStdString(), ctx_.voiceWords);
}

void Voice::Form_Activate() {
    LoadMessages();
    Text1->setPlainText(platform::HelpBoxText(context::GetHelpText(kHelpTopic)));
}

void Voice::cmdOK_Click() {
    ctx_.forms.unload(*this);
    ctx_.pacer.pump();
}

void Voice::lblMess_Click(int Index) {
    auto& v = ctx_.voice;
    // The setup lambda fills the exchange before the dialog shows. showModal returns false when
    // the dialog is already open.
    const bool shown = ctx_.ui.showModal(ctx_.forms.get<frmVoice>(), [&] {
        v.VoiceMaxWords = kMaxMessageWords;
        v.VoiceMessageNumber = MessageOffset + Index + 1;
        v.VoiceOriginalText = model::TrimBlanks(lblMess[Index]->text().toStdString());
    });
    // The dialog that is open already answers its own row, not this one.
    if (!shown)
        return;
    lblMess[Index]->setText(QString::fromStdString(v.VoiceResultText));
    // The result is compared with the trimmed original, so a result differing only in blanks at
    // its ends updates the label without storing anything.
    if (v.VoiceResultText != v.VoiceOriginalText)
        SaveVoice(Index);
}

void Voice::optVocSelect_Click(int /*Index*/) {
    // The set button decides, as the buttons are tested in order.
    for (int k = 0; k < kPages; ++k) {
        if (optVocSelect[k]->isChecked()) {
            // For example, button 3 with kMessagesPerPage 5 gives offset 15.
            MessageOffset = k * kMessagesPerPage;
            LoadMessages();
            return;
        }
    }
}

}  // namespace editors
