#pragma once
// The few operations the fills need of a list control: the windows' combo and
// list boxes implement it (platform/qt/QtItemList.h), tests record into it.
// Lists never sort, so an entry keeps the position at which it was appended.
#include <cstdint>
#include <string>

namespace vocabulary {

class ItemList {
public:
    virtual ~ItemList() = default;
    // Removes every entry, and with them the selection and the shown text.
    virtual void clear() = 0;
    // Appends one entry at the end of the list, without item data.
    virtual void addItem(const std::string& text) = 0;
    // Index of the entry appended last (-1 when nothing was appended since clear()).
    virtual int newIndex() const = 0;
    virtual void setItemData(int index, std::int32_t data) = 0;
};

// Appends an entry and attaches its code, the way every coded list is built.
inline void addCodedItem(ItemList& list, const std::string& text, std::int32_t code) {
    list.addItem(text);
    list.setItemData(list.newIndex(), code);
}

}  // namespace vocabulary
