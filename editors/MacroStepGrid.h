#pragma once
// The macro-step grid of the two macro editors: five rows of a row number, an
// enable check box and sixteen step cells, the cells on a sliding panel that
// reaches every column, and the page buttons above it.
#include <QWidget>
#include <array>
#include <span>

#include "editors/EditorKit.h"
#include "editors/logic/MacroPages.h"
#include "platform/qt/WindowKit.h"

class QCheckBox;
class QFrame;
class QLabel;
class QRadioButton;
class QScrollArea;

namespace editors {

// A step cell: it takes only typed digits and Backspace, at most four
// characters, and reports a click into it.
class StepCell : public KeyFilterBox {
    Q_OBJECT
public:
    explicit StepCell(QWidget* parent = nullptr);

signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
};

class MacroStepGrid : public QWidget {
    Q_OBJECT
public:
    explicit MacroStepGrid(QWidget* parent = nullptr);

    std::array<platform::ClickLabel*, kMacroRows> lblCount;
    QScrollArea* SSScroll1;
    std::array<QCheckBox*, kMacroRows> chkEn;
    // Row r holds the cells the windows call LMac1 (row 0) to LMac5 (row 4).
    std::array<std::array<StepCell*, model::kMacroSteps>, kMacroRows> LMac;
    std::array<QLabel*, model::kMacroSteps> lblColNum;

    enum class Side { BeforeSteps, AfterSteps };
    // Adds a column of one control per row to the panel, under its heading if
    // it has one (one column on each side at most).
    void addColumn(Side side, QWidget* heading, const std::array<QWidget*, kMacroRows>& cells);

    // The flags and steps of a page; Code is the window's own business.
    void showPage(const MacroPage& page);
    MacroPage page() const;
    // Row numbers first, first + 1, ... (no leading blank).
    void showRowNumbers(int first);
    void slideToStart();
    // The height every row of the grid has, for controls added beside it.
    int rowHeight() const { return rowHeight_; }

signals:
    void cellClicked(int row, int step);
    void rowClicked(int row);
    void rowDoubleClicked(int row);
    void slid();

private:
    int rowHeight_;
};

// The page buttons in a plain frame without caption, one per page of five
// macros ("1 - 5", "6 - 10", ...), named optSelect(k).
QFrame* makePageButtons(QWidget* parent, std::span<QRadioButton*> optSelect);

}  // namespace editors
