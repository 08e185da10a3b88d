#pragma once
// A list box that keeps nothing, for filling the word table without a window.
#include "vocabulary/ItemList.h"

namespace report::testing {

class NoList : public vocabulary::ItemList {
public:
    void clear() override {}
    void addItem(const std::string&) override { ++count_; }
    int newIndex() const override { return count_ - 1; }
    void setItemData(int, std::int32_t) override {}

private:
    int count_ = 0;
};

}  // namespace report::testing
