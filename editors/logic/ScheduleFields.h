#pragma once
// How the scheduler window reads, shows and stores one entry. Entry lines are
// "E,MO,DM,DW,HH,MN"; the controller and saved files rely on these exact forms
// ("FF" hour for every hour, hour and minute stored as typed), so nothing here
// range-checks a time.
#include <array>
#include <string>

#include "model/Config.h"

namespace editors {

// List positions of the stored codes; 0 (Skip) for any code the list lacks.
// Month and day of week are compared after trimming blanks, the day of month as
// stored.
int DisMonth(const std::string& Mn);
int DisWeekDay(const std::string& Wk);
int DisDOM(const std::string& DOM);

// A list position as the two-digit code it stands for ("00", "07", "31").
std::string PositionCode(int position);

// Key filter of the time boxes: the key to let through, or 0 to drop it. Ln is
// the box's text length before the key. "*" only fits the hour ("**"), so it
// is taken as one of the first two characters or to replace a full box.
inline constexpr int kBackspace = 8;
int Validate(int KeyAscii, int Ln);

// One stored line split into its six fields by character position; a short
// line gives short or empty fields.
model::ScheduleEntry EntryFromLine(const std::string& line);
// The six fields joined by commas.
std::string LineFromEntry(const model::ScheduleEntry& entry);

// What one row of the window shows or holds.
struct ScheduleRow {
    bool enabled = false;
    std::string time;  // hour then minute, "**" as the hour for every hour
    int weekDay = 0;   // list positions
    int month = 0;
    int monthDay = 0;
};

// The row that shows an entry. A day of month under month "FF" shows as Skip.
ScheduleRow ShownRow(const model::ScheduleEntry& entry);
// Stores a row into its entry. A time that is not exactly four characters
// stores "00" and "00"; a list without a selection (position -1) leaves its
// field as it was.
void StoreRow(const ScheduleRow& row, model::ScheduleEntry& entry);

// The working copy, page by page. The window shows five entries at a time;
// page g (0 to 3) holds entries 5g to 5g + 4.
inline constexpr int kRowsPerPage = 5;
using ScheduleEntries = std::array<model::ScheduleEntry, model::kScheduleEntries>;
using SchedulePage = std::array<ScheduleRow, kRowsPerPage>;

// Rebuilds every entry from the stored lines.
void LoadEntries(const std::array<std::string, model::kScheduleEntries>& lines,
                 ScheduleEntries& entries);
// Stores the rows of a page into entries group to group + 4 (rows past the
// last entry are dropped).
void StorePage(const SchedulePage& rows, int group, ScheduleEntries& entries);
// Rewrites every stored line from the working copy.
void SaveEntries(const ScheduleEntries& entries,
                 std::array<std::string, model::kScheduleEntries>& lines);

}  // namespace editors
