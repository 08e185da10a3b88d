/*
 * Checks how the column printer lays out print statements on the recorder's character grid, and
 * what the recorder keeps for each page. The parameterised cases pair a list of statements with
 * the page text expected for them. Separate tests cover emphasis and font retention, dropping an
 * empty job, running over onto a second page, and converting stored font sizes to whole points and
 * back.
 */
#include <gtest/gtest.h>

#include "RecordingPrinter.h"
#include "report/core/ReportPages.h"

namespace report {
namespace {

using testing::PageText;
using testing::RecordingPrinter;

// One layout rule: the statements printed in order, each with whether it ends the line, and the
// page text the recorder should show for them.
struct StatementCase {
    const char* name;
    std::vector<std::pair<Statement, LineEnd>> statements;
    const char* page;  // as the recorder shows it, each line after its emphasis mark
};

// gtest calls PrintTo to name a parameter in its messages; printing only the name keeps it from
// dumping the raw bytes of the statements.
void PrintTo(const StatementCase& c, std::ostream* os) {
    *os << c.name;
}

class PrintStatementTest : public ::testing::TestWithParam<StatementCase> {};

// Every case is far shorter than a page, so exactly one job with one page is expected.
TEST_P(PrintStatementTest, LaysItsItemsOutOnTheLine) {
    RecordingPrinter printer;
    for (const auto& [items, end] : GetParam().statements)
        printer.Print(items, end);
    // The recorder moves a job into jobs only on EndDoc, so without this call jobs stays empty.
    printer.EndDoc();
    ASSERT_EQ(printer.jobs.size(), 1u);
    ASSERT_EQ(printer.jobs[0].pages.size(), 1u);
    EXPECT_EQ(printer.jobs[0].pages[0].Text(), PageText(GetParam().page));
}

// Yes ends the line after the statement; No leaves the position after its last item, so the next
// statement carries on from there, as the semicolon case shows.
constexpr LineEnd Slash = LineEnd::Yes;
constexpr LineEnd Semi = LineEnd::No;

// Each expected line begins with the recorder's emphasis mark, a blank here, so columns count from
// the second character. For example, T(4) puts "b" at column 3 from zero, giving " a  b". "abcdef"
// ends at column 6, so T(5) is behind it and moves to the next line with "x" at column 4. In the
// CR(2) case, the two breaks plus the statement's own line end leave three blank lines between "a"
// and "b".
INSTANTIATE_TEST_SUITE_P(
    Rules, PrintStatementTest,
    ::testing::Values(
        StatementCase{"NumbersHaveABlankForTheSignAndOneAfter",
                      {{{"#", N(7), "|", N(-12), "|", N(0), "|"}, Slash}},
                      " # 7 |-12 | 0 |\n"},
        StatementCase{"TabMovesToItsColumnCountedFromOne",
                      {{{T(1), "a", T(4), "b", T(10), "c"}, Slash}},
                      " a  b     c\n"},
        StatementCase{"TabAtThePositionStaysOnTheLine", {{{"abcd", T(5), "e"}, Slash}}, " abcde\n"},
        StatementCase{"TabBehindThePositionGoesToTheNextLine",
                      {{{"abcdef", T(5), "x", T(3), "y"}, Slash}},
                      " abcdef\n     x\n   y\n"},
        StatementCase{"SemicolonContinuesWhereTheLastItemEnded",
                      {{{T(3), "ab"}, Semi}, {{"cd"}, Semi}, {{T(8), "e"}, Slash}, {{"f"}, Slash}},
                      "   abcd e\n f\n"},
        StatementCase{
            "CrAndSlashLeaveOneBlankLine", {{{"a", CR()}, Slash}, {{"b"}, Slash}}, " a\n\n b\n"},
        StatementCase{"CrTimesKGivesKLineBreaks",
                      {{{"a"}, Slash}, {{CR(2)}, Slash}, {{"b"}, Slash}},
                      " a\n\n\n\n b\n"},
        StatementCase{"LineBreakInsideATextStartsAtTheMargin",
                      {{{T(4), "ab\r\ncd"}, Slash}},
                      "    ab\n cd\n"},
        StatementCase{"ColumnsCountCharactersNotBytes", {{{"Öl", T(4), "x"}, Slash}}, " Öl x\n"}),
    [](const auto& info) { return std::string(info.param.name); });

// Orientation is set before the first Print because the recorder opens the page, with its
// orientation, at that point.
TEST(RecordingPrinterTest, KeepsEmphasisFontAndOrientationOfEveryItem) {
    RecordingPrinter printer;
    printer.SetOrientation(Orientation::Landscape);
    printer.FontName("Courier");
    printer.FontSize(12);
    printer.Emphasis(true);
    printer.Print({T(2), "head"}, LineEnd::Yes);
    printer.Emphasis(false);
    printer.Print({T(2), "body"}, LineEnd::No);
    printer.Emphasis(true);
    printer.Print({" bold"}, LineEnd::Yes);
    printer.EndDoc();
    const auto& page = printer.jobs.at(0).pages.at(0);
    EXPECT_EQ(page.orientation, Orientation::Landscape);
    // The second line mixes an unemphasised span with an emphasised one, hence "~". " bold"
    // follows "body" directly because the statement before it used LineEnd::No.
    EXPECT_EQ(page.Text(), "* head\n~ body bold\n");
    // Each span keeps the font name and size that were set when it was drawn.
    for (const auto& span : page.Spans()) {
        EXPECT_EQ(span.font, "Courier");
        EXPECT_EQ(span.points, 12);
    }
}

// Setting an orientation opens no page; only Print does, so EndDoc keeps nothing.
TEST(RecordingPrinterTest, AJobWithNothingPrintedIsNoJob) {
    RecordingPrinter printer;
    printer.SetOrientation(Orientation::Portrait);
    printer.EndDoc();
    EXPECT_TRUE(printer.jobs.empty());
}

// With three lines to a page, the third line break starts page two, so "4" is alone on it.
TEST(RecordingPrinterTest, AFullPageGoesOnOnTheNextOne) {
    RecordingPrinter printer;
    // Set before printing, since NewLine reads the limit at every break.
    printer.portraitLines = 3;
    for (const char* line : {"1", "2", "3", "4"})
        printer.Print({line}, LineEnd::Yes);
    printer.EndDoc();
    ASSERT_EQ(printer.jobs.at(0).pages.size(), 2u);
    EXPECT_EQ(printer.jobs[0].pages[1].Text(), " 4\n");
}

struct FontSizeCase {
    const char* stored;
    std::optional<int> points;
};

class FontPointsTest : public ::testing::TestWithParam<FontSizeCase> {};

// The cases round a half to the even neighbour (10.5 to 10, 11.5 to 12) and accept surrounding
// blanks. They give no size for empty text, text with letters, a negative value, NaN, or a value
// that rounds to zero.
TEST_P(FontPointsTest, RoundsAHalfToTheEvenNeighbour) {
    EXPECT_EQ(FontPoints(GetParam().stored), GetParam().points) << GetParam().stored;
}

INSTANTIATE_TEST_SUITE_P(
    Sizes, FontPointsTest,
    ::testing::Values(FontSizeCase{"10", 10}, FontSizeCase{"10.5", 10}, FontSizeCase{"11.5", 12},
                      FontSizeCase{"11.6", 12}, FontSizeCase{"9.4", 9}, FontSizeCase{" 12 ", 12},
                      FontSizeCase{"", std::nullopt}, FontSizeCase{"Arial", std::nullopt},
                      FontSizeCase{"10pt", std::nullopt}, FontSizeCase{"0.4", std::nullopt},
                      FontSizeCase{"-8", std::nullopt}, FontSizeCase{"nan", std::nullopt}));

// The float 11.3, narrowed from a double, still writes back as "11.3" rather than as its full
// binary expansion.
TEST(FontSizeTextTest, StoresTheShortestTextOfTheSingleNumber) {
    EXPECT_EQ(FontSizeText(10.0f), "10");
    EXPECT_EQ(FontSizeText(10.5f), "10.5");
    EXPECT_EQ(FontSizeText(static_cast<float>(11.3)), "11.3");
}

}  // namespace
}  // namespace report
