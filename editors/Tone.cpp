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
#include <type_traits>

#include "context/AppContext.h"
#include "context/HelpText.h"
#include "editors/ToneSet.h"
#include "editors/logic/ToneText.h"
#include "platform/qt/HelpBox.h"
#include "platform/qt/WindowKit.h"
#include "vocabulary/OptionLists.h"

namespace editors {

namespace {

constexpr int kHelpTopic = 60;
constexpr int kColumnWidth = 132;  // each of the five columns, captions and values alike

template <class L>
L* makeValue(QWidget* page, const char* name, int index) {
    auto* label = platform::named(new L(page), name, index);
    label->setFrameStyle(QFrame::Box | QFrame::Plain);
    // The places that open the picker stand out as fields; lengths go with their tone.
    if constexpr (std::is_same_v<L, platform::ClickLabel>) {
        label->setAutoFillBackground(true);
        label->setBackgroundRole(QPalette::Base);
    }
    label->setAlignment(Qt::AlignCenter);
    label->setTextFormat(Qt::PlainText);
    label->setFixedSize(label->fontMetrics().horizontalAdvance("88888") + 14,
                        label->fontMetrics().height() + 10);
    return label;
}

// One column cell of a page: the labels side by side, centred in the column.
QWidget* column(QWidget* page, std::initializer_list<QLabel*> labels) {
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
        lblTone1[i] = makeValue<platform::ClickLabel>(page, "lblTone1", i);
        lblT1Dly[i] = makeValue<QLabel>(page, "lblT1Dly", i);
        lblDly1[i] = makeValue<platform::ClickLabel>(page, "lblDly1", i);
        lblTone2[i] = makeValue<platform::ClickLabel>(page, "lblTone2", i);
        lblT2Dly[i] = makeValue<QLabel>(page, "lblT2Dly", i);
        lblDly2[i] = makeValue<platform::ClickLabel>(page, "lblDly2", i);
        lblTone3[i] = makeValue<platform::ClickLabel>(page, "lblTone3", i);
        lblT3Dly[i] = makeValue<QLabel>(page, "lblT3Dly", i);
        auto* row = new QHBoxLayout(page);
        row->setContentsMargins(0, 12, 0, 12);
        row->setSpacing(0);
        row->addWidget(column(page, {lblTone1[i], lblT1Dly[i]}));
        row->addWidget(column(page, {lblDly1[i]}));
        row->addWidget(column(page, {lblTone2[i], lblT2Dly[i]}));
        row->addWidget(column(page, {lblDly2[i]}));
        row->addWidget(column(page, {lblTone3[i], lblT3Dly[i]}));
        SSActiveTabs1->addTab(page, QString("CT#%1").arg(i + 1));
    }

    cmdClear = platform::named(new QPushButton("Clear", this), "cmdClear");
    cmdOK = platform::named(new QPushButton("OK", this), "cmdOK");
    cmdOK->setDefault(true);
    Text1 = platform::named(new QPlainTextEdit(this), "Text1");
    Text1->setReadOnly(true);
    Text1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Text1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Text1->setFixedHeight(Text1->fontMetrics().lineSpacing() * 6 + 12);

    auto* buttons = new QVBoxLayout;
    buttons->addWidget(cmdClear);
    buttons->addStretch();
    buttons->addWidget(cmdOK);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(Text1, 1);
    bottom->addLayout(buttons);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lblHeading, 0, Qt::AlignHCenter);
    auto* pages = new QVBoxLayout;
    pages->setSpacing(2);
    pages->addLayout(captions);
    pages->addWidget(SSActiveTabs1);
    layout->addLayout(pages);
    layout->addLayout(bottom);
    setFixedSize(sizeHint());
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
    vocabulary::FillToneFrequencies(*picker.cmbToneFreqItems);
    vocabulary::FillToneDelays(*picker.cmbToneDlyItems);
    LoadTones();
}

void Tone::Form_Activate() {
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

void Tone::pickTone(const ClickLabels& toneLabels, const Labels& lengthLabels, Field tone,
                    Field length, int Index) {
    if (Index < 0 || Index >= model::kCourtesyTones)
        return;
    auto& picker = ctx_.forms.get<ToneSet>();
    ToneSet::ShowText(*picker.cmbToneFreq, toneLabels[Index]->text());
    ToneSet::ShowText(*picker.cmbToneDly, lengthLabels[Index]->text());
    picker.frameTone->setEnabled(true);
    ctx_.ui.showModal(picker);
    model::CourtesyTone& record = ctx_.config.CourtesyTones[Index];
    record.*tone = RevToneDisplay(picker.cmbToneFreq->currentText().toStdString());
    record.*length = RevDisplayDelay(picker.cmbToneDly->currentText().toStdString());
    LoadTones();
}

void Tone::pickGap(const ClickLabels& gapLabels, Field gap, int Index) {
    if (Index < 0 || Index >= model::kCourtesyTones)
        return;
    auto& picker = ctx_.forms.get<ToneSet>();
    ToneSet::ShowText(*picker.cmbToneDly, gapLabels[Index]->text());
    ToneSet::ShowText(*picker.cmbToneFreq, "");
    picker.frameTone->setEnabled(false);
    ctx_.ui.showModal(picker);
    ctx_.config.CourtesyTones[Index].*gap =
        RevDisplayDelay(picker.cmbToneDly->currentText().toStdString());
    LoadTones();
}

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
    const int t = SSActiveTabs1->currentIndex() + 1;
    if (t < 1 || t > model::kCourtesyTones)
        return;
    model::CourtesyTone& record = ctx_.config.CourtesyTones[t - 1];
    record = {"00", "00", "00", "00", "00", "00", "00", "00"};
    for (QLabel* label :
         {static_cast<QLabel*>(lblTone1[t - 1]), lblT1Dly[t - 1],
          static_cast<QLabel*>(lblDly1[t - 1]), static_cast<QLabel*>(lblTone2[t - 1]),
          lblT2Dly[t - 1], static_cast<QLabel*>(lblDly2[t - 1]),
          static_cast<QLabel*>(lblTone3[t - 1]), lblT3Dly[t - 1]})
        label->setText("0");
}

void Tone::cmdOK_Click() {
    SaveTones();
    ctx_.forms.unload(*this);
    ctx_.pacer.pump();
}

void Tone::reject() {
    cmdOK_Click();
}

}  // namespace editors
