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
        const int first = k * kMessagesPerPage + 1;
        optVocSelect[k] = platform::named(
            new QRadioButton(QString("Messages %1 - %2").arg(first).arg(first + kRows - 1), Frame1),
            "optVocSelect", k);
        pages->addWidget(optVocSelect[k]);
    }

    // A message of fifteen of the longest words takes three lines of its row.
    auto* rows = new QGridLayout;
    rows->setColumnStretch(1, 1);
    for (int i = 0; i < kRows; ++i) {
        Label1[i] = platform::named(new QLabel(this), "Label1", i);
        Label1[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        Label1[i]->setMinimumWidth(Label1[i]->fontMetrics().horizontalAdvance("20") + 4);
        lblMess[i] = platform::named(new platform::ClickLabel(this), "lblMess", i);
        lblMess[i]->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
        lblMess[i]->setAutoFillBackground(true);
        lblMess[i]->setBackgroundRole(QPalette::Base);
        lblMess[i]->setWordWrap(true);
        lblMess[i]->setMargin(3);
        lblMess[i]->setFixedSize(520, lblMess[i]->fontMetrics().lineSpacing() * 3 + 10);
        rows->addWidget(Label1[i], i, 0);
        rows->addWidget(lblMess[i], i, 1);
    }

    Text1 = platform::named(new QPlainTextEdit(this), "Text1");
    Text1->setReadOnly(true);
    Text1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Text1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Text1->setFixedWidth(280);
    cmdOK = platform::named(new QPushButton("OK", this), "cmdOK");

    auto* left = new QVBoxLayout;
    left->addWidget(Frame1);
    left->addLayout(rows);
    left->addStretch();
    auto* right = new QVBoxLayout;
    right->addWidget(Text1, 1);
    right->addWidget(cmdOK, 0, Qt::AlignRight);
    auto* top = new QHBoxLayout(this);
    top->addLayout(left);
    top->addLayout(right);
    setFixedSize(sizeHint());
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
    optVocSelect[0]->setChecked(true);
    optVocSelect_Click(0);
    MessageOffset = 0;
    LoadMessages();
}

void Voice::LoadMessages() {
    for (int i = 0; i < kRows; ++i) {
        Label1[i]->setText(QString::number(i + MessageOffset + 1));
        lblMess[i]->setText(QString::fromStdString(
            MessageText(ctx_.config.MessageLines[i + MessageOffset], ctx_.voiceWords)));
    }
}

int Voice::CountSpaces(const std::string& ST) {
    return editors::CountSpaces(ST);
}

int Voice::CountWords(const std::string& ST) {
    return editors::CountWords(ST);
}

void Voice::SaveVoice(int Index) {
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

void Voice::reject() {
    QDialog::reject();
    ctx_.forms.unload(*this);
}

void Voice::lblMess_Click(int Index) {
    auto& v = ctx_.voice;
    v.VoiceMaxWords = kMaxMessageWords;
    v.VoiceMessageNumber = MessageOffset + Index + 1;
    v.VoiceOriginalText = model::TrimBlanks(lblMess[Index]->text().toStdString());
    ctx_.ui.showModal(ctx_.forms.get<frmVoice>());
    lblMess[Index]->setText(QString::fromStdString(v.VoiceResultText));
    if (v.VoiceResultText != v.VoiceOriginalText)
        SaveVoice(Index);
}

void Voice::optVocSelect_Click(int /*Index*/) {
    // The set button decides, as the buttons are tested in order.
    for (int k = 0; k < kPages; ++k) {
        if (optVocSelect[k]->isChecked()) {
            MessageOffset = k * kMessagesPerPage;
            LoadMessages();
            return;
        }
    }
}

}  // namespace editors
