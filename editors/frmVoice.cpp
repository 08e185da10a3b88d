/*
 * Runs the word-construction dialog: build lays out the widgets, wire connects their signals to
 * the handlers, and Form_Load sets the starting state once. Each activation loads
 * ctx.voice.VoiceOriginalText into Text1, resets the word count and starts Timer1, whose tick sets
 * InputReady so that BackSpace, Clear, OK and Cancel begin to respond. Picking an entry in
 * whichever of the three stacked lists is visible appends it to Text1 and counts it against
 * VoiceMaxWords. OK writes Text1 to VoiceResultText; Cancel or a frame close writes the original
 * text there instead.
 */
#include "editors/frmVoice.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QVBoxLayout>

#include "context/AppContext.h"
#include "editors/EditorKit.h"
#include "editors/logic/VoiceMessages.h"
#include "platform/qt/WindowKit.h"

namespace editors {

// Timer1 runs on the shared pacer with kArmingMs (500 ms) and calls Timer1_Timer; build must come
// before wire and Form_Load because both use the widgets it creates.
frmVoice::frmVoice(context::AppContext& ctx)
    : Timer1(ctx.pacer, kArmingMs, [this] { Timer1_Timer(); }), ctx_(ctx) {
    build();
    wire();
    Form_Load();
}

void frmVoice::build() {
    platform::setUpDialog(*this, "frmVoice", " Voice Synthesizer Editor Dialog Box");

    Label1[0] = platform::named(new QLabel(this), "Label1", 0);
    // Only the font is set here; Form_Activate fills in the heading text with the message number
    // each time.
    QFont heading = Label1[0]->font();
    heading.setBold(true);
    Label1[0]->setFont(heading);
    Label1[1] = platform::named(new QLabel("Voice Word Table", this), "Label1", 1);

    Text1 = platform::named(new QPlainTextEdit(this), "Text1");
    Text1->setReadOnly(true);
    Text1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Four text lines plus 12 pixels of frame; with the horizontal scroll bar off, long text wraps
    // instead.
    Text1->setFixedHeight(Text1->fontMetrics().lineSpacing() * 4 + 12);

    Frame1 = platform::named(new QGroupBox("Voice Word Table Select", this), "Frame1");
    optAll = platform::named(new QRadioButton("All Words", Frame1), "optAll");
    optCall = platform::named(new QRadioButton("Call Letters", Frame1), "optCall");
    optSpecial = platform::named(new QRadioButton("Special", Frame1), "optSpecial");
    auto* options = new QVBoxLayout(Frame1);
    for (QRadioButton* option : {optAll, optCall, optSpecial})
        options->addWidget(option, 0, Qt::AlignLeft);

    // The three lists already exist from the header's member initializers, so here they only get
    // their names.
    platform::named(cboVoice, "cboVoice");
    platform::named(cbocall, "cbocall");
    platform::named(cboSpecial, "cboSpecial");

    cmdBackSpace = platform::named(new QPushButton("BackSpace", this), "cmdBackSpace");
    cmdClear = platform::named(new QPushButton("Clear", this), "cmdClear");
    cmdExit = makeOKButton(this, "cmdExit");
    cmdCancel = platform::named(new QPushButton("Cancel", this), "cmdCancel");
    platform::escPresses(*this, *cmdCancel);

    // Left: the list choice and the buttons; right: the list shown, the three
    // lists in one place.
    auto* buttons = new QGridLayout;
    buttons->addWidget(cmdBackSpace, 0, 0);
    buttons->addWidget(cmdClear, 0, 1);
    buttons->addWidget(cmdExit, 1, 0);
    buttons->addWidget(cmdCancel, 1, 1);
    auto* left = new QVBoxLayout;
    left->addWidget(Frame1);
    left->addStretch();
    left->addLayout(buttons);

    auto* lists = new QGridLayout;
    // All three lists go into the same grid cell and showList keeps one visible; the fixed size
    // keeps the layout still when the visible list changes.
    for (SimpleCombo* list : {cboVoice, cbocall, cboSpecial}) {
        list->setFixedSize(180, 220);
        lists->addWidget(list, 0, 0);
    }
    auto* right = new QVBoxLayout;
    right->addWidget(Label1[1]);
    right->addLayout(lists);

    auto* row = new QHBoxLayout;
    row->addLayout(left);
    row->addSpacing(12);
    row->addLayout(right);

    auto* top = new QVBoxLayout(this);
    top->addWidget(Label1[0]);
    top->addWidget(Text1);
    top->addLayout(row);
    // At least 440 pixels wide, as tall as the layout asks, and not resizable.
    setFixedSize(sizeHint().expandedTo({440, 0}));
}

void frmVoice::wire() {
    connect(optAll, &QRadioButton::clicked, this, &frmVoice::optAll_Click);
    connect(optCall, &QRadioButton::clicked, this, &frmVoice::optCall_Click);
    connect(optSpecial, &QRadioButton::clicked, this, &frmVoice::optSpecial_Click);
    connect(cboVoice, &SimpleCombo::picked, this, &frmVoice::cboVoice_Click);
    connect(cbocall, &SimpleCombo::picked, this, &frmVoice::cbocall_Click);
    connect(cboSpecial, &SimpleCombo::picked, this, &frmVoice::cboSpecial_Click);
    connect(cmdBackSpace, &QPushButton::clicked, this, &frmVoice::cmdBackSpace_Click);
    connect(cmdClear, &QPushButton::clicked, this, &frmVoice::cmdClear_Click);
    connect(cmdExit, &QPushButton::clicked, this, &frmVoice::cmdExit_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmVoice::cmdCancel_Click);
}

void frmVoice::Form_Load() {
    // Centres the dialog on its screen once; skipped when the window has no screen yet.
    if (const QScreen* screen = this->screen())
        move(screen->geometry().center() - rect().center());
    ctx_.voice.VoiceWordCount = 0;
    optAll->setChecked(true);
    showList(cboVoice);
    // The lists stay disabled until Form_Activate decides through setBuilding whether words may be
    // added.
    for (SimpleCombo* list : {cboVoice, cbocall, cboSpecial})
        list->setEnabled(false);
}

void frmVoice::Form_Activate() {
    // Each activation drops InputReady and restarts Timer1, so the four buttons ignore clicks
    // until the timer fires.
    InputReady = false;
    Timer1.setEnabled(true);
    ctx_.pacer.pump();
    Text1->setPlainText(QString::fromStdString(ctx_.voice.VoiceOriginalText));
    Label1[0]->setText(
        QString("Word Construction For Message %1").arg(ctx_.voice.VoiceMessageNumber));
    // A message that has words must be cleared before new ones are picked.
    setBuilding(Text1->toPlainText().isEmpty());
    // The count restarts at zero even when the message already has words; since new picks are
    // blocked until Clear, which also zeroes the count, the count only covers words added after a
    // clear.
    ctx_.voice.VoiceWordCount = 0;
    cmdExit->setFocus();
}

void frmVoice::Timer1_Timer() {
    InputReady = true;
    // Disabling the timer makes it fire once per activation; the next Form_Activate starts it
    // again.
    Timer1.setEnabled(false);
    ctx_.pacer.pump();
}

// Switches whether words can be added or removed: the three lists and BackSpace; Clear, OK and
// Cancel stay enabled either way.
void frmVoice::setBuilding(bool on) {
    for (SimpleCombo* list : {cboVoice, cbocall, cboSpecial})
        list->setEnabled(on);
    cmdBackSpace->setEnabled(on);
}

// Makes exactly one of the three lists visible and hides the other two; each radio button passes
// its own list.
void frmVoice::showList(SimpleCombo* shown) {
    for (SimpleCombo* list : {cboVoice, cbocall, cboSpecial})
        list->setVisible(list == shown);
}

void frmVoice::optAll_Click() {
    showList(cboVoice);
}

void frmVoice::optCall_Click() {
    showList(cbocall);
}

void frmVoice::optSpecial_Click() {
    showList(cboSpecial);
}

void frmVoice::pickWord(const SimpleCombo& list) {
    auto& v = ctx_.voice;
    // At VoiceMaxWords words the pick is refused with a beep and a message box, and both text and
    // count stay unchanged.
    if (v.VoiceWordCount >= v.VoiceMaxWords) {
        ctx_.ui.beep();
        ctx_.ui.msgBox("Error, Max entry is 15 words/characters", platform::MsgButtons::OK,
                       platform::MsgIcon::None, "Entry Error");
        return;
    }
    // AppendWord builds the new text from the current text and the picked entry's text; the count
    // then rises by one per word added.
    Text1->setPlainText(QString::fromStdString(
        AppendWord(Text1->toPlainText().toStdString(), list.currentText().toStdString())));
    ++v.VoiceWordCount;
}

void frmVoice::cboVoice_Click() {
    pickWord(*cboVoice);
}

void frmVoice::cbocall_Click() {
    pickWord(*cbocall);
}

void frmVoice::cboSpecial_Click() {
    pickWord(*cboSpecial);
}

void frmVoice::cmdBackSpace_Click() {
    if (!InputReady)
        return;
    const std::string text = Text1->toPlainText().toStdString();
    if (text.empty()) {
        ctx_.ui.beep();
        return;
    }
    // When WithoutLastWord gives no result, text and count stay as they are, so the count only
    // drops when a word was actually removed.
    if (const auto shorter = WithoutLastWord(text)) {
        Text1->setPlainText(QString::fromStdString(*shorter));
        --ctx_.voice.VoiceWordCount;
    }
}

void frmVoice::cmdClear_Click() {
    if (!InputReady)
        return;
    Text1->clear();
    ctx_.voice.VoiceWordCount = 0;
    // Clearing re-enables the lists and BackSpace, which Form_Activate disables for a message that
    // already had words.
    setBuilding(true);
}

void frmVoice::cmdExit_Click() {
    if (!InputReady)
        return;
    // The opener reads the answer from VoiceResultText once the dialog has closed.
    ctx_.voice.VoiceResultText = Text1->toPlainText().toStdString();
    accept();
}

void frmVoice::cmdCancel_Click() {
    if (!InputReady)
        return;
    // Goes through the reject override below, so Cancel and a frame close leave the same result.
    reject();
}

void frmVoice::reject() {
    // The original text is written before the dialog closes, so the opener finds it in place
    // whichever way the dialog was dismissed.
    ctx_.voice.VoiceResultText = ctx_.voice.VoiceOriginalText;
    QDialog::reject();
}

}  // namespace editors
