/*
 * Adapts a Qt combo box and a Qt list widget to the ItemList interface. Each wrapper holds a
 * reference to its box and the row of the last entry it appended, and clear resets that row to -1.
 * Every clear and append runs under a QSignalBlocker, so filling fires none of the box's own
 * signals. setItemData checks the row first and throws std::out_of_range for a row that does not
 * exist.
 */
#include "context/QtItemList.h"

#include <QSignalBlocker>
#include <stdexcept>
#include <string>

namespace context {
namespace {

// Accepts 0 through count-1, so an empty list (count 0) rejects every index.
void requireIndex(int index, int count) {
    if (index < 0 || index >= count)
        throw std::out_of_range("list entry " + std::to_string(index) + " does not exist");
}

}  // namespace

void ComboItemList::clear() {
    const QSignalBlocker quiet(box_);
    box_.clear();
    if (box_.isEditable())
        box_.clearEditText();
    newest_ = -1;
}

void ComboItemList::addItem(const std::string& text) {
    const QSignalBlocker quiet(box_);
    // A combo box selects the first entry put into it when empty; the lists
    // keep whatever was selected and shown before, here nothing or a caption.
    const int selected = box_.currentIndex();
    const QString shown = box_.currentText();
    box_.addItem(QString::fromStdString(text));
    // The appended entry is always the last row: the third add into an emptied box gives 2.
    newest_ = box_.count() - 1;
    // Only an add into an empty box moves the selection, from -1 to 0. Putting -1 back can clear
    // an editable box's text, so the text saved beforehand is restored.
    if (box_.currentIndex() != selected) {
        box_.setCurrentIndex(selected);
        if (box_.isEditable())
            box_.setEditText(shown);
    }
}

void ComboItemList::setItemData(int index, std::int32_t data) {
    requireIndex(index, box_.count());
    box_.setItemData(index, data, kItemDataRole);
}

void ListWidgetItemList::clear() {
    const QSignalBlocker quiet(list_);
    list_.clear();
    newest_ = -1;
}

void ListWidgetItemList::addItem(const std::string& text) {
    const QSignalBlocker quiet(list_);
    list_.addItem(QString::fromStdString(text));
    newest_ = list_.count() - 1;
}

void ListWidgetItemList::setItemData(int index, std::int32_t data) {
    requireIndex(index, list_.count());
    list_.item(index)->setData(kItemDataRole, data);
}

}  // namespace context
