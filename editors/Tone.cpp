/*
 * Builds the courtesy-tone editor: one tab per tone, each a row of five fixed-width cells under
 * shared captions. The cells are tone 1 with its length, gap, tone 2 with its length, gap, then
 * tone 3 with its length. A click on a tone or gap opens the shared ToneSet picker, preset from
 * the shown text. When showModal reports it shown, the choice is converted back and written
 * straight into ctx_.config.CourtesyTones, and LoadTones redraws every page from there. OK, and
 * closing through reject, join each record's eight fields into CourtesyToneLines before unloading.
 * Form_Load fills the picker's item lists.
 */
#include "editors/Tone.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "context/AppContext.h"
#include "context/HelpText.h"
#include "editors/EditorKit.h"
#include "editors/ToneSet.h"
#include "editors/logic/ToneText.h"
#include "platform/qt/HelpBox.h"
#include "platform/qt/WindowKit.h"
#include "vocabulary/OptionLists.h"

namespace editors {

namespace {

constexpr int kHelpTopic = 60;
// Shared by captions and cells so each cell stands under its caption.
constexpr int kColumnWidth = 132;  // each of the five columns, captions and values alike

// A value box of a page, wide enough for any frequency or time.
template <class L>
L* sized(L* label) {
    label->setAlignment(Qt::AlignCenter);
    label->setFixedSize(label->fontMetrics().horizontalAdvance("88888") + 14,
                        label->fontMetrics().height() + 10);
    return label;
}

// The places that open the picker are value boxes; a tone's length, which goes
// with its tone, is a box in the window's colour.
platform::ClickLabel* pickPlace(QWidget* page, const char* name, int index) {
    return sized(makeValueLabel(page, name, index));
}
// A plain, unclickable label; its value is set with its tone in pickTone.
QLabel* lengthBox(QWidget* page, const char* name, int index) {
    auto* label = platform::named(new QLabel(page), name, index);
    showAsBox(*label, label->palette().color(QPalette::Window));
    return sized(label);
}

// One column cell of a page: the labels side by side, centred in the column.
QWidget* column(QWidget* page, std::initializer_list<QLabel*> labels) {
    // Stretches on both sides centre the labels; the fixed width equals a caption's width.
    auto* cell = new QWidget(page);
    cell->setFixedWidth(kColumnWidth);
    auto* row = new QHBoxLayout(cell);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(2);
    row->addStretch();
    for (QLabel* label : labels)
        row->addWidget(label);
    row->addStretch();
    return cell;
}

// An empty field is saved as "00". The static gives the returned reference a lifetime past the
// call.
const std::string& orZeros(const std::string& field) {
    static const std::string zeros = "00";
    return field.empty() ? zeros : field;
}

}  // namespace

Tone::Tone(context::AppContext& ctx) : ctx_(ctx) {
    buildControls();
    wire();
    Form_Load();
}

void Tone::buildControls() {
    platform::setUpDialog(*this, "Tone", " DAD-370 Courtesy Tones");

    lblHeading = new QLabel("Tone Frequency in Hertz,  Delay Time in Milliseconds.", this);
    QFont bold = lblHeading->font();
    bold.setBold(true);
    lblHeading->setFont(bold);
    const char* columns[5] = {
        "First Tone and the Length of Tone",  "Delay Between First and Second Tone",
        "Second Tone and the Length of Tone", "Delay Between Second and Third Tone",
        "Third Tone and the Length of Tone",
    };
    auto* captions = new QHBoxLayout;
    captions->setSpacing(0);
    for (int c = 0; c < 5; ++c) {
        lblColumn[c] = new QLabel(columns[c], this);
        lblColumn[c]->setWordWrap(true);
        lblColumn[c]->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
        lblColumn[c]->setFixedWidth(kColumnWidth);
        captions->addWidget(lblColumn[c]);
    }

    // The tabs sit below their pages, so the captions stand right above the values.
    SSActiveTabs1 = platform::named(new QTabWidget(this), "SSActiveTabs1");
    SSActiveTabs1->setTabPosition(QTabWidget::South);
    for (int i = 0; i < model::kCourtesyTones; ++i) {
        auto* page = new QWidget;
        // On the window's colour, so the white places to click stand out.
        page->setAutoFillBackground(true);
        page->setBackgroundRole(QPalette::Window);
        lblTone1[i] = pickPlace(page, "lblTone1", i);
        lblT1Dly[i] = lengthBox(page, "lblT1Dly", i);
        lblDly1[i] = pickPlace(page, "lblDly1", i);
        lblTone2[i] = pickPlace(page, "lblTone2", i);
        lblT2Dly[i] = lengthBox(page, "lblT2Dly", i);
        lblDly2[i] = pickPlace(page, "lblDly2", i);
        lblTone3[i] = pickPlace(page, "lblTone3", i);
        lblT3Dly[i] = lengthBox(page, "lblT3Dly", i);
        auto* row = new QHBoxLayout(page);
        // No side margins, so the five cells line up with the caption row, which also has no
        // spacing.
        row->setContentsMargins(0, 12, 0, 12);
        row->setSpacing(0);
        row->addWidget(column(page, {lblTone1[i], lblT1Dly[i]}));
        row->addWidget(column(page, {lblDly1[i]}));
        row->addWidget(column(page, {lblTone2[i], lblT2Dly[i]}));
        row->addWidget(column(page, {lblDly2[i]}));
        row->addWidget(column(page, {lblTone3[i], lblT3Dly[i]}));
        // Tabs are titled CT#1, CT#2, and so on; tab i edits CourtesyTones[i].
        SSActiveTabs1->addTab(page, QString("CT#%1").arg(i + 1));
    }

    cmdClear = platform::named(new QPushButton("Clear", this), "cmdClear");

    auto* controls = new QWidget(this);
    auto* pages = new QVBoxLayout(controls);
    pages->setContentsMargins(0, 0, 0, 0);
    pages->setSpacing(2);
    pages->addWidget(lblHeading, 0, Qt::AlignHCenter);
    pages->addSpacing(6);
    pages->addLayout(captions);
    pages->addWidget(SSActiveTabs1);
    pages->addSpacing(6);
    pages->addWidget(cmdClear, 0, Qt::AlignLeft);
    pages->addStretch();

    Text1 = makeHelpBox(this, QString(), 240);
    Text1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    cmdOK = makeOKButton(this, "cmdOK");
    layOutEditor(*this, *controls, *Text1, *cmdOK);
}

void Tone::wire() {
    connect(cmdClear, &QPushButton::clicked, this, &Tone::cmdClear_Click);
    connect(cmdOK, &QPushButton::clicked, this, &Tone::cmdOK_Click);
    for (int i = 0; i < model::kCourtesyTones; ++i) {
        connect(lblTone1[i], &platform::ClickLabel::clicked, this,
                [this, i] { lblTone1_Click(i); });
        connect(lblDly1[i], &platform::ClickLabel::clicked, this, [this, i] { lblDly1_Click(i); });
        connect(lblTone2[i], &platform::ClickLabel::clicked, this,
                [this, i] { lblTone2_Click(i); });
        connect(lblDly2[i], &platform::ClickLabel::clicked, this, [this, i] { lblDly2_Click(i); });
        connect(lblTone3[i], &platform::ClickLabel::clicked, this,
                [this, i] { lblTone3_Click(i); });
    }
}

// These members only forward to the free functions of the same name in editors.
std::string Tone::RevDisplayDelay(const std::string& SEL) {
    return editors::RevDisplayDelay(SEL);
}

std::string Tone::DisplayDelay(const std::string& SEL) {
    return editors::DisplayDelay(SEL);
}

std::string Tone::DisplayTone(const std::string& SEL) {
    return editors::DisplayTone(SEL);
}

std::string Tone::RevToneDisplay(const std::string& SEL) {
    return editors::RevToneDisplay(SEL);
}

void Tone::Form_Load() {
    // The picker is made here, hidden, by the first fill and then kept for the run.
    auto& picker = ctx_.forms.get<ToneSet>();
    // These fills run once, from the constructor, so the picker's lists are ready before any
    // click.
    vocabulary::FillToneFrequencies(*picker.cmbToneFreqItems);
    vocabulary::FillToneDelays(*picker.cmbToneDlyItems);
    LoadTones();
}

void Tone::Form_Activate() {
    // Values are not redrawn here; Form_Load and each pick keep them current.
    Text1->setPlainText(platform::HelpBoxText(context::GetHelpText(kHelpTopic)));
}

void Tone::LoadTones() {
    auto show = [](QLabel* label, const std::string& text) {
        label->setText(QString::fromStdString(text));
    };
    for (int i = 0; i < model::kCourtesyTones; ++i) {
        const model::CourtesyTone& t = ctx_.config.CourtesyTones[i];
        show(lblTone1[i], DisplayTone(t.Tone1));
        show(lblT1Dly[i], DisplayDelay(t.Len1));
        show(lblDly1[i], DisplayDelay(t.Delay1));
        show(lblTone2[i], DisplayTone(t.Tone2));
        show(lblT2Dly[i], DisplayDelay(t.Len2));
        show(lblDly2[i], DisplayDelay(t.Delay2));
        show(lblTone3[i], DisplayTone(t.Tone3));
        show(lblT3Dly[i], DisplayDelay(t.Len3));
    }
}

// Fields join in the order Tone1, Len1, Delay1, Tone2, Len2, Delay2, Tone3, Len3. A record with
// Tone1 "12" and all else empty gives "12,00,00,00,00,00,00,00".
void Tone::SaveTones() {
    for (int i = 0; i < model::kCourtesyTones; ++i) {
        const model::CourtesyTone& t = ctx_.config.CourtesyTones[i];
        std::string line;
        for (const std::string* field :
             {&t.Tone1, &t.Len1, &t.Delay1, &t.Tone2, &t.Len2, &t.Delay2, &t.Tone3, &t.Len3})
            line += (line.empty() ? "" : ",") + orZeros(*field);
        ctx_.config.CourtesyToneLines[i] = line;
    }
}

// tone and length are pointers to members, so one routine serves all three tone columns.
void Tone::pickTone(const ClickLabels& toneLabels, const Labels& lengthLabels, Field tone,
                    Field length, int Index) {
    if (Index < 0 || Index >= model::kCourtesyTones)
        return;
    auto& picker = ctx_.forms.get<ToneSet>();
    // The picker is preset with this cell's texts and the frequency frame enabled before it shows.
    const bool shown = ctx_.ui.showModal(picker, [&] {
        ToneSet::ShowText(*picker.cmbToneFreq, toneLabels[Index]->text());
        ToneSet::ShowText(*picker.cmbToneDly, lengthLabels[Index]->text());
        picker.frameTone->setEnabled(true);
    });
    // A picker that is open already holds another field's choice.
    if (!shown)
        return;
    model::CourtesyTone& record = ctx_.config.CourtesyTones[Index];
    // Tone and length are both written back, even when only one was changed.
    record.*tone = RevToneDisplay(picker.cmbToneFreq->currentText().toStdString());
    record.*length = RevDisplayDelay(picker.cmbToneDly->currentText().toStdString());
    // The shown texts become the display form of what was just stored.
    LoadTones();
}

// Only the delay list is used for a gap: the frequency is blanked and its frame disabled.
void Tone::pickGap(const ClickLabels& gapLabels, Field gap, int Index) {
    if (Index < 0 || Index >= model::kCourtesyTones)
        return;
    auto& picker = ctx_.forms.get<ToneSet>();
    const bool shown = ctx_.ui.showModal(picker, [&] {
        ToneSet::ShowText(*picker.cmbToneDly, gapLabels[Index]->text());
        ToneSet::ShowText(*picker.cmbToneFreq, "");
        picker.frameTone->setEnabled(false);
    });
    if (!shown)
        return;
    ctx_.config.CourtesyTones[Index].*gap =
        RevDisplayDelay(picker.cmbToneDly->currentText().toStdString());
    LoadTones();
}

// Each handler passes its column's label arrays and record members.
void Tone::lblTone1_Click(int Index) {
    pickTone(lblTone1, lblT1Dly, &model::CourtesyTone::Tone1, &model::CourtesyTone::Len1, Index);
}

void Tone::lblTone2_Click(int Index) {
    pickTone(lblTone2, lblT2Dly, &model::CourtesyTone::Tone2, &model::CourtesyTone::Len2, Index);
}

void Tone::lblTone3_Click(int Index) {
    pickTone(lblTone3, lblT3Dly, &model::CourtesyTone::Tone3, &model::CourtesyTone::Len3, Index);
}

void Tone::lblDly1_Click(int Index) {
    pickGap(lblDly1, &model::CourtesyTone::Delay1, Index);
}

void Tone::lblDly2_Click(int Index) {
    pickGap(lblDly2, &model::CourtesyTone::Delay2, Index);
}

void Tone::cmdClear_Click() {
    // currentIndex is -1 with no tabs, giving t = 0, which returns early.
    const int t = SSActiveTabs1->currentIndex() + 1;
    if (t < 1 || t > model::kCourtesyTones)
        return;
    model::CourtesyTone& record = ctx_.config.CourtesyTones[t - 1];
    // Every field of the current tab's record becomes "00". The labels are set to "0" directly
    // rather than redrawn through LoadTones.
    record = {"00", "00", "00", "00", "00", "00", "00", "00"};
    for (QLabel* label :
         {static_cast<QLabel*>(lblTone1[t - 1]), lblT1Dly[t - 1],
          static_cast<QLabel*>(lblDly1[t - 1]), static_cast<QLabel*>(lblTone2[t - 1]),
          lblT2Dly[t - 1], static_cast<QLabel*>(lblDly2[t - 1]),
          static_cast<QLabel*>(lblTone3[t - 1]), lblT3Dly[t - 1]})
        label->setText("0");
}

void Tone::cmdOK_Click() {
    // Joins the records into lines before the window unloads.
    SaveTones();
    ctx_.forms.unload(*this);
    ctx_.pacer.pump();
}

void Tone::reject() {
    // Closing saves like OK, since the picks are already in the records.
    cmdOK_Click();
}

}  // namespace editors
