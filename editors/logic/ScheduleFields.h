#pragma once
// How the scheduler window reads, shows and stores one entry. Entry lines are
// "E,MO,DM,DW,HH,MN"; the controller and saved files rely on these exact forms
// ("FF" hour for every hour, hour and minute stored as typed), so nothing here
// range-checks a time.
#include <array>
#include <string>

#include "editors/logic/KeyCodes.h"
#include "model/Config.h"
#include "vocabulary/OptionLists.h"

namespace editors {

// The items of the three lists of a row; an item's position is its code.
inline constexpr std::array<vocabulary::OptionEntry, 10> kWeekDayItems = {{
    {0, "Skip"},
    {1, "Sunday"},
    {2, "Monday"},
    {3, "Tuesday"},
    {4, "Wednesday"},
    {5, "Thursday"},
    {6, "Friday"},
    {7, "Saturday"},
    {8, "Weekdays"},
    {9, "Weekends"},
}};
inline constexpr std::array<vocabulary::OptionEntry, 13> kMonthItems = {{
    {0, "Skip"},
    {1, "January"},
    {2, "February"},
    {3, "March"},
    {4, "April"},
    {5, "May"},
    {6, "June"},
    {7, "July"},
    {8, "August"},
    {9, "September"},
    {10, "October"},
    {11, "November"},
    {12, "December"},
}};
inline constexpr std::array<vocabulary::OptionEntry, 32> kMonthDayItems = {{
    {0, "Skip"}, {1, "1"},   {2, "2"},   {3, "3"},   {4, "4"},   {5, "5"},   {6, "6"},   {7, "7"},
    {8, "8"},    {9, "9"},   {10, "10"}, {11, "11"}, {12, "12"}, {13, "13"}, {14, "14"}, {15, "15"},
    {16, "16"},  {17, "17"}, {18, "18"}, {19, "19"}, {20, "20"}, {21, "21"}, {22, "22"}, {23, "23"},
    {24, "24"},  {25, "25"}, {26, "26"}, {27, "27"}, {28, "28"}, {29, "29"}, {30, "30"}, {31, "31"},
}};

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
