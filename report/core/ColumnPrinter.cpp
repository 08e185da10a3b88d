#include <cstdlib>

#include "report/core/ReportPrinter.h"

namespace report {
namespace {

// Positions are measured; a stop that the position reaches only by rounding
// still counts as reached.
constexpr double kSlack = 1e-6;

}  // namespace

std::string ColumnPrinter::NumberText(long long value) {
    const std::string digits = std::to_string(value < 0 ? -static_cast<unsigned long long>(value)
                                                        : static_cast<unsigned long long>(value));
    return (value < 0 ? "-" : " ") + digits + " ";
}

void ColumnPrinter::Print(const Statement& items, LineEnd end) {
    for (const PrintItem& item : items) {
        switch (item.kind) {
            case PrintItem::Kind::Text:
                PrintText(item.text);
                break;
            case PrintItem::Kind::Number:
                PrintText(NumberText(item.number));
                break;
            case PrintItem::Kind::Tab:
                TabTo(item.column);
                break;
        }
    }
    if (end == LineEnd::Yes) {
        NewLine();
        x_ = 0;
    }
}

// A line break inside a text (CR LF, or a lone CR or LF) starts the next line.
void ColumnPrinter::PrintText(const std::string& text) {
    std::size_t from = 0;
    while (from <= text.size()) {
        const std::size_t brk = text.find_first_of("\r\n", from);
        const std::string part =
            text.substr(from, brk == std::string::npos ? std::string::npos : brk - from);
        if (!part.empty()) {
            DrawText(x_, part);
            x_ += TextWidth(part);
        }
        if (brk == std::string::npos)
            break;
        NewLine();
        x_ = 0;
        from = brk + (text.compare(brk, 2, "\r\n") == 0 ? 2 : 1);
    }
}

void ColumnPrinter::TabTo(int column) {
    const double stop = (column < 1 ? 0 : column - 1) * ColumnWidth();
    if (x_ > stop + kSlack)
        NewLine();
    x_ = stop;
}

}  // namespace report
