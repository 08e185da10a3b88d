/*
 * Records what the column printer draws instead of sending it anywhere. Print opens a job's first
 * page on first use and then hands the statement to the base class. The base class calls
 * TextWidth, DrawText and NewLine, which place spans on the current line and start a new page once
 * the line count reaches the limit for the orientation. EndDoc keeps the job only if something was
 * printed and then resets all per-job state. Text renders a page back onto a grid with one column
 * per character.
 */
#include "RecordingPrinter.h"

#include <cmath>

#include "model/CodePage.h"

namespace report::testing {
namespace {

// The characters of a UTF-8 text, one string each.
std::vector<std::string> Characters(const std::string& text) {
    // The lead byte alone sets the length, so a stray continuation byte counts as one character,
    // and a cut-off last sequence is shortened by substr. For "Öl", the lead of "Ö" is at least
    // 0xC0, so it takes two bytes and "l" takes one: two characters.
    std::vector<std::string> out;
    for (std::size_t i = 0; i < text.size();) {
        std::size_t length = 1;
        const auto lead = static_cast<unsigned char>(text[i]);
        if (lead >= 0xF0)
            length = 4;
        else if (lead >= 0xE0)
            length = 3;
        else if (lead >= 0xC0)
            length = 2;
        out.push_back(text.substr(i, length));
        i += length;
    }
    return out;
}

}  // namespace

std::string RecordedPage::Text() const {
    std::vector<std::string> rows;
    for (const auto& spans : lines) {
        std::vector<std::string> grid;
        int emphasised = 0;
        for (const Span& span : spans) {
            const auto chars = Characters(span.text);
            // Grows the grid with blanks, so gaps before a span stay blank and a later span
            // overwrites an earlier one in the same columns.
            if (grid.size() < span.column + chars.size())
                grid.resize(span.column + chars.size(), " ");
            for (std::size_t c = 0; c < chars.size(); ++c)
                grid[span.column + c] = chars[c];
            emphasised += span.emphasis ? 1 : 0;
        }
        // A line with no spans counts zero emphasised spans and takes the blank mark, which the
        // trim below removes again, so the line becomes an empty row.
        std::string row = emphasised == 0                                ? " "
                          : emphasised == static_cast<int>(spans.size()) ? "*"
                                                                         : "~";
        for (const std::string& c : grid)
            row += c;
        // For a row of only blanks, find_last_not_of gives npos, and npos + 1 wraps to 0, which
        // empties the row.
        row.erase(row.find_last_not_of(' ') + 1);
        rows.push_back(row);
    }
    // Drops empty rows at the bottom, including lines that NewLine moved past without drawing on
    // them.
    while (!rows.empty() && rows.back().empty())
        rows.pop_back();
    std::string text;
    for (const std::string& row : rows)
        text += row + "\n";
    return text;
}

std::vector<Span> RecordedPage::Spans() const {
    std::vector<Span> all;
    for (const auto& spans : lines)
        all.insert(all.end(), spans.begin(), spans.end());
    return all;
}

void RecordingPrinter::FontName(const std::string& name) {
    font_ = name;
}

void RecordingPrinter::FontSize(int points) {
    points_ = points;
}

void RecordingPrinter::SetOrientation(Orientation orientation) {
    orientation_ = orientation;
}

void RecordingPrinter::Emphasis(bool on) {
    emphasis_ = on;
}

void RecordingPrinter::Print(const Statement& items, LineEnd end) {
    // Checked before any page opens, so a failing statement leaves the job unprinted and EndDoc
    // records nothing.
    if (!failWith.empty())
        throw PrintError(failWith);
    if (!printed_) {
        printed_ = true;
        // The first page takes the orientation current at the first Print; pages started by
        // NewLine take the orientation current at that break.
        job_.pages.push_back({orientation_, {}});
        line_ = 0;
    }
    ColumnPrinter::Print(items, end);
}

void RecordingPrinter::EndDoc() {
    if (printed_)
        jobs.push_back(std::move(job_));
    job_ = {};
    printed_ = false;
    ResetPosition();
}

double RecordingPrinter::TextWidth(const std::string& text) {
    // Width in characters, which matches a column width of 1, so every x the base class computes
    // is a column number.
    return static_cast<double>(model::Utf8Length(text));
}

RecordedPage& RecordingPrinter::Page() {
    RecordedPage& page = job_.pages.back();
    // Pads the page out to the current line, so lines skipped by NewLine exist as empty lines.
    if (static_cast<int>(page.lines.size()) <= line_)
        page.lines.resize(line_ + 1);
    return page;
}

void RecordingPrinter::DrawText(double x, const std::string& text) {
    // x is rounded to the nearest whole column.
    Page().lines[line_].push_back(
        {static_cast<int>(std::lround(x)), text, emphasis_, font_, points_});
}

void RecordingPrinter::NewLine() {
    ++line_;
    // The limit comes from the page being filled, not from orientation_. A change of orientation
    // therefore only shows on the page that the break starts.
    const int perPage =
        job_.pages.back().orientation == Orientation::Landscape ? landscapeLines : portraitLines;
    if (line_ >= perPage) {
        job_.pages.push_back({orientation_, {}});
        line_ = 0;
    }
}

std::string PageText(const char* text) {
    std::string page(text);
    // Removes only one leading break, so a literal can start on the line after R"( and still keep
    // any blank lines after it.
    if (!page.empty() && page.front() == '\n')
        page.erase(0, 1);
    return page;
}

}  // namespace report::testing
