/*
 * Builds the timers dialog: two tabs of long timers, one of short timers, a help box and OK. Each
 * value is a ClickLabel. A click opens ShowKeyPad with the label's text, shows the returned
 * string, and SaveTimers copies every label into ctx_.config at once. Form_Activate shows the
 * config values, and OK only unloads and pumps because nothing waits to be saved.
 */
#include "editors/Timers.h"

#include <QGridLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <tuple>

#include "context/AppContext.h"
#include "context/HelpText.h"
#include "editors/EditorKit.h"
#include "editors/frmKeyPad.h"
#include "editors/logic/Captions.h"
#include "editors/logic/KeyPadRules.h"
#include "editors/logic/TimerRules.h"
#include "platform/qt/HelpBox.h"
#include "platform/qt/WindowKit.h"

namespace editors {
namespace {

// Long timer k goes to page k/6, grid row 1+k%6; k=8 lands on the second long page, row 3.
// longPages has two entries, so kLongTimers must not exceed 12.
constexpr int kTimersPerPage = 6;
// Digit limits handed to the keypad for each kind of timer.
constexpr int kLongTimerDigits = 4;
constexpr int kShortTimerDigits = 2;
// Short timer Index uses heading Index+20 from TimersHeading, so short timer 3 gets heading 23.
constexpr int kFirstShortHeading = 20;

// One page: its heading, then a title and a value per row.
QGridLayout* makePage(QTabWidget& tabs, const QString& tab, QLabel*& heading,
                      const QString& headingText, int headingIndex) {
    // The heading spans both columns of row 0 and values fill rows 1 to 6. Row 7 takes the stretch
    // so the rows stay at the top.
    auto* page = new QWidget;
    auto* grid = new QGridLayout(page);
    heading = platform::named(new QLabel(headingText, page), "Label3", headingIndex);
    QFont bold = heading->font();
    bold.setBold(true);
    heading->setFont(bold);
    grid->addWidget(heading, 0, 0, 1, 2);
    grid->setColumnMinimumWidth(1, 80);
    grid->setRowStretch(kTimersPerPage + 1, 1);
    tabs.addTab(page, tab);
    return grid;
}

}  // namespace

Timers::Timers(context::AppContext& ctx) : ctx_(ctx) {
    buildControls();
    wire();
}

void Timers::buildControls() {
    platform::setUpDialog(*this, "Timers", " DAD-370 Timers");

    SSActiveTabs1 = platform::named(new QTabWidget(this), "SSActiveTabs1");
    const QString longHeading = "Long Timers (60 - 1799 Seconds)";
    // Tabs are added in call order (long, long, short), but the headings go to Label3[0],
    // Label3[2] and Label3[1], so the short page's heading is Label3[1] on the third tab.
    QGridLayout* longPages[2] = {
        makePage(*SSActiveTabs1, " Long Timers ", Label3[0], longHeading, 0),
        makePage(*SSActiveTabs1, "Long Timers ", Label3[2], longHeading, 2),
    };
    QGridLayout* shortPage = makePage(*SSActiveTabs1, " Short Timers ", Label3[1],
                                      "Short Timers (0.1 - 9.9 Seconds)", 1);

    for (int k = 0; k < model::kLongTimers; ++k)
        std::tie(Label1[k], lblTimLong[k]) =
            addValueRow(*longPages[k / kTimersPerPage], 1 + k % kTimersPerPage, LongTimerCaption(k),
                        "Label1", "lblTimLong", k);
    for (int k = 0; k < model::kShortTimers; ++k)
        std::tie(Label2[k], lblTimShort[k]) =
            addValueRow(*shortPage, 1 + k, ShortTimerCaption(k), "Label2", "lblTimShort", k);

    Text1 = makeHelpBox(this, QString(), 240);
    SSCommand1 = makeOKButton(this, "SSCommand1");

    layOutEditor(*this, *SSActiveTabs1, *Text1, *SSCommand1);
}

void Timers::wire() {
    for (int k = 0; k < model::kLongTimers; ++k)
        connect(lblTimLong[k], &platform::ClickLabel::clicked, this,
                [this, k] { lblTimLong_Click(k); });
    for (int k = 0; k < model::kShortTimers; ++k)
        connect(lblTimShort[k], &platform::ClickLabel::clicked, this,
                [this, k] { lblTimShort_Click(k); });
    connect(SSCommand1, &QPushButton::clicked, this, &Timers::SSCommand1_Click);
}

void Timers::SaveTimers() {
    // Copies every label, not only the one just edited.
    for (int k = 0; k < model::kLongTimers; ++k)
        ctx_.config.LongTimers[k] = lblTimLong[k]->text().toStdString();
    for (int k = 0; k < model::kShortTimers; ++k)
        ctx_.config.ShortTimers[k] = lblTimShort[k]->text().toStdString();
}

void Timers::ShowTimers() {
    for (int k = 0; k < model::kLongTimers; ++k)
        lblTimLong[k]->setText(QString::fromStdString(ctx_.config.LongTimers[k]));
    for (int k = 0; k < model::kShortTimers; ++k)
        lblTimShort[k]->setText(QString::fromStdString(ctx_.config.ShortTimers[k]));
}

void Timers::Form_Activate() {
    ShowTimers();
    Text1->setPlainText(platform::HelpBoxText(context::GetHelpText(30)));
}

void Timers::lblTimLong_Click(int Index) {
    // The keypad starts from the shown text; whatever string it returns is shown and stored as is.
    const std::string seconds =
        ShowKeyPad(ctx_, kTimerKeys, kLongTimerDigits, TimersHeading(Index),
                   lblTimLong[Index]->text().toStdString(), kLongTimerCheck);
    lblTimLong[Index]->setText(QString::fromStdString(seconds));
    SaveTimers();
}

void Timers::lblTimShort_Click(int Index) {
    // The same flow as a long timer, with two digits and no value check.
    const std::string tenths =
        ShowKeyPad(ctx_, kTimerKeys, kShortTimerDigits, TimersHeading(Index + kFirstShortHeading),
                   lblTimShort[Index]->text().toStdString(), kNoCheck);
    lblTimShort[Index]->setText(QString::fromStdString(tenths));
    SaveTimers();
}

// Values are stored on each keypad close, so OK has nothing to write.
void Timers::SSCommand1_Click() {
    ctx_.forms.unload(*this);
    ctx_.pacer.pump();
}

}  // namespace editors
