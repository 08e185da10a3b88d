/*
 * Drives ReportPages against the recording printer. Whole printed pages of the default
 * configuration are compared, and single lines are checked after config fields are edited. The
 * fixture loads the defaults and the voice words, then builds ReportPages over the printer,
 * config, words and a Host stub that supplies the font, size, path and print date, and counts
 * Dispatch calls. Page procedures are preceded by PageHeading and close their own job; PageHeading
 * alone does not, so tests that only print headings call EndDoc themselves. Page reads the pages
 * of all jobs in one sequence.
 */
#include <gtest/gtest.h>

#include "NoList.h"
#include "RecordingPrinter.h"
#include "model/Config.h"
#include "report/core/ReportPages.h"

namespace report {
namespace {

using testing::PageText;
using testing::RecordingPrinter;

using testing::NoList;

// Stub host whose fields the tests change between calls; ReportPages reads them each time it
// prints a heading.
class Host : public ReportHost {
public:
    std::string PrinterFont() const override { return font; }
    std::string PrinterFontSize() const override { return size; }
    std::string CurrentPath() const override { return path; }
    // A fixed value, so every heading compares equal to kHeading.
    std::string Today() const override { return "12/12/2026"; }
    // Counted, and the macro tests expect one call for each job they print.
    void Dispatch() override { ++dispatched; }

    std::string font = "Arial";
    std::string size = "10";
    std::string path;
    int dispatched = 0;
};

class ReportPagesTest : public ::testing::Test {
protected:
    // The word table must be filled before any message code can be turned into words; the three
    // lists only take the items and are dropped afterwards.
    ReportPagesTest() {
        model::LoadDefaults(config, copies);
        NoList a, b, c;
        vocabulary::LoadVoiceWords(words, a, b, c);
    }

    model::Config config;
    model::EditorCopies copies;
    vocabulary::VoiceWords words;
    RecordingPrinter printer;
    Host host;
    // Declared after printer, config, words and host because members are built in declaration
    // order; moving it up would hand ReportPages references to objects not yet built.
    ReportPages pages{printer, config, words, host};

    // Page p of all the jobs printed so far, in order.
    const testing::RecordedPage& Page(std::size_t p) {
        // Flattens jobs so that indices run across them. After PrintPage6, the first job's page is
        // 0 and the second job's page is 1.
        std::vector<const testing::RecordedPage*> all;
        for (const auto& job : printer.jobs)
            for (const auto& page : job.pages)
                all.push_back(&page);
        if (p >= all.size()) {
            ADD_FAILURE() << "no page " << p;
            // A static empty page is returned after the failure, so the test carries on instead of
            // indexing past the end.
            static const testing::RecordedPage none;
            return none;
        }
        return *all[p];
    }

    // The one portrait page that a page procedure prints after its heading.
    std::string PortraitPage(void (ReportPages::*print)()) {
        // The heading comes first. The single-job check below depends on the page procedure ending
        // its job itself.
        pages.PageHeading(true);
        (pages.*print)();
        EXPECT_EQ(printer.jobs.size(), 1u);
        EXPECT_EQ(Page(0).orientation, Orientation::Portrait);
        return Page(0).Text();
    }

