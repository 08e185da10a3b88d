/*
 * Turns the configuration into report lines and hands them to the printer one statement at a time.
 * Each statement runs through Attempt, which catches the exception a failing statement throws and
 * keeps its reason, so the rest of the page still prints. Each page here ends with EndDoc, so each
 * page is its own job. The voice-message and scheduler pages first fill the public fields
 * VoiceMessageText and PrintScheduleRow from the configuration's stored lines, then print from
 * them. Macro printouts go by ticked pairs, one job per pair.
 */
#include "report/core/ReportPages.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <utility>

#include "model/CodePage.h"
#include "transfer/MemoryImage.h"
#include "vocabulary/MacroCommands.h"

namespace report {
namespace {

// The largest size FontPoints accepts; a larger number counts as unusable, as a size below 1 does.
constexpr int kLargestFontPoints = 1000;

// Characters start..start+count-1 (from 1) of a model text.
std::string Mid(const std::string& text, std::size_t start, std::size_t count) {
    // Start counts from 1; a start of 0 gives nothing rather than an index below zero once 1 is
    // taken off.
    return start < 1 ? std::string() : model::Utf8Mid(text, start - 1, count);
}

// Indexed by the event macro's zero-based number, so EventMacTitles(0) titles the macro printed as
// "Event Macro 1".
const char* const kEventTitles[model::kEventMacros] = {
    "PORT #1 COR/CTCSS ACTIVE",
    "PORT #1 COR/CTCSS INACTIVE",
    "PORT #2 COR/CTCSS ACTIVE",
    "PORT #2 COR/CTCSS INACTIVE",
    "LOGIC INPUT #1 ACTIVE HIGH",
    "LOGIC INPUT #1 ACTIVE LOW",
    "LOGIC INPUT #2 ACTIVE HIGH",
    "LOGIC INPUT #2 ACTIVE LOW",
    "LOGIC INPUT #3 ACTIVE HIGH",
    "LOGIC INPUT #3 ACTIVE LOW",
    "LOGIC INPUT #4 ACTIVE HIGH",
    "LOGIC INPUT #4 ACTIVE LOW",
    "COURTESY TONE EVENT PORT #1",
    "COURTESY TONE EVENT PORT #2",
    "RESERVED",
    "SQUELCH TAIL MESSAGE",
    "TRANSMITTER DROP MESSAGE",
    "ID MESSAGE INITIAL",
    "ID MESSAGE PENDING",
    "ID MESSAGE FORCED",
    "ID MESSAGE FINAL",
    "TIMED MESSAGE #1",
    "TIMED MESSAGE #2",
    "DTMF ACCESS UP",
    "DTMF ACCESS DOWN",
    "PORT #2 RECEIVE ONLY",
    "PORT #2 CONNECT",
    "PORT #2 DISCONNECT",
    "PORT #2 AUTO-DISCONNECT",
    "SCHEDULER EVENT MACRO 30",
    "SCHEDULER EVENT MACRO 31",
    "SCHEDULER EVENT MACRO 32",
    "SCHEDULER EVENT MACRO 33",
    "SCHEDULER EVENT MACRO 34",
    "SCHEDULER EVENT MACRO 35",
    "SCHEDULER EVENT MACRO 36",
    "SCHEDULER EVENT MACRO 37",
    "SCHEDULER EVENT MACRO 38",
    "SCHEDULER EVENT MACRO 39",
    "SCHEDULER EVENT MACRO 40",
    "SCHEDULER EVENT MACRO 41",
    "SCHEDULER EVENT MACRO 42",
    "SCHEDULER EVENT MACRO 43",
    "SCHEDULER EVENT MACRO 44",
    "SCHEDULER EVENT MACRO 45",
    "SCHEDULER EVENT MACRO 46",
    "SCHEDULER EVENT MACRO 47",
    "SCHEDULER EVENT MACRO 48",
    "SCHEDULER EVENT MACRO 49",
    "POWER UP",
};

// A stored two-character code and the text the report prints for it.
struct CodeText {
    const char* code;
    const char* text;
};

constexpr CodeText kDaysOfWeek[] = {
    {"00", "Skip"},      {"01", "Sunday"},   {"02", "Monday"}, {"03", "Tuesday"},
    {"04", "Wednesday"}, {"05", "Thursday"}, {"06", "Friday"}, {"07", "Saturday"},
    {"08", "Weekdays"},  {"09", "Weekends"},
};

constexpr CodeText kMonths[] = {
    {"00", "----"},     {"01", "January"},   {"02", "February"}, {"03", "March"},
    {"04", "April"},    {"05", "May"},       {"06", "June"},     {"07", "July"},
    {"08", "August"},   {"09", "September"}, {"10", "October"},  {"11", "November"},
    {"12", "December"}, {"FF", "Skip"},
};

// The text of a scheduler code; a code the table lacks prints as it is stored,
// rather than the text of whatever row came before.
template <std::size_t Size>
std::string CodeName(const CodeText (&table)[Size], const std::string& code) {
    // The first entry whose code matches wins.
    for (const CodeText& entry : table)
        if (code == entry.code)
            return entry.text;
    return code;
}

// Step numbers print zero-padded, so step 3 prints as "03".
std::string TwoDigits(int n) {
    char text[8];
    std::snprintf(text, sizeof text, "%02d", n);
    return text;
}

}  // namespace

// The whole trimmed text must parse as one finite number, so "10pt" and "nan" are refused. A half
// rounds to the even neighbour: 10.5 has floor 10, which is even, and stays 10; 11.5 goes to 12;
// 10.6 goes to 11.
std::optional<int> FontPoints(const std::string& size) {
    const std::string number = model::TrimBlanks(size);
    if (number.empty())
        return std::nullopt;
    double value = 0;
    const char* end = number.data() + number.size();
    const auto [stop, error] = std::from_chars(number.data(), end, value);
    if (error != std::errc() || stop != end || !std::isfinite(value))
        return std::nullopt;
    double whole = std::floor(value);
    const double fraction = value - whole;
    if (fraction > 0.5 || (fraction == 0.5 && std::fmod(whole, 2.0) != 0))
        whole += 1;
    if (whole < 1 || whole > kLargestFontPoints)
        return std::nullopt;
    return static_cast<int>(whole);
}

// With no precision given, to_chars writes the shortest text that reads back as the same float; a
// failed conversion gives an empty string.
std::string FontSizeText(float points) {
    char text[32];
    const auto [end, error] = std::to_chars(text, text + sizeof text, points);
    return error == std::errc() ? std::string(text, end) : std::string();
}

ReportPages::ReportPages(ReportPrinter& printer, const model::Config& config,
                         const vocabulary::VoiceWords& words, ReportHost& host)
    : printer_(printer), config_(config), words_(words), host_(host) {}

// Hands over the reasons gathered so far and leaves the list empty for the next printout.
std::vector<std::string> ReportPages::TakeFailures() {
    return std::exchange(failures_, {});
}

// Only std::exception is caught. A reason already on the list is not added again, so a printer
// that fails on every line reports once.
template <class Fn>
void ReportPages::Attempt(Fn&& statement) {
    try {
        statement();
    } catch (const std::exception& e) {
        if (std::find(failures_.begin(), failures_.end(), e.what()) == failures_.end())
            failures_.emplace_back(e.what());
    }
}

void ReportPages::Line(const Statement& items) {
    Attempt([&] { printer_.Print(items, LineEnd::Yes); });
}

void ReportPages::Continue(const Statement& items) {
    Attempt([&] { printer_.Print(items, LineEnd::No); });
}

// An emphasised line followed by one blank line.
void ReportPages::Heading(const Statement& items) {
    Emphasised(items, LineEnd::Yes);
    Line({CR()});
}

// Emphasis is turned off even when the print failed, so the lines after it are not left bold.
void ReportPages::Emphasised(const Statement& items, LineEnd end) {
    Attempt([&] { printer_.Emphasis(true); });
    Attempt([&] { printer_.Print(items, end); });
    Attempt([&] { printer_.Emphasis(false); });
}

void ReportPages::SetOrientation(Orientation orientation) {
    Attempt([&] { printer_.SetOrientation(orientation); });
}

void ReportPages::EndDoc() {
    Attempt([&] { printer_.EndDoc(); });
}

// Settings are read from the host each time a page starts. A size FontPoints refuses is never
// sent, so the printer keeps the size it had before.
void ReportPages::PageHeading(bool WithPageSet) {
    if (WithPageSet)
        SetOrientation(Orientation::Portrait);
    Attempt([&] { printer_.FontName(host_.PrinterFont()); });
    if (const auto points = FontPoints(host_.PrinterFontSize()))
        Attempt([&] { printer_.FontSize(*points); });
    Line({CR()});
    const std::string path = host_.CurrentPath();
    if (path.empty())
        Line({T(8), "File: No File Name Assigned"});
    else
        Line({T(8), "File: " + path});
    Line({T(8), "Print Date: " + host_.Today()});
    Line({CR(2)});
}

// Channel X is character X+1 of the zone's string: channel 0 reads the first character.
std::string ReportPages::Pchannel(const std::string& Zn, int X) {
    if (X < 0 || X > 7)
        return {};
    return Mid(Zn, X + 1, 1) == "1" ? "X" : " ";
}

// Pages 6 and 7: the voice messages as words, ten to a landscape page.
void ReportPages::PrintPage6() {
    // Every message is rebuilt each time. One with no fields or more than 15 stays empty. Field k
    // is the 3-character code starting at character 1+4k, so field 2 is characters 9 to 11.
    for (int i = 0; i < model::kMessages; ++i) {
        std::string& text = VoiceMessageText[i];
        text.clear();
        const std::string& message = config_.MessageLines[i];
        const int n = transfer::CountFields(message);
        if (n < 1 || n > 15)
            continue;
        for (int k = 0; k < n; ++k)
            text += vocabulary::WordFromCode(words_, Mid(message, 1 + 4 * k, 3)) + " ";
    }
    PrintMessagePage(0, "Voice Identification Messages (Page 1 of 2)");
    PrintMessagePage(10, "Voice Identification Messages (Page 2 of 2)");
    SetOrientation(Orientation::Portrait);
}

// Prints kMessages/2 messages from first on, in landscape. It ends its job, so each half is its
// own printout.
void ReportPages::PrintMessagePage(int first, const char* title) {
    SetOrientation(Orientation::Landscape);
    PageHeading(false);
    Heading({T(8), title});
    for (int i = first; i < first + model::kMessages / 2; ++i) {
        Line({T(8), "Message #" + std::to_string(i + 1)});
        Line({T(8), "Configured as: " + VoiceMessageText[i]});
        Continue({CR()});
    }
    EndDoc();
}

// Report page 8: the scheduler entries.
void ReportPages::PrintPage7() {
    Heading({T(8), "Scheduler Settings"});
    Emphasised(
        {T(30), "En", T(35), "Time", T(45), "Day Of Week", T(65), "Month", T(76), "Day Of Month"},
        LineEnd::No);
    // FillSchSt writes the shared PrintScheduleRow, which is then read for this row before the
    // next entry overwrites it.
    for (int i = 0; i < model::kScheduleEntries; ++i) {
        FillSchSt(i);
        const ScheduleRow& row = PrintScheduleRow;
        // Entries are numbered from 30, so entry 0 prints as "Scheduler #30".
        Line({T(8), "Scheduler #", N(i + 30), T(30), row.Enabled, T(35), row.Time, T(45),
              row.DayOfWeek, T(65), row.Month, T(76), row.DayOfMonth, CR()});
    }
    EndDoc();
}

// An index out of range leaves the previous row untouched. The stored line holds the enable flag
// at character 1, month at 3-4, day of month at 6-7, day of week at 9-10, hour at 12-13 and minute
// at 15-16. So a line starting "1 03 00 02 07 30" gives "X", March, "Skip", Monday and "07:30".
void ReportPages::FillSchSt(int P) {
    if (P < 0 || P >= model::kScheduleEntries)
        return;
    const std::string& L = config_.ScheduleLines[P];
    ScheduleRow& row = PrintScheduleRow;
    row.Enabled = Mid(L, 1, 1) == "1" ? "X" : "";
    row.Time = Mid(L, 12, 2) + ":" + Mid(L, 15, 2);
    row.DayOfWeek = CodeName(kDaysOfWeek, Mid(L, 9, 2));
    row.Month = CodeName(kMonths, Mid(L, 3, 2));
    const std::string day = Mid(L, 6, 2);
    row.DayOfMonth = day == "00" ? "Skip" : day;
}

std::string ReportPages::EventMacTitles(int EMacNum) {
    if (EMacNum < 0 || EMacNum >= model::kEventMacros)
        return {};
    return kEventTitles[EMacNum];
}

template <std::size_t Pairs, class PrintMacro>
void ReportPages::PrintPairs(const std::array<bool, Pairs>& ticked, PrintMacro printMacro) {
    // Pair i covers macros 2i and 2i+1: pair 3 prints macros 6 and 7, headed 7 and 8. The host is
    // told of each request before its page starts, in portrait.
    for (std::size_t i = 0; i < Pairs; ++i) {
        if (!ticked[i])
            continue;
        host_.Dispatch();
        PageHeading(true);
        const int m = 2 * static_cast<int>(i);
        printMacro(m);
        Line({CR(3)});
        printMacro(m + 1);
        EndDoc();
    }
}

// One line per step, all kMacroSteps of them, empty ones included, after a blank line.
void ReportPages::PrintSteps(const std::array<std::string, model::kMacroSteps>& steps) {
    Line({CR()});
    for (int s = 0; s < model::kMacroSteps; ++s)
        Line({T(8), TwoDigits(s + 1), ": ", vocabulary::MacroCommandText(steps[s])});
}

void ReportPages::PrintEventMacros(const std::array<bool, kEventPairs>& ticked) {
    PrintPairs(ticked, [this](int m) {
        const model::EventMacro& macro = config_.EventMacros[m];
        Heading({T(8), "Event Macro ", std::to_string(m + 1), T(30), EventMacTitles(m)});
        Line({T(8), macro.Enabled ? "Enabled" : "Disabled"});
        PrintSteps(macro.Steps);
    });
}

void ReportPages::PrintUserMacros(const std::array<bool, kUserPairs>& ticked) {
    PrintPairs(ticked, [this](int m) {
        const model::UserMacro& macro = config_.UserMacros[m];
        Heading({T(8), "User Macro ", std::to_string(m + 1), T(30), config_.UserMacroIds[m]});
        Line({T(8), macro.Enabled ? "Enabled" : "Disabled"});
        Line({T(8), "Assigned Code: " + macro.Code});
        PrintSteps(macro.Steps);
    });
}

}  // namespace report
