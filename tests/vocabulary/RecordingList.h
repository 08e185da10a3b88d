#pragma once
// A list control in memory that records what a fill did to it.
#include <cstdint>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "vocabulary/ItemList.h"

namespace vocabulary::testing {

struct Entry {
    std::string text;
    std::optional<std::int32_t> data;
    bool operator==(const Entry&) const = default;
};

inline void PrintTo(const Entry& e, std::ostream* os) {
    *os << '"' << e.text << '"';
    if (e.data)
        *os << " data " << *e.data;
}

class RecordingList : public ItemList {
public:
    // Operations of every list sharing one log, in the order they ran.
    explicit RecordingList(std::string name = {}, std::vector<std::string>* log = nullptr)
        : name_(std::move(name)), log_(log) {}

    void clear() override {
        entries.clear();
        ++clears;
        note("clear");
    }
    void addItem(const std::string& text) override {
        if (failAtAdd == static_cast<int>(entries.size()))
            throw std::runtime_error("list refused the entry");
        entries.push_back({text, std::nullopt});
        note("add " + text);
    }
    int newIndex() const override { return static_cast<int>(entries.size()) - 1; }
    void setItemData(int index, std::int32_t data) override { entries.at(index).data = data; }

    std::vector<std::string> texts() const {
        std::vector<std::string> out;
        for (const auto& e : entries)
            out.push_back(e.text);
        return out;
    }

    std::vector<Entry> entries;
    int clears = 0;
    int failAtAdd = -1;  // index at which addItem throws; -1 never

private:
    void note(const std::string& what) {
        if (log_)
            log_->push_back(name_ + ": " + what);
    }
    std::string name_;
    std::vector<std::string>* log_;
};

}  // namespace vocabulary::testing
