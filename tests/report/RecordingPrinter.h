#pragma once
// A printer that keeps what it was given: each job as its pages, each page as
// lines of text items at their character columns, with their emphasis and
// font, and the page's orientation. Every character is one column wide, so a
// page reads back as plain text laid out on a character grid.
#include <string>
#include <vector>

#include "report/core/ReportPrinter.h"

namespace report::testing {

struct Span {
    int column = 0;  // from 0 at the left margin
    std::string text;
    bool emphasis = false;
    std::string font;
    int points = 0;
};

struct RecordedPage {
    Orientation orientation = Orientation::Portrait;
    std::vector<std::vector<Span>> lines;

    // The page on its character grid, line by line. Each line starts with a
    // mark: "*" when all of it is emphasised, "~" when part of it is, a blank
    // when none is; trailing blanks and the empty lines at the end are left off.
    std::string Text() const;
    std::vector<Span> Spans() const;
};

struct RecordedJob {
    std::vector<RecordedPage> pages;
};

class RecordingPrinter : public ColumnPrinter {
public:
    void FontName(const std::string& name) override;
    void FontSize(int points) override;
    void SetOrientation(Orientation orientation) override;
    void Emphasis(bool on) override;
    void Print(const Statement& items, LineEnd end) override;
    void EndDoc() override;

    // The jobs ended so far; a job ends with EndDoc and counts once something
    // was printed in it.
    std::vector<RecordedJob> jobs;
    // Lines to a page before the next page starts.
    int portraitLines = 66;
    int landscapeLines = 51;
    // When set, every print statement fails with this reason.
    std::string failWith;

protected:
    double TextWidth(const std::string& text) override;
    double ColumnWidth() override { return 1; }
    void DrawText(double x, const std::string& text) override;
    void NewLine() override;

private:
    RecordedPage& Page();

    std::string font_;
    int points_ = 0;
    Orientation orientation_ = Orientation::Portrait;
    bool emphasis_ = false;
    bool printed_ = false;
    RecordedJob job_;
    int line_ = 0;
};

// The expected page of a test: the raw text without its first line break.
std::string PageText(const char* text);

}  // namespace report::testing
