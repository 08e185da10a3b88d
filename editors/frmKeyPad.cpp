/*
 * Shows a modal keypad for short codes. ShowKeyPad fills ctx.keypad with the key set, maximum
 * length, heading, starting value and check inside showModal's setup. Form_Activate then reads it,
 * disarms the keys, and shows the letter, star and pound keys only for key sets with letters. It
 * also centres the pad and keeps the starting value in TempHold. Keys stay inert until Timer1 arms
 * them. OK accepts only an entry that CheckEntry passes. Cancel, Escape and a frame close restore
 * TempHold, so ShowKeyPad, which reads the display, hands back the starting value.
 */
#include "editors/frmKeyPad.h"

#include <QGridLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>
#include <cmath>

#include "context/AppContext.h"
#include "editors/EditorKit.h"
#include "editors/logic/KeyPadRules.h"
#include "platform/qt/WindowKit.h"

namespace editors {
namespace {

// The star key shows a five-pointed star rather than an asterisk.
QIcon starPicture() {
    // A transparent 16 by 16 canvas, centred on (8, 8).
    QPixmap picture(16, 16);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath star;
    // Ten points alternate between an outer radius of 7.5 and an inner one of 3.0, turning π/5
    // each step from straight up. Point 0 is (8, 0.5); point 1, inner at -54°, is about (9.76,
    // 5.57).
    for (int i = 0; i < 10; ++i) {
        const double radius = i % 2 == 0 ? 7.5 : 3.0;
        const double angle = -M_PI / 2 + i * M_PI / 5;
        const QPointF point(8 + radius * std::cos(angle), 8 + radius * std::sin(angle));
        if (i == 0)
            star.moveTo(point);
        else
            star.lineTo(point);
    }
    star.closeSubpath();
    painter.fillPath(star, Qt::black);
    return QIcon(picture);
}

QLabel* makeLine(QWidget* parent, const char* name, const QColor& background) {
    auto* label = platform::named(new QLabel(parent), name);
    showAsBox(*label, background);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

}  // namespace

frmKeyPad::frmKeyPad(context::AppContext& ctx)
    : Timer1(ctx.pacer, 500, [this] { Timer1_Timer(); }), ctx_(ctx) {
    buildControls();
    wire();
}

void frmKeyPad::buildControls() {
    platform::setUpDialog(*this, "frmKeyPad", "DAD-370");

    lblHeading = makeLine(this, "lblHeading", QColor(255, 255, 225));
    lblHeading->setWordWrap(true);
    lblDisplay = makeLine(this, "lblDisplay", Qt::white);
    QFont big = lblDisplay->font();
    big.setPointSize(big.pointSize() + 4);
    big.setBold(true);
    lblDisplay->setFont(big);

    auto key = [this](const char* name, const QString& caption) {
        auto* button = platform::named(new QPushButton(caption, this), name);
        // Every key is 40 by 32; the empty fourth column is given the same 40 of width below.
        button->setFixedSize(40, 32);
        // A hidden key keeps its place, so the pad keeps its shape.
        QSizePolicy policy = button->sizePolicy();
        policy.setRetainSizeWhenHidden(true);
        button->setSizePolicy(policy);
        return button;
    };
    cmdOne = key("cmdOne", "1");
    cmdTwo = key("cmdTwo", "2");
    cmdThree = key("cmdThree", "3");
    cmdA = key("cmdA", "A");
    cmdFour = key("cmdFour", "4");
    cmdFive = key("cmdFive", "5");
    cmdSix = key("cmdSix", "6");
    cmdB = key("cmdB", "B");
    cmdSeven = key("cmdSeven", "7");
    cmdEight = key("cmdEight", "8");
    cmdNine = key("cmdNine", "9");
    cmdC = key("cmdC", "C");
    cmdStar = key("cmdStar", QString());
    cmdStar->setIcon(starPicture());
    cmdStar->setToolTip("Star");
    cmdZero = key("cmdZero", "0");
    cmdPound = key("cmdPound", "#");
    cmdPound->setToolTip("Pound");

    auto side = [this](const char* name, const QString& caption) {
        auto* button = platform::named(new QPushButton(caption, this), name);
        button->setMinimumHeight(32);
        return button;
    };
    cmdOK = side("cmdOK", "OK");
    cmdCancel = side("cmdCancel", "Cancel");
    platform::escPresses(*this, *cmdCancel);
    cmdClear = side("cmdClear", "Clear");

    auto* keys = new QGridLayout;
    keys->setSpacing(4);
    QPushButton* const rows[4][4] = {{cmdOne, cmdTwo, cmdThree, cmdA},
                                     {cmdFour, cmdFive, cmdSix, cmdB},
                                     {cmdSeven, cmdEight, cmdNine, cmdC},
                                     {cmdStar, cmdZero, cmdPound, nullptr}};
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            if (rows[r][c])
                keys->addWidget(rows[r][c], r, c);
    // The fourth place of the last row stays empty: the pad has no D key.
    keys->setColumnMinimumWidth(3, 40);

    auto* buttons = new QVBoxLayout;
    buttons->addWidget(cmdOK);
    buttons->addWidget(cmdCancel);
    buttons->addStretch();
    buttons->addWidget(cmdClear);

    auto* middle = new QHBoxLayout;
    middle->addLayout(keys);
    middle->addSpacing(8);
    middle->addLayout(buttons);

    auto* top = new QVBoxLayout(this);
    top->addWidget(lblHeading);
    top->addLayout(middle);
    top->addWidget(lblDisplay);

    // Room for a two-line heading and a display of seven keys.
    lblHeading->setFixedHeight(2 * lblHeading->fontMetrics().lineSpacing() + 8);
    lblDisplay->setFixedHeight(lblDisplay->fontMetrics().lineSpacing() + 10);
    // At least 280 wide, whatever the layout asks.
    setFixedSize(sizeHint().expandedTo(QSize(280, 0)));
}

void frmKeyPad::wire() {
    // Maps each button to its handler, one connection per row.
    const std::pair<QPushButton*, void (frmKeyPad::*)()> handlers[] = {
        {cmdZero, &frmKeyPad::cmdZero_Click},     {cmdOne, &frmKeyPad::cmdOne_Click},
        {cmdTwo, &frmKeyPad::cmdTwo_Click},       {cmdThree, &frmKeyPad::cmdThree_Click},
        {cmdFour, &frmKeyPad::cmdFour_Click},     {cmdFive, &frmKeyPad::cmdFive_Click},
        {cmdSix, &frmKeyPad::cmdSix_Click},       {cmdSeven, &frmKeyPad::cmdSeven_Click},
        {cmdEight, &frmKeyPad::cmdEight_Click},   {cmdNine, &frmKeyPad::cmdNine_Click},
        {cmdA, &frmKeyPad::cmdA_Click},           {cmdB, &frmKeyPad::cmdB_Click},
        {cmdC, &frmKeyPad::cmdC_Click},           {cmdStar, &frmKeyPad::cmdStar_Click},
        {cmdPound, &frmKeyPad::cmdPound_Click},   {cmdClear, &frmKeyPad::cmdClear_Click},
        {cmdCancel, &frmKeyPad::cmdCancel_Click}, {cmdOK, &frmKeyPad::cmdOK_Click},
    };
    for (const auto& [button, handler] : handlers)
        connect(button, &QPushButton::clicked, this, handler);
}

void frmKeyPad::Form_Activate() {
    const context::KeyPadExchange& pad = ctx_.keypad;
    // Each activation starts disarmed, with FirstKey set, so clicks or presses that arrive before
    // Timer1 fires are ignored.
    KeysArmed = false;
    FirstKey = true;
    Timer1.setEnabled(true);

    const bool letters = KeySetHasLetters(pad.KeyPadKeySet);
    for (QPushButton* key : {cmdA, cmdB, cmdC, cmdStar, cmdPound})
        key->setVisible(letters);

    // Centres on the screen's full geometry. For example, a 280 by 300 pad on a 1920 by 1080
    // screen goes to (820, 390).
    if (const QScreen* shown = screen()) {
        const QRect area = shown->geometry();
        move(area.left() + (area.width() - width()) / 2,
             area.top() + (area.height() - height()) / 2);
    }

    lblHeading->setText(QString::fromStdString(pad.KeyPadHeading));
    lblDisplay->setText(QString::fromStdString(pad.KeyPadValue));
    // TempHold is the value restored on cancel.
    TempHold = pad.KeyPadValue;
    cmdOK->setFocus();
}

void frmKeyPad::Timer1_Timer() {
    KeysArmed = true;
}

void frmKeyPad::typeKey(char key) {
    if (!KeysArmed)
        return;
    // TypeKey works on a copy of the display. Only an outcome other than Refused is written back,
    // so a refused key leaves the display as it was and beeps.
    std::string display = lblDisplay->text().toStdString();
    if (TypeKey(display, FirstKey, ctx_.keypad.KeyPadMaxLength, key) == KeyOutcome::Refused)
        ctx_.ui.beep();
    else
        lblDisplay->setText(QString::fromStdString(display));
}

void frmKeyPad::cmdClear_Click() {
    if (KeysArmed)
        lblDisplay->clear();
}

void frmKeyPad::cmdCancel_Click() {
    if (KeysArmed)
        giveBack();
}

void frmKeyPad::cmdOK_Click() {
    if (!KeysArmed)
        return;
    // The check kind comes from the exchange; a failed entry shows its message and keeps the pad
    // open.
    const EntryVerdict verdict =
        CheckEntry(ctx_.keypad.KeyPadCheck, lblDisplay->text().toStdString());
    if (!verdict.accepted) {
        ctx_.ui.msgBox(verdict.message, platform::MsgButtons::OK, platform::MsgIcon::Exclamation,
                       verdict.title);
        return;
    }
    // The timer stops here and is enabled again at the next activation.
    Timer1.setEnabled(false);
    accept();
}

// Escape and a frame close restore the display even before the keys are armed, unlike a click on
// Cancel.
void frmKeyPad::reject() {
    giveBack();
}

void frmKeyPad::giveBack() {
    Timer1.setEnabled(false);
    // Restoring the display is what makes a cancelled pad return its starting value, since
    // ShowKeyPad reads the display.
    lblDisplay->setText(QString::fromStdString(TempHold));
    QDialog::reject();
}

std::string ShowKeyPad(context::AppContext& ctx, int KeySet, int MaxLength,
                       const std::string& Heading, const std::string& Value, int Check) {
    frmKeyPad& pad = ctx.forms.get<frmKeyPad>();
    // A pad that is open already keeps its own entry; this one ends as Cancel ends it.
    if (!ctx.ui.showModal(pad, [&] { ctx.keypad = {KeySet, MaxLength, Heading, Value, Check}; }))
        return Value;
    // After an accept this is the entry; after a cancel it is the restored starting value.
    return pad.lblDisplay->text().toStdString();
}

}  // namespace editors
