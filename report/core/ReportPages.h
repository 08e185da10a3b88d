#pragma once
// The paper report of the configuration: the page heading, report pages 1 to
// 8 and the printouts of the event and user macros by pairs, each page its
// own print job. Every statement that fails is skipped and the page goes on;
// the reasons are kept for the print window to show.
#include <array>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "model/Config.h"
#include "report/core/ReportPrinter.h"
#include "vocabulary/VoiceWords.h"

namespace report {

inline constexpr int kEventPairs = model::kEventMacros / 2;
inline constexpr int kUserPairs = model::kUserMacros / 2;

// What the pages need of the program around them, read at the moment of printing.
class ReportHost {
public:
    virtual ~ReportHost() = default;
    // The report font, as the settings hold it (name; size in points as text).
    virtual std::string PrinterFont() const = 0;
    virtual std::string PrinterFontSize() const = 0;
    // The current data-file path as the main window shows it; empty when none.
    virtual std::string CurrentPath() const = 0;
    // Today's date as the system writes it in short form.
    virtual std::string Today() const = 0;
    // Tells the user that a print request went out.
    virtual void Dispatch() = 0;
};

// One scheduler entry as page 8 prints it.
struct ScheduleRow {
    std::string Enabled, Time, DayOfWeek, Month, DayOfMonth;
};

// The whole number of points a stored font size prints in (a half rounds to
// the even neighbour); nothing when the text is not a usable size.
std::optional<int> FontPoints(const std::string& size);
// A size chosen in the font dialog as the settings store it: the shortest
// text that reads back as the same single-precision number ("10", "10.5").
std::string FontSizeText(float points);

class ReportPages {
public:
    ReportPages(ReportPrinter& printer, const model::Config& config,
                const vocabulary::VoiceWords& words, ReportHost& host);

    // Starts a report page: orientation (portrait, when asked), font, and the
    // lines of the file path and the date.
    void PageHeading(bool WithPageSet);
    // "X" when channel X (0..7) of the zone's bit string is on, a blank when it
    // is not, nothing for a channel outside 0..7.
    static std::string Pchannel(const std::string& Zn, int X);

    void PrintPage1();    // zones 1 to 4
    void PrintPage1_1();  // zones 5 to 8
    void PrintPage3();    // control and unlock codes
    void PrintPage4();    // timers
    void PrintPage5();    // courtesy tones and CW identification
    void PrintPage6();    // voice messages, two landscape jobs with their own headings
    void PrintPage7();    // scheduler (report page 8)
    // One job per ticked pair, each with its own request marker and heading;
    // nothing at all when no pair is ticked.
    void PrintEventMacros(const std::array<bool, kEventPairs>& ticked);
    void PrintUserMacros(const std::array<bool, kUserPairs>& ticked);

    static std::string EventMacTitles(int EMacNum);
    void FillSchSt(int P);

    std::array<std::string, model::kMessages> VoiceMessageText;
    ScheduleRow PrintScheduleRow;

    // Why statements failed since the last call, each reason once, in order.
    std::vector<std::string> TakeFailures();

private:
    template <class Fn>
    void Attempt(Fn&& statement);
    // "/", ";", [h] and [e] of the report lines, and the printer's own operations.
    void Line(const Statement& items);
    void Continue(const Statement& items);
    void Heading(const Statement& items);
    void Emphasised(const Statement& items, LineEnd end);
    void SetOrientation(Orientation orientation);
    void EndDoc();

    void TitledRows(const char* heading, std::string (*title)(int),
                    std::span<const std::string> values);
    void ZonePage(int firstZone);
    void ZoneRow(int zone, int channel);
    void PrintMessagePage(int first, const char* title);
    template <std::size_t Pairs, class PrintMacro>
    void PrintPairs(const std::array<bool, Pairs>& ticked, PrintMacro printMacro);
    void PrintSteps(const std::array<std::string, model::kMacroSteps>& steps);

    ReportPrinter& printer_;
    const model::Config& config_;
    const vocabulary::VoiceWords& words_;
    ReportHost& host_;
    std::vector<std::string> failures_;
};

}  // namespace report
