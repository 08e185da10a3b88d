/*
 * Lays a QListView over the whole combo box, sharing the box's model, so the entries show as an
 * open list. A click in the list sets the box's current index and emits picked. Index changes made
 * on the box move the list's highlight.
 */
#include "editors/SimpleCombo.h"

#include <QListView>
#include <QResizeEvent>

namespace editors {

SimpleCombo::SimpleCombo(QWidget* parent) : QComboBox(parent), list(new QListView(this)) {
    list->setModel(model());
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setUniformItemSizes(true);
    setFocusProxy(list);
    connect(list, &QListView::clicked, this, [this](const QModelIndex& index) {
        setCurrentIndex(index.row());
        emit picked();
    });
    // A selection made on the box shows in its list.
    connect(this, &QComboBox::currentIndexChanged, this,
            [this](int row) { list->setCurrentIndex(model()->index(row, modelColumn())); });
}

QSize SimpleCombo::sizeHint() const {
    return {160, 200};
}

QSize SimpleCombo::minimumSizeHint() const {
    return list->minimumSizeHint();
}

void SimpleCombo::resizeEvent(QResizeEvent* event) {
    QComboBox::resizeEvent(event);
    // Keeps the list covering the box, whose own paintEvent draws nothing.
    list->setGeometry(rect());
}

}  // namespace editors
