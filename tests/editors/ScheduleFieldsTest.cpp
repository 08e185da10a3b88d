/*
 * Checks the schedule-editing helpers without any window. It covers how two-character stored codes
 * become list positions for month, week day and day of month, which keys the time box accepts at a
 * given length, and how a stored line becomes a shown row and is written back. Each table case
 * runs under SCOPED_TRACE, so a failure names its input. The row tests chain EntryFromLine,
 * ShownRow, StoreRow and LineFromEntry, so a change in any one of them shows up as a changed
 * stored line.
 */
#include <gtest/gtest.h>

#include <string>

#include "editors/logic/ScheduleFields.h"

using namespace editors;

namespace {

// A code gives a position only when it is a two-character number inside each list's range: months
// reach 12, week days 9 and days of month 31, so "10" is a month and a day but no week day. Codes
// such as "FF", "32", "ff", "-1" or a single digit give 0. A blank-padded " 03" or "03 " still
// gives 3 for month and week day but 0 for day of month, so the three lookups treat padding
// differently.
TEST(ScheduleFields, StoredCodesGiveListPositionsAndUnknownCodesSkip) {
    struct Case {
        std::string code;
        int month, weekDay, monthDay;
    };
    const Case cases[] = {
        {"00", 0, 0, 0},   {"01", 1, 1, 1},   {"07", 7, 7, 7},  {"09", 9, 9, 9},
        {"10", 10, 0, 10}, {"12", 12, 0, 12}, {"13", 0, 0, 13}, {"31", 0, 0, 31},
        {"32", 0, 0, 0},   {"FF", 0, 0, 0},   {"", 0, 0, 0},    {"1", 0, 0, 0},
        {" 03", 3, 3, 0},  {"03 ", 3, 3, 0},  {"ff", 0, 0, 0},  {"-1", 0, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("code \"" + c.code + "\"");
        EXPECT_EQ(DisMonth(c.code), c.month);
        EXPECT_EQ(DisWeekDay(c.code), c.weekDay);
        EXPECT_EQ(DisDOM(c.code), c.monthDay);
    }
}

// Validate returns the key itself when it is taken and 0 when it is refused; Ln is the box's
// current text length. Digits and backspace pass even at length 4, so the four-character limit is
// left to the box. Among lengths 0 to 4, an asterisk passes only at 0, 1 and 4. Letters, blank,
// colon, Enter and Ctrl+V are refused.
TEST(ScheduleFields, TimeBoxKeysAreDigitsBackspaceAndAsterisksForTheHour) {
    struct Case {
        char key;
        int Ln;
        bool taken;
    };
    const Case cases[] = {
        {'0', 0, true},  {'9', 3, true},   {'5', 4, true},  // a full box refuses it by its length
        {'*', 0, true},  {'*', 1, true},   {'*', 2, false},    {'*', 3, false}, {'*', 4, true},
        {'\b', 0, true}, {'\b', 4, true},  {'a', 0, false},    {'F', 0, false}, {' ', 1, false},
        {':', 2, false}, {'\r', 2, false}, {'\x16', 0, false},  // Ctrl+V
    };
    for (const auto& c : cases) {
        // std::to_string on a char prints its numeric value, which keeps backspace and Ctrl+V
        // readable in the trace.
        SCOPED_TRACE(std::string("key ") + std::to_string(c.key) + " at " + std::to_string(c.Ln));
        EXPECT_EQ(Validate(c.key, c.Ln), c.taken ? c.key : 0);
    }
}

TEST(ScheduleFields, EntriesShowAndStoreAsTheWindowKeepsThem) {
    // line read, what its row shows (enabled, time, week day, month, day), the
    // line after the row is stored unchanged
    struct Case {
        std::string line;
        bool enabled;
        std::string time;
        int weekDay, month, monthDay;
        std::string stored;
    };
    // In the first case the month "FF" shows no month and the day "15" also shows as 0, so both
    // store back as "00". The hour "FF" shows as "**" and stores back as "FF". A line with a
    // missing minute gives the time "07", which is too short and stores as midnight. An empty line
    // reads as enabled with every field zero.
    const Case cases[] = {
        {"1,FF,15,03,FF,20", true, "**20", 3, 0, 0, "1,00,00,03,FF,20"},
        {"0,00,00,00,00,00", false, "0000", 0, 0, 0, "0,00,00,00,00,00"},
        {"1,12,31,09,23,59", true, "2359", 9, 12, 31, "1,12,31,09,23,59"},
        {"1,02,30,08,25,75", true, "2575", 8, 2, 30, "1,02,30,08,25,75"},
        {",03,05,01,07,30", true, "7,0", 0, 0, 0, "1,00,00,00,00,00"},  // fields shifted
        {"X,03,05,01,07,30", true, "0730", 1, 3, 5, "1,03,05,01,07,30"},
        {"1,3 ,05,1 ,07,30", true, "0730", 0, 0, 5, "1,00,05,00,07,30"},  // "3" is no code
        {"1,05,05,02,07", true, "07", 2, 5, 5, "1,05,05,02,00,00"},
        {"", true, "", 0, 0, 0, "1,00,00,00,00,00"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("line \"" + c.line + "\"");
        model::ScheduleEntry entry = EntryFromLine(c.line);
        const ScheduleRow row = ShownRow(entry);
        EXPECT_EQ(row.enabled, c.enabled);
        EXPECT_EQ(row.time, c.time);
        EXPECT_EQ(row.weekDay, c.weekDay);
        EXPECT_EQ(row.month, c.month);
        EXPECT_EQ(row.monthDay, c.monthDay);
        StoreRow(row, entry);
        EXPECT_EQ(LineFromEntry(entry), c.stored);
    }
}

// A four-character time splits into hour and minute as typed, except that "**" in the hour stores
// as "FF". Partial asterisks such as "*1", or "**" in the minute, are kept as typed. Any other
// length, whether short, long or empty, stores "00" for both.
TEST(ScheduleFields, TheTimeBoxStoresFourCharactersAsTypedAndAnythingElseAsMidnight) {
    struct Case {
        std::string time, hour, minute;
    };
    const Case cases[] = {
        {"**45", "FF", "45"}, {"2575", "25", "75"},  {"0000", "00", "00"}, {"730", "00", "00"},
        {"", "00", "00"},     {"07301", "00", "00"}, {"*145", "*1", "45"}, {"12**", "12", "**"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("time \"" + c.time + "\"");
        // Hour and minute start at "11", so a result of "00" proves that StoreRow overwrote them
        // rather than leaving them.
        model::ScheduleEntry entry{"1", "01", "01", "01", "11", "11"};
        StoreRow({true, c.time, 1, 1, 1}, entry);
        EXPECT_EQ(entry.Hour, c.hour);
        EXPECT_EQ(entry.Minute, c.minute);
    }
}

// Each line differs through k % 10 (entry 3 has day "03", entry 13 also "03"), so a write to the
// wrong entry changes its saved line. Row {false, "1230", 8, 6, 15} is expected back as
// "0,06,15,08,12,30": disabled, month position 6, day 15, week day 8, hour 12, minute 30.
TEST(ScheduleFields, StoringAPageTouchesOnlyItsFiveEntries) {
    std::array<std::string, model::kScheduleEntries> lines;
    for (int k = 0; k < model::kScheduleEntries; ++k)
        lines[k] = "1,FF,0" + std::to_string(k % 10) + ",03,FF,20";
    ScheduleEntries entries;
    LoadEntries(lines, entries);

    SchedulePage rows;
    rows.fill({false, "1230", 8, 6, 15});
    // A start index of 5 sends the page's five rows to entries 5 to 9.
    StorePage(rows, 5, entries);
    std::array<std::string, model::kScheduleEntries> written;
    SaveEntries(entries, written);

    for (int k = 0; k < model::kScheduleEntries; ++k) {
        SCOPED_TRACE(k);
        if (k >= 5 && k < 10)
            EXPECT_EQ(written[k], "0,06,15,08,12,30");
        else
            EXPECT_EQ(written[k], lines[k]);
    }

    // A page past the end stores only the entries that exist.
    StorePage(rows, 17, entries);
    // Start 17 covers entries 17, 18 and 19 at most, so entry 19 is written from the page's third
    // row and StorePage has to stop at the array's end.
    EXPECT_EQ(LineFromEntry(entries[19]), "0,06,15,08,12,30");
}

// A selection of -1 in all three lists keeps the stored month "FF", day "15" and week day "03".
// The time "**20" stores back as hour "FF" and minute "20", so the line is unchanged.
TEST(ScheduleFields, AListWithoutASelectionKeepsItsField) {
    model::ScheduleEntry entry{"1", "FF", "15", "03", "FF", "20"};
    StoreRow({true, "**20", -1, -1, -1}, entry);
    EXPECT_EQ(LineFromEntry(entry), "1,FF,15,03,FF,20");
}

}  // namespace
