#pragma once
// The printer as the report sees it: a handful of operations on the default
// printer, and print statements made of text items, number items and tab
// stops at character columns. The report's pages are plain code over this
// interface; the Qt printer and the tests' recorder implement it.
#include <stdexcept>
#include <string>
#include <vector>

namespace report {

enum class Orientation { Portrait = 1, Landscape = 2 };

// One item of a print statement.
struct PrintItem {
    enum class Kind { Text, Number, Tab };

    PrintItem(std::string value) : kind(Kind::Text), text(std::move(value)) {}
    PrintItem(const char* value) : kind(Kind::Text), text(value) {}

    Kind kind;
    std::string text;
    long long number = 0;
    int column = 0;
};

// A tab stop at character column n (column 1 is the left margin).
inline PrintItem T(int n) {
    PrintItem item("");
    item.kind = PrintItem::Kind::Tab;
    item.column = n;
    return item;
}

// A number item: its digits with a blank (or the minus sign) before them and a
// blank after them.
inline PrintItem N(long long value) {
    PrintItem item("");
    item.kind = PrintItem::Kind::Number;
    item.number = value;
    return item;
}

// A text item of k carriage return and line feed pairs.
inline PrintItem CR(int k = 1) {
    std::string breaks;
    for (int i = 0; i < k; ++i)
        breaks += "\r\n";
    return PrintItem(breaks);
}

using Statement = std::vector<PrintItem>;

// Whether a statement ends its line ("/") or leaves the position behind its
// last item for the next statement (";").
enum class LineEnd { Yes, No };

// What a printer operation raises when it cannot be carried out. The report
// skips the statement and goes on; the print window tells the user why.
class PrintError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class ReportPrinter {
public:
    virtual ~ReportPrinter() = default;

    virtual void FontName(const std::string& name) = 0;
    virtual void FontSize(int points) = 0;
    // Applies from the next page begun.
    virtual void SetOrientation(Orientation orientation) = 0;
    virtual void Emphasis(bool on) = 0;
    virtual void Print(const Statement& items, LineEnd end) = 0;
    // Ends the current print job.
    virtual void EndDoc() = 0;

    // Where the jobs go when no printer takes them: the folder their files
    // are written to. Empty while a printer takes them.
    virtual std::string FileFolder() { return {}; }
    // The names of the files that jobs were written to since the last call.
    virtual std::vector<std::string> TakeWrittenFiles() { return {}; }
};

// The rules of the print statement, over a back end that measures and draws
// text on the current line. Positions are in the back end's units, from the
// left margin.
class ColumnPrinter : public ReportPrinter {
public:
    void Print(const Statement& items, LineEnd end) override;

    // The text a number item prints.
    static std::string NumberText(long long value);

protected:
    // Width of the text in the current font and emphasis.
    virtual double TextWidth(const std::string& text) = 0;
    // Width of one character column: the average character width of the
    // current font.
    virtual double ColumnWidth() = 0;
    // Draws the text at position x of the current line.
    virtual void DrawText(double x, const std::string& text) = 0;
    // Moves to the start of the next line (of the next page, when this one is full).
    virtual void NewLine() = 0;

    // Back ends call it when they start a new job or page at its left margin.
    void ResetPosition() { x_ = 0; }

private:
    void PrintText(const std::string& text);
    void TabTo(int column);

    double x_ = 0;
};

}  // namespace report
