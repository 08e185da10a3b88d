/*
 * Builds the macro step grid. A horizontally sliding panel holds each row's Enabled check box, one
 * cell per step under numbered column headings, and any columns added before or after the steps.
 * The row numbers stand in a fixed column beside the panel. Every row element takes the height of
 * a step cell, so the panel rows and the numbers stay level. showPage and page copy a MacroPage
 * into and out of the widgets. Clicks and slides come out as the rowClicked, rowDoubleClicked,
 * cellClicked and slid signals.
 */
#include "editors/MacroStepGrid.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

namespace editors {
namespace {

// The panel's grid and the row number column both use this spacing; if they differed, the numbers
// would drift away from their rows.
constexpr int kRowSpacing = 4;
// Panel columns: the check boxes, a column before the steps, the sixteen steps
// and a column after them.
constexpr int kCheckColumn = 0;
constexpr int kBeforeColumn = 1;
constexpr int kFirstStepColumn = 2;
// This is the first column past the last step, so an added column always lands right of every
// step.
constexpr int kAfterColumn = kFirstStepColumn + model::kMacroSteps;
// The panel shows about half the steps at a time and slides for the rest.
constexpr int kPanelWidth = 470;

QLabel* heading(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

// A cell takes digits and Backspace, and no digit past its fourth character.
int stepKey(int key, const QLineEdit& cell) {
    // StepKeyFilter decides which keys pass. Backspace then always passes. Any other key is
    // refused once the text that would remain reaches kStepLength. For example, "123" with nothing
    // selected leaves 3, so a digit is taken; "1234" with "34" selected leaves 2, so the digit
    // replaces the selection.
    key = StepKeyFilter(key);
    if (key != kBackspace && cell.text().size() - cell.selectedText().size() >= kStepLength)
        return 0;
    return key;
}

}  // namespace

StepCell::StepCell(QWidget* parent) : KeyFilterBox(stepKey, parent) {
    setAlignment(Qt::AlignCenter);
    // The cell is fixed at the width of four digits plus a fixed margin.
    setFixedWidth(fontMetrics().horizontalAdvance("0000") + 18);
}

void StepCell::mouseReleaseEvent(QMouseEvent* event) {
    // The base handler runs first so that selection by mouse keeps working. clicked is emitted
    // only when the left button is released inside the cell, so a press dragged off the cell is
    // not a click.
    KeyFilterBox::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
}

MacroStepGrid::MacroStepGrid(QWidget* parent) : QWidget(parent) {
    auto* panel = new QWidget;
    auto* cells = new QGridLayout(panel);
    cells->setContentsMargins(2, 0, 2, 0);
    cells->setVerticalSpacing(kRowSpacing);
    cells->setHorizontalSpacing(3);

    // A throwaway cell measures the height that every check box, step cell, row number and added
    // column is fixed to.
    rowHeight_ = StepCell().sizeHint().height();
    for (int s = 0; s < model::kMacroSteps; ++s) {
        lblColNum[s] = platform::named(heading(QString::number(s + 1), panel), "lblColNum", s);
        cells->addWidget(lblColNum[s], 0, kFirstStepColumn + s);
    }
    const int headingHeight = lblColNum[0]->sizeHint().height();
    // Row 0 of the grid holds the column headings, so the cell rows start at grid row 1.
    cells->setRowMinimumHeight(0, headingHeight);

    for (int r = 0; r < kMacroRows; ++r) {
        chkEn[r] = platform::named(new QCheckBox("Enabled", panel), "chkEn", r);
        chkEn[r]->setFixedHeight(rowHeight_);
        cells->addWidget(chkEn[r], r + 1, kCheckColumn);
        const QString array = QString("LMac%1").arg(r + 1);
        for (int s = 0; s < model::kMacroSteps; ++s) {
            StepCell* cell = platform::named(new StepCell(panel), array, s);
            cell->setFixedHeight(rowHeight_);
            LMac[r][s] = cell;
            cells->addWidget(cell, r + 1, kFirstStepColumn + s);
            // r and s are captured by value, so each cell reports its own row and step.
            connect(cell, &StepCell::clicked, this, [this, r, s] { emit cellClicked(r, s); });
        }
    }

    SSScroll1 = platform::named(new QScrollArea(this), "SSScroll1");
    SSScroll1->setFrameShape(QFrame::NoFrame);
    SSScroll1->setWidget(panel);
    SSScroll1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The vertical bar is off and the horizontal bar always on, so the grid's height never changes
    // as the panel slides.
    SSScroll1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    connect(SSScroll1->horizontalScrollBar(), &QScrollBar::valueChanged, this,
            [this] { emit slid(); });

    // The row numbers stand outside the panel, level with their rows.
    auto* numbers = new QVBoxLayout;
    numbers->setSpacing(kRowSpacing);
    // A spacer takes no spacing after it, so the row gap is part of it.
    numbers->addSpacing(headingHeight + kRowSpacing);
    for (int r = 0; r < kMacroRows; ++r) {
        lblCount[r] =
            platform::named(new platform::ClickLabel(QString::number(r + 1), this), "lblCount", r);
        lblCount[r]->setFixedHeight(rowHeight_);
        // The number column is wide enough for two digits.
        lblCount[r]->setFixedWidth(fontMetrics().horizontalAdvance("00") + 8);
        lblCount[r]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        numbers->addWidget(lblCount[r]);
        connect(lblCount[r], &platform::ClickLabel::clicked, this,
                [this, r] { emit rowClicked(r); });
        connect(lblCount[r], &platform::ClickLabel::doubleClicked, this,
                [this, r] { emit rowDoubleClicked(r); });
    }
    // The stretch keeps the numbers at the top when the grid is taller than its rows.
    numbers->addStretch();

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(numbers);
    layout->addWidget(SSScroll1, 1, Qt::AlignTop);
    SSScroll1->setMinimumWidth(kPanelWidth);
    // The scroll area is fixed at the panel's height plus the scroll bar's height, so every row
    // shows without vertical scrolling.
    SSScroll1->setFixedHeight(panel->sizeHint().height() +
                              SSScroll1->horizontalScrollBar()->sizeHint().height());
}

void MacroStepGrid::addColumn(Side side, QWidget* heading,
                              const std::array<QWidget*, kMacroRows>& rows) {
    // Added widgets are moved into the panel and fixed at the row height. heading may be null, but
    // every entry of rows must be a widget.
    QWidget* panel = SSScroll1->widget();
    auto* cells = static_cast<QGridLayout*>(panel->layout());
    const int column = side == Side::BeforeSteps ? kBeforeColumn : kAfterColumn;
    if (heading) {
        heading->setParent(panel);
        cells->addWidget(heading, 0, column);
    }
    for (int r = 0; r < kMacroRows; ++r) {
        rows[r]->setParent(panel);
        rows[r]->setFixedHeight(rowHeight_);
        cells->addWidget(rows[r], r + 1, column);
    }
    // adjustSize grows the panel to take the new column, since the scroll area's widget does not
    // resize itself.
    panel->adjustSize();
}

void MacroStepGrid::showPage(const MacroPage& page) {
    // Each row's Enabled box and step texts come from the matching entry of page.
    for (int r = 0; r < kMacroRows; ++r) {
        chkEn[r]->setChecked(page[r].Enabled);
        for (int s = 0; s < model::kMacroSteps; ++s)
            LMac[r][s]->setText(QString::fromStdString(page[r].Steps[s]));
    }
}

// This is the reverse of showPage: it reads the check boxes and cell texts as they stand into a
// new MacroPage.
MacroPage MacroStepGrid::page() const {
    MacroPage page;
    for (int r = 0; r < kMacroRows; ++r) {
        page[r].Enabled = chkEn[r]->isChecked();
        for (int s = 0; s < model::kMacroSteps; ++s)
            page[r].Steps[s] = LMac[r][s]->text().toStdString();
    }
    return page;
}

// first is the number on the top row; for example, first = 6 labels the rows 6, 7 and so on.
void MacroStepGrid::showRowNumbers(int first) {
    for (int r = 0; r < kMacroRows; ++r)
        lblCount[r]->setText(QString::number(first + r));
}

void MacroStepGrid::slideToStart() {
    SSScroll1->horizontalScrollBar()->setValue(0);
}

// This fills the caller's span, which must already have one slot per page. The buttons share one
// exclusive QButtonGroup owned by the frame, and each button's id is its page index.
QFrame* makePageButtons(QWidget* parent, std::span<QRadioButton*> optSelect) {
    auto* frame = new QFrame(parent);
    frame->setFrameShape(QFrame::StyledPanel);
    auto* row = new QHBoxLayout(frame);
    auto* group = new QButtonGroup(frame);
    for (std::size_t k = 0; k < optSelect.size(); ++k) {
        const int page = static_cast<int>(k);
        optSelect[k] =
            platform::named(new QRadioButton(QString::fromStdString(MacroPageCaption(page)), frame),
                            "optSelect", page);
        group->addButton(optSelect[k], page);
        row->addWidget(optSelect[k]);
    }
    return frame;
}

}  // namespace editors
