#pragma once
// The windows' combo and list boxes as the vocabulary's ItemList, so the
// vocabulary fills can load them. Item data is stored under kItemDataRole.
// Filling a list is not a user's choice: the boxes' own signals stay quiet
// while entries are cleared and appended, and no entry becomes selected.
#include <QComboBox>
#include <QListWidget>

#include "vocabulary/ItemList.h"

namespace context {

inline constexpr int kItemDataRole = Qt::UserRole;

class ComboItemList : public vocabulary::ItemList {
public:
    explicit ComboItemList(QComboBox& box) : box_(box) {}
    // Also empties the shown text of an editable box.
    void clear() override;
    void addItem(const std::string& text) override;
    int newIndex() const override { return newest_; }
    void setItemData(int index, std::int32_t data) override;

private:
    QComboBox& box_;
    int newest_ = -1;
};

class ListWidgetItemList : public vocabulary::ItemList {
public:
    explicit ListWidgetItemList(QListWidget& list) : list_(list) {}
    void clear() override;
    void addItem(const std::string& text) override;
    int newIndex() const override { return newest_; }
    void setItemData(int index, std::int32_t data) override;

private:
    QListWidget& list_;
    int newest_ = -1;
};

}  // namespace context
