/*
 * Runs the scheduler dialog: four page buttons, one row per entry (row number, enable box, time
 * box and three combo boxes), a help box and OK. The constructor builds and wires the controls,
 * then Form_Load fills the combos and checks the first page button before the final layout runs.
 * Form_Activate fills the working copy ctx_.copies.ScheduleEntries from ctx_.config.ScheduleLines
 * and shows the page at PageStart. A page switch first stores the shown rows at the old PageStart,
 * then shows the new page. OK stores the page, copies the whole working copy back into the config,
 * then unloads and pumps.
 */
#include "editors/Scheduler.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "context/AppContext.h"
#include "context/HelpText.h"
#include "editors/EditorKit.h"
#include "platform/qt/HelpBox.h"
#include "platform/qt/WindowKit.h"

namespace editors {

namespace {

// Help topic passed to GetHelpText by Form_Activate.
constexpr int kHelpTopic = 80;
// The number shown on the first row of the first page. Rows show this plus the working index, so
// page 2 (Index 1), row 0 reads 35 while editing working entry 5.
constexpr int kFirstEntry = 30;

// A sunken horizontal rule that spans all six grid columns between rows.
QFrame* makeLine(QWidget* parent) {
    auto* line = new QFrame(parent);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    return line;
}

// The window's picture: a clock face.
QPixmap clockPicture(int size) {
    // The circle is inset by 2 px so the 2-px pen is not clipped. For size 48 the centre is
    // (24,24) and r is 22: one hand reaches up to y≈8.6, the other right to x=35.
    QPixmap picture(size, size);
    picture.fill(Qt::transparent);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    const QPointF centre(size / 2.0, size / 2.0);
    const double r = size / 2.0 - 2;
    p.setPen(QPen(QColor(0, 0, 128), 2));
    p.setBrush(QColor(255, 255, 224));
    p.drawEllipse(centre, r, r);
    p.drawLine(centre, centre + QPointF(0, -r * 0.7));
    p.drawLine(centre, centre + QPointF(r * 0.5, 0));
    return picture;
}

}  // namespace

// Form_Load runs before layOutEditor so the combos are filled when the layout measures them.
Scheduler::Scheduler(context::AppContext& ctx) : ctx_(ctx) {
    buildControls();
    wire();
    Form_Load();
    // Laid out once the lists hold their items, so no item is cut.
    layOutEditor(*this, *controls_, *Text1, *cmdOK);
}

void Scheduler::buildControls() {
    platform::setUpDialog(*this, "Scheduler", " DAD-370 Scheduler Programming");

    Frame1 = platform::named(new QGroupBox("Scheduler Group Select", this), "Frame1");
    const char* pages[4] = {"30 - 34", "35 - 39", "40 - 44", "45 - 49"};
    auto* options = new QVBoxLayout(Frame1);
    // Button g covers entries 30+5g to 34+5g; its toggled handler maps to optSel_Click(g).
    for (int g = 0; g < 4; ++g) {
        optSel[g] = platform::named(new QRadioButton(pages[g], Frame1), "optSel", g);
        options->addWidget(optSel[g], 0, Qt::AlignLeft);
    }
    options->addStretch();

    Label2 = platform::named(new QLabel("Fires Event Macro Number at the specified time", this),
                             "Label2");
    const char* headings[4] = {"Time", "Day Of Week", "Month", "Enable"};
    for (int h = 0; h < 4; ++h) {
        Label1[h] = platform::named(new QLabel(headings[h], this), "Label1", h);
        QFont bold = Label1[h]->font();
        bold.setBold(true);
        Label1[h]->setFont(bold);
    }
    for (std::size_t n = 0; n < Line.size(); ++n)
        Line[n] = platform::named(makeLine(this), QString("Line%1").arg(n + 1));

    // Grid row 0 holds the caption, row 1 the headings and row 2 a rule. Entry r takes row 3+2r
    // with its rule at 4+2r, so r=4 sits at row 11 and Line[5] at row 12. Line therefore needs
    // kRows + 1 elements.
    auto* rows = new QGridLayout;
    rows->setHorizontalSpacing(8);
    rows->setVerticalSpacing(3);
    rows->addWidget(Label2, 0, 0, 1, 6);
    // "Enable" spans the row-number and check-box columns; "Month" spans the month and
    // day-of-month columns.
    rows->addWidget(Label1[3], 1, 0, 1, 2, Qt::AlignLeft);
    rows->addWidget(Label1[0], 1, 2);
    rows->addWidget(Label1[1], 1, 3);
    rows->addWidget(Label1[2], 1, 4, 1, 2);
    rows->addWidget(Line[0], 2, 0, 1, 6);
    for (int r = 0; r < kRows; ++r) {
        lblCount[r] =
            platform::named(new QLabel(QString::number(kFirstEntry + r), this), "lblCount", r);
        QFont bold = lblCount[r]->font();
        bold.setBold(true);
        lblCount[r]->setFont(bold);
        chkEn[r] = platform::named(new QCheckBox(this), "chkEn", r);
        // The box calls this with the key code and applies whatever code comes back.
        // txtTime_KeyPress rewrites its local copy through the reference.
        const auto timeKey = [this, r](int KeyAscii, const QLineEdit&) {
            txtTime_KeyPress(r, KeyAscii);
            return KeyAscii;
        };
        txtTime[r] = platform::named(new KeyFilterBox(timeKey, this), "txtTime", r);
        // Four characters, with the box sized to four '8' digits plus 16 px.
        txtTime[r]->setMaxLength(4);
        txtTime[r]->setFixedWidth(txtTime[r]->fontMetrics().horizontalAdvance("8888") + 16);
        txtTime[r]->setAlignment(Qt::AlignCenter);
        takeFileTextOnly(*txtTime[r], ctx_.ui);
        cmbDOW[r] = platform::named(new QComboBox(this), "cmbDOW", r);
        cmbMonth[r] = platform::named(new QComboBox(this), "cmbMonth", r);
        cmbDOM[r] = platform::named(new QComboBox(this), "cmbDOM", r);
        const int row = 3 + 2 * r;
        rows->addWidget(lblCount[r], row, 0);
        rows->addWidget(chkEn[r], row, 1);
        rows->addWidget(txtTime[r], row, 2);
        rows->addWidget(cmbDOW[r], row, 3);
        rows->addWidget(cmbMonth[r], row, 4);
        rows->addWidget(cmbDOM[r], row, 5);
        rows->addWidget(Line[r + 1], row + 1, 0, 1, 6);
    }

    Image1 = platform::named(new QLabel(this), "Image1");
    Image1->setPixmap(clockPicture(48));

    controls_ = new QWidget(this);
    auto* side = new QVBoxLayout;
    side->addWidget(Image1, 0, Qt::AlignHCenter);
    side->addWidget(Frame1);
    side->addStretch();
    auto* top = new QHBoxLayout(controls_);
    top->setContentsMargins(0, 0, 0, 0);
    top->addLayout(side);
    top->addSpacing(8);
    top->addLayout(rows, 1);

    Text1 = makeHelpBox(this, QString(), 240);
    Text1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    cmdOK = makeOKButton(this, "cmdOK");
}

void Scheduler::wire() {
    connect(cmdOK, &QPushButton::clicked, this, &Scheduler::cmdOK_Click);
    for (int g = 0; g < 4; ++g)
        connect(optSel[g], &QRadioButton::toggled, this, [this, g](bool on) {
            if (on)
                optSel_Click(g);
        });
    for (int r = 0; r < kRows; ++r)
        connect(chkEn[r], &QCheckBox::clicked, this,
                [this, r](bool checked) { chkEn_Click(r, checked ? 1 : 0); });
}

// Labels the rows Count, Count+1, and so on; Count 40 gives 40 to 44.
void Scheduler::DisCount(int Count) {
    for (int r = 0; r < kRows; ++r)
        lblCount[r]->setText(QString::number(Count + r));
}

// These members only forward to the free functions of the same name in editors.
int Scheduler::DisMonth(const std::string& Mn) {
    return editors::DisMonth(Mn);
}

int Scheduler::DisWeekDay(const std::string& Wk) {
    return editors::DisWeekDay(Wk);
}

int Scheduler::DisDOM(const std::string& DOM) {
    return editors::DisDOM(DOM);
}

int Scheduler::Validate(int KeyAscii, int Ln) {
    return editors::Validate(KeyAscii, Ln);
}

void Scheduler::LoadStruct() {
    // Refills the working copy from the configured schedule lines.
    LoadEntries(ctx_.config.ScheduleLines, ctx_.copies.ScheduleEntries);
}

// Reads every shown row (check state, time text and the three combo indices) and stores them as
// one page starting at working index Group. Group must be the PageStart the rows were shown for.
void Scheduler::SavePage(int Group) {
    SchedulePage page;
    for (int r = 0; r < kRows; ++r)
        page[r] = {chkEn[r]->isChecked(), txtTime[r]->text().toStdString(),
                   cmbDOW[r]->currentIndex(), cmbMonth[r]->currentIndex(),
                   cmbDOM[r]->currentIndex()};
    StorePage(page, Group, ctx_.copies.ScheduleEntries);
}

void Scheduler::LoadPage() {
    for (int r = 0; r < kRows; ++r)
        DisRow(PageStart, r);
}

void Scheduler::DisRow(int Group, int Row) {
    // The working index is the page start plus the row. PageStart 15 with row 4 gives entry 19;
    // anything outside the page or the entry count is ignored.
    const int k = Group + Row;
    if (Row < 0 || Row >= kRows || k < 0 || k >= model::kScheduleEntries)
        return;
    const ScheduleRow shown = ShownRow(ctx_.copies.ScheduleEntries[k]);
    txtTime[Row]->setText(QString::fromStdString(shown.time));
    cmbDOW[Row]->setCurrentIndex(shown.weekDay);
    cmbMonth[Row]->setCurrentIndex(shown.month);
    cmbDOM[Row]->setCurrentIndex(shown.monthDay);
    chkEn[Row]->setChecked(shown.enabled);
    // Only the inputs follow the enable flag; the check box itself stays usable so the entry can
    // be turned back on.
    for (QWidget* w :
         std::initializer_list<QWidget*>{txtTime[Row], cmbDOW[Row], cmbMonth[Row], cmbDOM[Row]})
        w->setEnabled(shown.enabled);
}

void Scheduler::FillCombos() {
    for (int r = 0; r < kRows; ++r) {
        // Each combo is wrapped for FillOptionList. Every row gets the same week-day, month and
        // day-of-month items, in the index order that DisRow and SavePage use.
        context::ComboItemList dow(*cmbDOW[r]), month(*cmbMonth[r]), dom(*cmbDOM[r]);
        vocabulary::FillOptionList(dow, kWeekDayItems);
        vocabulary::FillOptionList(month, kMonthItems);
        vocabulary::FillOptionList(dom, kMonthDayItems);
    }
}

void Scheduler::SaveAllSched() {
    // Writes the whole working copy into the config lines; only cmdOK_Click calls it.
    SaveEntries(ctx_.copies.ScheduleEntries, ctx_.config.ScheduleLines);
}

void Scheduler::txtTime_KeyPress(int Index, int& KeyAscii) {
    if (Index < 0 || Index >= kRows)
        return;
    // The current text length lets the check depend on the position of the key. With "12" typed,
    // Ln is 2.
    KeyAscii = Validate(KeyAscii, static_cast<int>(txtTime[Index]->text().length()));
}

void Scheduler::chkEn_Click(int Index, int Value) {
    const int k = PageStart + Index;
    // PageStart is never negative here (0, 5, 10 or 15), so only the upper bound of k is checked.
    if (Index < 0 || Index >= kRows || k >= model::kScheduleEntries)
        return;
    // Writes the flag as a single '1' or '0' into the working entry, then redraws the row so its
    // inputs follow the new flag.
    ctx_.copies.ScheduleEntries[k].Enabled.assign(1, Value != 0 ? '1' : '0');
    DisRow(PageStart, Index);
}

void Scheduler::optSel_Click(int Index) {
    if (Index < 0 || Index > 3)
        return;
    // The old page is stored before PageStart changes; swapping these lines would store the shown
    // rows under the new page. Index 2 labels the rows 40 to 44 and shows working entries 10 to
    // 14.
    SavePage(PageStart);
    DisCount(kFirstEntry + kRows * Index);
    PageStart = kRows * Index;
    LoadPage();
}

void Scheduler::Form_Load() {
    FillCombos();
    PageStart = 0;
    // Checking the button emits toggled, which runs optSel_Click(0): the rows are labelled 30 to
    // 34 and PageStart stays 0.
    optSel[0]->setChecked(true);
}

// Each activation reloads the working copy from the config and redraws the current page.
void Scheduler::Form_Activate() {
    LoadStruct();
    LoadPage();
    Text1->setPlainText(platform::HelpBoxText(context::GetHelpText(kHelpTopic)));
}

void Scheduler::cmdOK_Click() {
    // The shown page goes into the working copy first, so SaveAllSched also writes the edits on
    // the visible page.
    SavePage(PageStart);
    SaveAllSched();
    ctx_.forms.unload(*this);
    ctx_.pacer.pump();
}

// Closing through the frame skips SavePage and SaveAllSched, so the config keeps its earlier
// schedule.
void Scheduler::reject() {
    QDialog::reject();
    ctx_.forms.unload(*this);
}

}  // namespace editors
