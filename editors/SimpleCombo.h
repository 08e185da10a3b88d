#pragma once
#include <QComboBox>

class QListView;

namespace editors {

// A combo box in the simple style: its list is always open, in the box's own
// place, and a click on an entry picks it (again, when it is picked already).
// The entries are the combo box's, so the fills reach it as any combo box.
class SimpleCombo : public QComboBox {
    Q_OBJECT
public:
    explicit SimpleCombo(QWidget* parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    // The list never drops down: it is open already.
    void showPopup() override {}

    QListView* list;

signals:
    // An entry was clicked; currentIndex() is that entry.
    void picked();

protected:
    void paintEvent(QPaintEvent*) override {}
    void resizeEvent(QResizeEvent* event) override;
};

}  // namespace editors