    // Builds the selection flags for macro pairs, indexed from 0. Ticked<kEventPairs>({1}) selects
    // the second pair, which prints macros 3 and 4.
    template <int Pairs>
    static std::array<bool, Pairs> Ticked(std::initializer_list<int> boxes) {
        std::array<bool, Pairs> ticked{};
        for (int box : boxes)
            ticked[box] = true;
        return ticked;
    }
};

// The lines every page starts with when no file is named.
const std::string kHeading =
    "\n"
    "\n"
    "        File: No File Name Assigned\n"
    "        Print Date: 12/12/2026\n"
    "\n"
    "\n"
    "\n";

// The first heading runs with no path and prints "No File Name Assigned". The second prints the
// path exactly as given, so its leading blank makes two blanks after "File:".
TEST_F(ReportPagesTest, HeadingNamesTheFileAsThePanelShowsIt) {
    pages.PageHeading(true);
    printer.Print({"x"}, LineEnd::Yes);
    host.path = " /home/op/site.370";
    pages.PageHeading(true);
    printer.EndDoc();
    EXPECT_EQ(Page(0).Text(), kHeading + " x\n\n\n" +
                                  "        File:  /home/op/site.370\n"
                                  "        Print Date: 12/12/2026\n");
}

// "11.5" rounds to 12 and "10.5" to 10, and "big" keeps the last size. Each heading draws two
// spans, the file line and the date line, which gives six sizes: 12, 12, 10, 10, 10, 10.
TEST_F(ReportPagesTest, HeadingSetsTheFontRoundedToWholePoints) {
    host.font = "Liberation Serif";
    host.size = "11.5";
    pages.PageHeading(true);
    host.size = "10.5";
    pages.PageHeading(true);
    host.size = "big";  // not a number: the size stays
    pages.PageHeading(true);
    printer.EndDoc();
    std::vector<int> points;
    for (const auto& span : Page(0).Spans()) {
        EXPECT_EQ(span.font, "Liberation Serif");
        points.push_back(span.points);
    }
    EXPECT_EQ(points, (std::vector<int>{12, 12, 10, 10, 10, 10}));
}

// Zones appear in two columns, with "X" in front of each channel that the default zone bits turn
// on.
TEST_F(ReportPagesTest, PageOneOfTheDefaults) {
    EXPECT_EQ(PortraitPage(&ReportPages::PrintPage1), kHeading + PageText(R"(
*       Zone 1                                              Zone 2


           X  1. Port #1 Transmitter Enable                    X  1. Port #2 Transmitter Enable

              2. Port #1 COR and CTCSS Enable                     2. Port #2 COR and CTCSS Enable

              3. Port #1 COR or CTCSS Enable                      3. Port #2 COR or CTCSS Enable

              4. Port #1 Turn-On Delay Enable                     4. Port #2 Turn-On Delay Enable

           X  5. Port #1 DTMF Pad Test Enable                  X  5. Port #2 DTMF Pad Test Enable

           X  6. Port #1 Courtesy Tone Enable                     6. Port #2 Auto Disconnect Enable

              7. Port #1 DTMF Muting Enable                       7. Port #2 DTMF Muting Enable

           X  8. Port #1 Timeout Enable                        X  8. Port #2 Timeout Enable






*       Zone 3                                              Zone 4


           X  1. Port #2 Control Operator Enable               X  1. User Logic Input #1 Enable

           X  2. Port #2 Macro Control Enable                  X  2. User Logic Input #2 Enable

              3. Reserved                                      X  3. User Logic Input #3 Enable

              4. Reserved                                      X  4. User Logic Input #4 Enable

              5. Reserved                                      X  5. Scheduler Enable

              6. Reserved                                      X  6. Time-Of-Day Request Enable

              7. Reserved                                      X  7. Grandfather Clock Enable

              8. Reserved                                         8. Grandfather Clock Sleep Mode Enable
)"));
}

TEST_F(ReportPagesTest, PageTwoOfTheDefaults) {
    EXPECT_EQ(PortraitPage(&ReportPages::PrintPage1_1), kHeading + PageText(R"(
*       Zone 5                                              Zone 6


              1. User Output Switch #1 Enable                  X  1. Repeater ID #1 (At Rest) Enable

              2. User Output Switch #2 Enable                  X  2. Repeater ID #2 (Active) Enable

              3. User Output Switch #3 Enable                     3. Squelch Tail Message Enable

              4. User Output Switch #4 Enable                     4. Transmitter Drop Message Enable

              5. User Output Switch #5 Enable                     5. Timed Message #1

              6. User Output Switch #6 Enable                     6. Timed Message #2

              7. DTMF Access Enable                               7. Reserved

           X  8. Forced "D" DTMF Entry Enable                     8. Reserved






*       Zone 7                                              Zone 8


              1. Fan Control Enable                               1. Reserved

              2. CTCSS Encoder Switch Enable                      2. Reserved

              3. Echo-Link Control Enable                         3. Reserved

              4. Reserved                                         4. Reserved

              5. Reserved                                         5. Reserved

              6. Reserved                                         6. Reserved

              7. Reserved                                         7. Reserved

              8. Reserved                                         8. Reserved
)"));
}

TEST_F(ReportPagesTest, PageThreeOfTheDefaults) {
    EXPECT_EQ(PortraitPage(&ReportPages::PrintPage3), kHeading + PageText(R"(
*       Control Codes and Numbers


        Control Operator Number Port #1                847

        Control Operator Number Port #2                916

        DTMF Access Number                             592

        DTMF Pad Test Number                           375

        Port #2 Disconnect Control Number              5000

        Port #2 Connect Control Number                 5001

        Port #2 Receive-Only Control Number            5002

        Voice Demo Control Number                      700

        Time-Of-Day Control Number                     400




*       Programming Unlock Codes


        Main Unlock Number                             5183920

        Secondary Unlock Number                        2749061
)"));
}

TEST_F(ReportPagesTest, PageFourOfTheDefaults) {
    EXPECT_EQ(PortraitPage(&ReportPages::PrintPage4), kHeading + PageText(R"(
*       Long Timers (60 - 1799 Seconds)


        Port #1 Time-Out                               180

        Port #2 Time-Out                               180

        System Identification                          480

        System Pending Identification                  120

        Programming Length Time-Out                    600

        DTMF Access Sleep                              60

        Port #2 Auto Disconnect                        600

        Timed Message #1                               1799

        Timed Message #2                               1799

        Squelch Tail Message                           1799

        Transmitter Drop-Out Message                   1799

        Fan Control                                    60




*       Short Timers (0.1 - 9.9 Seconds)


        COR Drop To Courtesy Beep Timer                10

        Courtesy Beep To PTT Drop                      40

        Pre-Voice Delay                                05

        Port Turn On Delay                             10

        DTMF Muting                                    10

        CTCSS Encoder Switch Timer                     40
)"));
}

TEST_F(ReportPagesTest, PageFiveOfTheDefaults) {
    EXPECT_EQ(PortraitPage(&ReportPages::PrintPage5), kHeading + PageText(R"(
*       Courtesy Tones


*                             Tone 1                        Tone 2                        Tone 3
        Courtest Tone # 1     330Hz     150ms     0ms       493Hz     150ms     0ms       660Hz     150ms

        Courtest Tone # 2     660Hz     150ms     0ms       493Hz     150ms     0ms       330Hz     150ms

        Courtest Tone # 3     0Hz       0ms       0ms       0Hz       0ms       0ms       0Hz       0ms

        Courtest Tone # 4     0Hz       0ms       0ms       0Hz       0ms       0ms       0Hz       0ms

        Courtest Tone # 5     0Hz       0ms       0ms       0Hz       0ms       0ms       0Hz       0ms

        Courtest Tone # 6     0Hz       0ms       0ms       0Hz       0ms       0ms       0Hz       0ms

        Courtest Tone # 7     0Hz       0ms       0ms       0Hz       0ms       0ms       0Hz       0ms

        Courtest Tone # 8     0Hz       0ms       0ms       0Hz       0ms       0ms       0Hz       0ms




*       CW Identification


        VAZ370/R

        Speed = 20 WPM

        Freq  = 740




        Muting Beep Freq = 830
)"));
}

// This page procedure prints two landscape jobs, each with its own heading: messages 1 to 10, then
// 11 to 20.
TEST_F(ReportPagesTest, PageSixOfTheDefaultsIsLandscapeAndPageSevenFollowsAsItsOwnJob) {
    pages.PrintPage6();
    ASSERT_EQ(printer.jobs.size(), 2u);
    EXPECT_EQ(Page(0).orientation, Orientation::Landscape);
    EXPECT_EQ(Page(1).orientation, Orientation::Landscape);
    EXPECT_EQ(Page(0).Text(), kHeading + PageText(R"(
*       Voice Identification Messages (Page 1 of 2)


        Message #1
        Configured as: Dad 3 70 Repeater

        Message #2
        Configured as: Dad 3 70

        Message #3
        Configured as: Message 3

        Message #4
        Configured as: Message 4

        Message #5
        Configured as: Message 5

        Message #6
        Configured as: Message 6

        Message #7
        Configured as: Repeater Time Out Exit

        Message #8
        Configured as: Repeater Time Out Clear

        Message #9
        Configured as: The(short_E) Time Is [TIME]

        Message #10
        Configured as: Dad 3 70 Repeater The(short_E) Time Is [TIME]
)"));
    EXPECT_EQ(Page(1).Text(), kHeading + PageText(R"(
*       Voice Identification Messages (Page 2 of 2)


        Message #11
        Configured as: Remote Base Off

        Message #12
        Configured as: Remote Base On

        Message #13
        Configured as: Remote Base Receive

        Message #14
        Configured as: Remote Base Clear

        Message #15
        Configured as: Message 15

        Message #16
        Configured as: Message 16

        Message #17
        Configured as: Message 17

        Message #18
        Configured as: Message 18

        Message #19
        Configured as: Message 19

        Message #20
        Configured as: Message 20
)"));
    // The report goes back to portrait for whatever is printed next.
    printer.Print({"next"}, LineEnd::Yes);
    // The page of this third job must be portrait again, even though the report never set an
    // orientation in this test.
    printer.EndDoc();
    EXPECT_EQ(Page(2).orientation, Orientation::Portrait);
}

TEST_F(ReportPagesTest, PageEightOfTheDefaults) {
    // ScheduleLines[1] prints as scheduler 31, because index 0 is scheduler 30. Going by the rows
    // below, the fields are enable, month, day of month, day of week, hour and minute. So this
    // line gives "X", month Skip, day Skip, "Weekdays" and time "FF:20".
    config.ScheduleLines[1] = "1,FF,00,08,FF,20";
    // Month 00 prints "----", while month FF in the line above prints Skip.
    config.ScheduleLines[2] = "0,00,15,00,07,30";
    EXPECT_EQ(PortraitPage(&ReportPages::PrintPage7), kHeading + PageText(R"(
*       Scheduler Settings


*                             En   Time      Day Of Week         Month      Day Of Month
        Scheduler # 30             00:00     Skip                ----       Skip

        Scheduler # 31        X    FF:20     Weekdays            Skip       Skip

        Scheduler # 32             07:30     Skip                ----       15

        Scheduler # 33             00:00     Skip                ----       Skip

        Scheduler # 34             00:00     Skip                ----       Skip

        Scheduler # 35             00:00     Skip                ----       Skip

        Scheduler # 36             00:00     Skip                ----       Skip

        Scheduler # 37             00:00     Skip                ----       Skip

        Scheduler # 38             00:00     Skip                ----       Skip

        Scheduler # 39             00:00     Skip                ----       Skip

        Scheduler # 40             00:00     Skip                ----       Skip

        Scheduler # 41             00:00     Skip                ----       Skip

        Scheduler # 42             00:00     Skip                ----       Skip

        Scheduler # 43             00:00     Skip                ----       Skip

        Scheduler # 44             00:00     Skip                ----       Skip

        Scheduler # 45             00:00     Skip                ----       Skip

        Scheduler # 46             00:00     Skip                ----       Skip

        Scheduler # 47             00:00     Skip                ----       Skip

        Scheduler # 48             00:00     Skip                ----       Skip

        Scheduler # 49             00:00     Skip                ----       Skip
)"));
}

TEST_F(ReportPagesTest, AnEventMacroPair) {
    // Index 2 is Event Macro 3; the pair ticked below holds macros 3 and 4, and macro 4 keeps its
    // defaults.
    model::EventMacro& macro = config.EventMacros[2];
    macro.Enabled = true;
    macro.Steps = {"6141", "9746", "2000", "0000", "7777", "4105", "8310", "0000",
                   "0000", "0000", "0000", "0000", "0000", "0000", "0000", "6030"};
    // In the expected page, "0000" steps print Empty and an unrecognised step prints Invalid
    // Entry.
    pages.PrintEventMacros(Ticked<kEventPairs>({1}));
    ASSERT_EQ(printer.jobs.size(), 1u);
    // One ticked pair gives one job and one Dispatch.
    EXPECT_EQ(host.dispatched, 1);
    EXPECT_EQ(Page(0).Text(), kHeading + PageText(R"(
*       Event Macro 3         PORT #2 COR/CTCSS ACTIVE


        Enabled


        01: PTT #1 - [Voice To TX1] - Pre-Delay ON
        02: Repeater
        03: Play Time-Of-Day
        04: Empty
        05: Invalid Entry
        06: Fast Pulse Output #1 with 05 Pulses
        07: Enable User Macro #10
        08: Empty
        09: Empty
        10: Empty
        11: Empty
        12: Empty
        13: Empty
        14: Empty
        15: Empty
        16: Time Delay for 30 Seconds




*       Event Macro 4         PORT #2 COR/CTCSS INACTIVE


        Disabled


        01: Empty
        02: Empty
        03: Empty
        04: Empty
        05: Empty
        06: Empty
        07: Empty
        08: Empty
        09: Empty
        10: Empty
        11: Empty
        12: Empty
        13: Empty
        14: Empty
        15: Empty
        16: Empty
)"));
}

TEST_F(ReportPagesTest, AUserMacroPair) {
    // Index 39 is User Macro 40, the second half of pair 19.
    model::UserMacro& macro = config.UserMacros[39];
    macro.Enabled = true;
    macro.Code = "*12A#";
    macro.Steps.fill("0000");
    macro.Steps[0] = "3300";
    // A two-character step prints Invalid Entry, as the expected page shows.
    macro.Steps[1] = "12";
    // The stored identification replaces the default title of macro 40; macro 39 keeps its
    // default.
    config.UserMacroIds[39] = "Net control";
    pages.PrintUserMacros(Ticked<kUserPairs>({19}));
    ASSERT_EQ(printer.jobs.size(), 1u);
    EXPECT_EQ(Page(0).Text(), kHeading + PageText(R"(
*       User Macro 39         User Macro #39 Identification Message


        Disabled
        Assigned Code:


        01: Empty
        02: Empty
        03: Empty
        04: Empty
        05: Empty
        06: Empty
        07: Empty
        08: Empty
        09: Empty
        10: Empty
        11: Empty
        12: Empty
        13: Empty
        14: Empty
        15: Empty
        16: Empty




*       User Macro 40         Net control


        Enabled
        Assigned Code: *12A#


        01: Play CW ID Message
        02: Invalid Entry
        03: Empty
        04: Empty
        05: Empty
        06: Empty
        07: Empty
        08: Empty
        09: Empty
        10: Empty
        11: Empty
        12: Empty
        13: Empty
        14: Empty
        15: Empty
        16: Empty
)"));
}

// The line of the page that starts with the text (after its mark and indent).
std::string LineWith(const std::string& page, const std::string& start) {
    // Matches the first occurrence only, so the start text must be unique on the page.
    const std::size_t at = page.find(start);
    if (at == std::string::npos)
        return "(no line " + start + ")";
    // When the match is on the first line, rfind gives npos and npos + 1 wraps to 0. When there is
    // no break after it, substr runs to the end.
    const std::size_t from = page.rfind('\n', at) + 1;
    return page.substr(from, page.find('\n', at) - from);
}

// A '1' at the index gives "X" and any other character gives a blank. Indices outside 0 to 7 give
// an empty string, and an index inside that range but past the end of a short string gives a
// blank.
TEST(PchannelTest, MarksTheChannelsThatAreOn) {
    const std::string zone = "10000001";
    EXPECT_EQ(ReportPages::Pchannel(zone, 0), "X");
    for (int x = 1; x <= 6; ++x)
        EXPECT_EQ(ReportPages::Pchannel(zone, x), " ") << x;
    EXPECT_EQ(ReportPages::Pchannel(zone, 7), "X");
    EXPECT_EQ(ReportPages::Pchannel(zone, 8), "");
    EXPECT_EQ(ReportPages::Pchannel(zone, -1), "");
    EXPECT_EQ(ReportPages::Pchannel("1", 3), " ");
}

TEST_F(ReportPagesTest, ZoneRowsMarkTheLastChannelAndLeaveMissingOnesBlank) {
    // ZoneBits[4] is Zone 5; its last bit marks item 8 in the left column.
    config.ZoneBits[4] = "00000001";
    // Zone 6 has only its first bit, so items 2 to 8 in the right column print with no mark.
    config.ZoneBits[5] = "1";
    pages.PrintPage1_1();
    const std::string page = Page(0).Text();
    EXPECT_EQ(LineWith(page, "1. User Output Switch #1 Enable"),
              "              1. User Output Switch #1 Enable                  X  1. Repeater ID #1 "
              "(At Rest) Enable");
    EXPECT_EQ(LineWith(page, "2. User Output Switch #2 Enable"),
              "              2. User Output Switch #2 Enable                     2. Repeater ID #2 "
              "(Active) Enable");
    EXPECT_EQ(LineWith(page, "8. Forced"),
              "           X  8. Forced \"D\" DTMF Entry Enable                     8. Reserved");
}

TEST_F(ReportPagesTest, AnEmptyCodePrintsItsTitleAlone) {
    // Index 2 is the DTMF access number. An empty code leaves only the title, with no trailing
    // blanks, because the recorder trims them.
    config.ControlCodes[2] = "";
    config.UnlockCodes[1] = "";
    pages.PrintPage3();
    const std::string page = Page(0).Text();
    EXPECT_EQ(LineWith(page, "DTMF Access Number"), "        DTMF Access Number");
    EXPECT_EQ(LineWith(page, "Secondary Unlock Number"), "        Secondary Unlock Number");
    EXPECT_EQ(LineWith(page, "DTMF Pad Test Number"),
              "        DTMF Pad Test Number                           375");
}

TEST_F(ReportPagesTest, ToneCodesPrintTheirTextsAndUnknownCodesOnlyTheirUnits) {
    // All codes "00" print as zero values, as row 3 of the defaults does.
    config.CourtesyTones[2] = {"00", "00", "00", "00", "00", "00", "00", "00"};
    // Row 4 mixes codes that print values with codes that have no entry, including empty text;
    // those print only their unit, as the expected line shows.
    config.CourtesyTones[3] = {"33", "10", "", "32", "9", "09", "7", "01"};
    config.MuteFreq = "0";
    config.CWFreq = "1";
    config.CWSpeed = "5";
    pages.PrintPage5();
    const std::string page = Page(0).Text();
    EXPECT_EQ(LineWith(page, "Courtest Tone # 3"),
              "        Courtest Tone # 3     0Hz       0ms       0ms       0Hz       0ms       0ms"
              "       0Hz       0ms");
    EXPECT_EQ(
        LineWith(page, "Courtest Tone # 4"),
        "        Courtest Tone # 4     Hz        ms        ms        1244Hz    ms        450ms"
        "     Hz        50ms");
    // Speed code "5", CW frequency code "1" and mute code "0" are expected to print 30, 207 and 0.
    EXPECT_EQ(LineWith(page, "Speed"), "        Speed = 30 WPM");
    EXPECT_EQ(LineWith(page, "Freq  ="), "        Freq  = 207");
    EXPECT_EQ(LineWith(page, "Muting"), "        Muting Beep Freq = 0");
}

TEST_F(ReportPagesTest, CwCodesWithoutAnEntryPrintNothingAfterTheirLabels) {
    // Code "0" printed 0 as the mute frequency above but has no entry as the CW frequency, so the
    // label stands alone.
    config.CWFreq = "0";
    config.CWSpeed = "x";
    config.MuteFreq = "33";
    pages.PrintPage5();
    const std::string page = Page(0).Text();
    EXPECT_EQ(LineWith(page, "Speed"), "        Speed =");
    EXPECT_EQ(LineWith(page, "Freq  ="), "        Freq  =");
    EXPECT_EQ(LineWith(page, "Muting"), "        Muting Beep Freq =");
}

TEST_F(ReportPagesTest, MessagesPrintAsWordsEachFollowedByABlank) {
    // Each word is added followed by a blank, so two codes give "Repeater Time " with its trailing
    // blank. The printed line loses that blank to the recorder's trim.
    config.MessageLines[0] = "746,838";
    config.MessageLines[1] = "";
    config.MessageLines[2] = "746,999";
    config.MessageLines[3] = "746,746,746,746,746,746,746,746,746,746,746,746,746,746,746,746";
    pages.PrintPage6();
    EXPECT_EQ(pages.VoiceMessageText[0], "Repeater Time ");
    EXPECT_EQ(pages.VoiceMessageText[1], "");
    // The unknown code adds an empty word plus its blank, which leaves two blanks.
    EXPECT_EQ(pages.VoiceMessageText[2], "Repeater  ");  // a code outside the vocabulary
    EXPECT_EQ(pages.VoiceMessageText[3], "");            // sixteen words
    const std::string first = Page(0).Text();
    EXPECT_NE(first.find("        Message #1\n        Configured as: Repeater Time\n\n"
                         "        Message #2\n        Configured as:\n\n"),
              std::string::npos);

    // A second printing starts each text afresh.
    pages.PrintPage6();
    // The second call adds two more jobs, so Page(2) is the first page of that second printing.
    ASSERT_EQ(printer.jobs.size(), 4u);
    EXPECT_EQ(Page(2).Text(), first);
    // The texts are rebuilt on each printing, not appended to.
    EXPECT_EQ(pages.VoiceMessageText[0], "Repeater Time ");
}

struct ScheduleCase {
    const char* line;
    ScheduleRow row;
};

TEST_F(ReportPagesTest, ScheduleRowsTurnCodesIntoTexts) {
    // Each row is rebuilt from its line alone. An empty line gives empty fields and a bare ":" for
    // the time.
    const ScheduleCase cases[] = {
        {"1,FF,00,08,FF,20", {"X", "FF:20", "Weekdays", "Skip", "Skip"}},
        {"0,00,15,00,07,30", {"", "07:30", "Skip", "----", "15"}},
        {"1,12,31,07,23,59", {"X", "23:59", "Saturday", "December", "31"}},
        // Codes the tables lack print as stored, not as the row before.
        {"1,13,01,10,12,00", {"X", "12:00", "10", "13", "01"}},
        {"", {"", ":", "", "", ""}},
    };
    for (const ScheduleCase& c : cases) {
        config.ScheduleLines[4] = c.line;
        // FillSchSt writes its result to PrintScheduleRow, which is read right after each call.
        pages.FillSchSt(4);
        const ScheduleRow& row = pages.PrintScheduleRow;
        EXPECT_EQ(row.Enabled, c.row.Enabled) << c.line;
        EXPECT_EQ(row.Time, c.row.Time) << c.line;
        EXPECT_EQ(row.DayOfWeek, c.row.DayOfWeek) << c.line;
        EXPECT_EQ(row.Month, c.row.Month) << c.line;
        EXPECT_EQ(row.DayOfMonth, c.row.DayOfMonth) << c.line;
    }
}

TEST_F(ReportPagesTest, FirstAndLastEventPairsAreTwoJobsEachWithItsHeading) {
    // Pairs 0 and 24 each become a separate job with its own heading and their own Dispatch call.
    pages.PrintEventMacros(Ticked<kEventPairs>({0, 24}));
    ASSERT_EQ(printer.jobs.size(), 2u);
    EXPECT_EQ(host.dispatched, 2);
    const std::string first = Page(0).Text();
    const std::string last = Page(1).Text();
    for (const std::string& page : {first, last})
        EXPECT_EQ(page.substr(0, kHeading.size()), kHeading);
    EXPECT_EQ(LineWith(first, "Event Macro 1 "),
              "*       Event Macro 1         PORT #1 COR/CTCSS ACTIVE");
    EXPECT_EQ(LineWith(first, "Event Macro 2 "),
              "*       Event Macro 2         PORT #1 COR/CTCSS INACTIVE");
    EXPECT_EQ(LineWith(last, "Event Macro 49"),
              "*       Event Macro 49        SCHEDULER EVENT MACRO 49");
    EXPECT_EQ(LineWith(last, "Event Macro 50"), "*       Event Macro 50        POWER UP");
}

TEST_F(ReportPagesTest, NoTickedPairPrintsNothingAndDispatchesNothing) {
    // An empty selection opens no job and never dispatches.
    pages.PrintEventMacros({});
    pages.PrintUserMacros({});
    EXPECT_TRUE(printer.jobs.empty());
    EXPECT_EQ(host.dispatched, 0);
}

TEST_F(ReportPagesTest, EventTitlesOutsideTheTableAreEmpty) {
    // Titles are indexed from 0: index 28 is the title of Event Macro 29, and only 0 to 49 have
    // one.
    EXPECT_EQ(ReportPages::EventMacTitles(-1), "");
    EXPECT_EQ(ReportPages::EventMacTitles(28), "PORT #2 AUTO-DISCONNECT");
    EXPECT_EQ(ReportPages::EventMacTitles(29), "SCHEDULER EVENT MACRO 30");
    EXPECT_EQ(ReportPages::EventMacTitles(50), "");
}

TEST_F(ReportPagesTest, AFailingPrinterIsReportedOnceAndThePageGoesOn) {
    // Every Print now throws, so no page ever opens and no job is recorded until this is cleared.
    printer.failWith = "no printer";
    pages.PageHeading(true);
    pages.PrintPage4();
    // Many statements fail, but the reason is kept once, and TakeFailures empties the list, so a
    // second call returns nothing.
    EXPECT_EQ(pages.TakeFailures(), std::vector<std::string>{"no printer"});
    EXPECT_TRUE(pages.TakeFailures().empty());
    printer.failWith.clear();
    pages.PageHeading(true);
    pages.PrintPage4();
    EXPECT_TRUE(pages.TakeFailures().empty());
    // Only the run after clearing produced a job.
    EXPECT_EQ(printer.jobs.size(), 1u);
}

}  // namespace
}  // namespace report
