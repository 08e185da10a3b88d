/*
 * Converts between stored scheduler lines, their six-field entries and the rows the window shows.
 * LoadEntries splits each line into an entry, StorePage writes edited rows back into the entries,
 * and SaveEntries rejoins every entry into a line. ShownRow turns stored codes into list positions
 * and a display time, and StoreRow turns them back into two-digit codes.
 */
#include "editors/logic/ScheduleFields.h"

#include <vector>

#include "model/CodePage.h"

namespace editors {

namespace {

// Position (0 to count - 1) of text among the two-digit codes "00", "01", ...;
// 0 when it is none of them.
int CodePosition(const std::string& text, int count) {
    for (int p = 0; p < count; ++p)
        if (PositionCode(p) == text)
            return p;
    // A code such as "FF", or any text not in the list, also lands on Skip.
    return 0;
}

// Characters from..from + count - 1 (1-based) of a UTF-8 text, as far as they exist.
std::string Mid(const std::string& text, std::size_t from, std::size_t count) {
    // Converts the 1-based position to the 0-based index Utf8Mid takes; position 0 yields an empty
    // text.
    return from < 1 ? std::string() : model::Utf8Mid(text, from - 1, count);
}

}  // namespace

int DisMonth(const std::string& Mn) {
    return CodePosition(model::TrimBlanks(Mn), static_cast<int>(kMonthItems.size()));
}

int DisWeekDay(const std::string& Wk) {
    return CodePosition(model::TrimBlanks(Wk), static_cast<int>(kWeekDayItems.size()));
}

int DisDOM(const std::string& DOM) {
    // DOM is not trimmed, so " 05" matches nothing and shows as Skip.
    return CodePosition(DOM, static_cast<int>(kMonthDayItems.size()));
}

std::string PositionCode(int position) {
    std::string code = std::to_string(position);
    // Pads to two digits only: 7 gives "07", while 31 stays "31".
    return code.size() < 2 ? "0" + code : code;
}

int Validate(int KeyAscii, int Ln) {
    if (KeyAscii >= '0' && KeyAscii <= '9')
        return KeyAscii;
    // With Ln 2 or 3 the star would land in the minute, so it is dropped.
    if (KeyAscii == '*' && (Ln < 2 || Ln == 4))
        return KeyAscii;
    if (KeyAscii == kBackspace)
        return KeyAscii;
    return 0;
}

model::ScheduleEntry EntryFromLine(const std::string& line) {
    // Fields sit at fixed positions: "1,03,15,02,08,30" gives Enabled "1", Month "03", MonthDay
    // "15", WeekDay "02", Hour "08", Minute "30".
    return {Mid(line, 1, 1), Mid(line, 3, 2),  Mid(line, 6, 2),
            Mid(line, 9, 2), Mid(line, 12, 2), Mid(line, 15, 2)};
}

std::string LineFromEntry(const model::ScheduleEntry& e) {
    return e.Enabled + "," + e.Month + "," + e.MonthDay + "," + e.WeekDay + "," + e.Hour + "," +
           e.Minute;
}

ScheduleRow ShownRow(const model::ScheduleEntry& e) {
    ScheduleRow row;
    row.enabled = e.Enabled != "0";
    // An "FF" hour shows as "**", so hour "FF" with minute "30" shows "**30".
    row.time = (e.Hour == "FF" ? std::string("**") : e.Hour) + e.Minute;
    row.weekDay = DisWeekDay(e.WeekDay);
    row.month = DisMonth(e.Month);
    row.monthDay = e.Month == "FF" ? 0 : DisDOM(e.MonthDay);
    return row;
}

void StoreRow(const ScheduleRow& row, model::ScheduleEntry& e) {
    e.Enabled = row.enabled ? "1" : "0";
    if (model::Utf8Length(row.time) == 4) {
        const std::string hour = Mid(row.time, 1, 2);
        // Reverses the display form: "**15" stores hour "FF" and minute "15".
        e.Hour = hour == "**" ? std::string("FF") : hour;
        e.Minute = Mid(row.time, 3, 2);
    } else {
        e.Hour = "00";
        e.Minute = "00";
    }
    if (row.weekDay >= 0)
        e.WeekDay = PositionCode(row.weekDay);
    if (row.month >= 0)
        e.Month = PositionCode(row.month);
    if (row.monthDay >= 0)
        e.MonthDay = PositionCode(row.monthDay);
}

void LoadEntries(const std::array<std::string, model::kScheduleEntries>& lines,
                 ScheduleEntries& entries) {
    for (int k = 0; k < model::kScheduleEntries; ++k)
        entries[k] = EntryFromLine(lines[k]);
}

void StorePage(const SchedulePage& rows, int group, ScheduleEntries& entries) {
    for (int r = 0; r < kRowsPerPage; ++r) {
        const int k = group + r;
        if (k >= 0 && k < model::kScheduleEntries)
            StoreRow(rows[r], entries[k]);
    }
}

void SaveEntries(const ScheduleEntries& entries,
                 std::array<std::string, model::kScheduleEntries>& lines) {
    for (int k = 0; k < model::kScheduleEntries; ++k)
        lines[k] = LineFromEntry(entries[k]);
}

}  // namespace editors
