/*
 * Edits the identification message of the one user macro whose index is held in Tag. Form_Activate
 * loads that macro's stored message from ctx_.config.UserMacroIds into the line edit. Text1_Change
 * keeps a length readout current. OK writes the result back into the model before hiding. A Tag
 * that names no macro shows an empty text and stores nothing, and Cancel only hides.
 */
#include "editors/UMacMessage.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "context/AppContext.h"
#include "editors/EditorKit.h"
#include "editors/logic/MacroMessage.h"
#include "model/CodePage.h"
#include "model/Config.h"
#include "platform/qt/WindowKit.h"

namespace editors {

UMacMessage::UMacMessage(context::AppContext& ctx) : ctx_(ctx) {
    platform::setUpDialog(*this, "UMacMessage", QString());

    Image1 = makeNamePicture(this);
    Label1[0] = platform::named(
        new QLabel("Enter in the text box below a message that identifies your macro assignment.",
                   this),
        "Label1", 0);
    Label1[1] =
        platform::named(new QLabel("Maximum message length is 65 characters", this), "Label1", 1);
    Line1 = platform::named(new QFrame(this), "Line1");
    Line1->setFrameShape(QFrame::HLine);
    Line1->setFrameShadow(QFrame::Sunken);
    Text1 = platform::named(new QLineEdit(this), "Text1");
    // Typing is capped at kMaxMessageLength characters. QLineEdit also cuts any longer text given
    // to setText, which is why OK checks isModified before storing.
    Text1->setMaxLength(kMaxMessageLength);
    takeFileTextOnly(*Text1, ctx_.ui);
    // Wide enough to show kMaxMessageLength 'n' characters plus 16 pixels of margin, so a full
    // message fits without scrolling.
    Text1->setMinimumWidth(
        Text1->fontMetrics().horizontalAdvance(QString(kMaxMessageLength, QChar('n'))) + 16);
    lblLength = platform::named(new QLabel("Message length = ", this), "lblLength");
    cmdOK = platform::named(new QPushButton("OK", this), "cmdOK");
    cmdCancel = platform::named(new QPushButton("Cancel", this), "cmdCancel");
    for (QPushButton* button : {cmdOK, cmdCancel})
        button->setMinimumWidth(80);
    platform::escPresses(*this, *cmdCancel);

    auto* top = new QHBoxLayout;
    top->addWidget(Image1);
    top->addSpacing(12);
    auto* texts = new QVBoxLayout;
    texts->addWidget(Label1[0]);
    texts->addWidget(Label1[1]);
    top->addLayout(texts, 1);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(lblLength);
    bottom->addStretch();
    bottom->addWidget(cmdOK);
    bottom->addWidget(cmdCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(Line1);
    layout->addWidget(Text1);
    layout->addLayout(bottom);
    setFixedSize(sizeHint());
    wire();
}

void UMacMessage::wire() {
    connect(cmdOK, &QPushButton::clicked, this, &UMacMessage::cmdOK_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &UMacMessage::cmdCancel_Click);
    // textChanged also fires for the setText in Form_Activate, so the length readout is refreshed
    // each time a message is loaded, not only when the user types.
    connect(Text1, &QLineEdit::textChanged, this, &UMacMessage::Text1_Change);
}

int UMacMessage::macroIndex() const {
    bool ok = false;
    const int index = Tag.toInt(&ok);
    // A non-numeric Tag fails toInt, and "-1" or a number of at least kUserMacros falls outside
    // the range; all of these give -1.
    return ok && index >= 0 && index < model::kUserMacros ? index : -1;
}

void UMacMessage::cmdCancel_Click() {
    hide();
}

void UMacMessage::cmdOK_Click() {
    // With index -1 nothing is stored, but the dialog still hides.
    const int index = macroIndex();
    if (index >= 0) {
        std::string& stored = ctx_.config.UserMacroIds[index];
        // Unchanged text stands for the stored message whole, even one longer
        // than the box could show; it is only trimmed, as any text OK stores.
        if (!Text1->isModified())
            stored = model::TrimBlanks(stored);
        else if (auto message = MessageToStore(Text1->text().toStdString()))
            stored = *message;
    }
    hide();
}

void UMacMessage::Form_Activate() {
    const int index = macroIndex();
    // The caption uses Tag.toInt() unchecked, so it is built even when macroIndex rejects the Tag;
    // a failed toInt gives 0.
    setWindowTitle(QString::fromStdString(MessageCaption(Tag.toInt())));
    const std::string stored = index >= 0 ? ctx_.config.UserMacroIds[index] : std::string();
    // setText clears the modified flag, so the isModified test in OK sees only edits made after
    // this activation.
    Text1->setText(QString::fromStdString(MessageBoxText(stored)));
}

void UMacMessage::Text1_Change() {
    const auto length = model::Utf8Length(Text1->text().toStdString());
    lblLength->setText(QString::fromStdString(MessageLengthCaption(static_cast<int>(length))));
}

}  // namespace editors
