/*
 * Checks the help-text lookup and the internal-error box. Each known topic number from GetHelpText
 * starts with its heading and a blank line, uses CR LF line ends and ends with a line break. Topic
 * 50 is the exception: it has no heading and no final break. Numbers with no topic give an empty
 * string. The ScriptedUi records the one message box that ReportError shows, so its text, title,
 * icon and buttons can be compared.
 */
#include <gtest/gtest.h>

#include <string>

#include "context/HelpText.h"
#include "support/qt/ScriptedUi.h"

namespace {

using context::GetHelpText;

// Comparing from position 0 with prefix.size() as the count never throws; a shorter or empty s
// just compares unequal.
bool startsWith(const std::string& s, const std::string& prefix) {
    return s.compare(0, prefix.size(), prefix) == 0;
}
bool endsWith(const std::string& s, const std::string& suffix) {
    // The size test must come first, because s.size() - suffix.size() is unsigned and would wrap
    // for a short s, and compare would then throw out_of_range.
    return s.size() >= suffix.size() &&
           s.compare(s.size() - suffix.size(), suffix.size(), suffix) == 0;
}

TEST(HelpText, EveryTopicBeginsWithItsFirstLineAndEndsWithALineBreak) {
    const std::pair<int, const char*> topics[] = {
        {0, "DAD-370 Windows Editor\r\n\r\n"},
        {1, "DAD-370 Windows Editor Setup\r\n\r\n"},
        {10, "Zone Channels\r\n\r\n"},
        {20, "Control Code And Prefix Number\r\n\r\n"},
        {30, "Timer Settings\r\n\r\n"},
        {40, "CW Message\r\n\r\n"},
        {60, "Courtesy Tones Programming\r\n\r\n"},
        {70, "Event Macro Programming\r\n\r\n"},
        {75, "User Macro Programming\r\n\r\n"},
        {80, "Scheduler Programming\r\n\r\n"},
        {90, "Test DAD-370 Serial Connection\r\n\r\n"},
    };
    for (const auto& [topic, first] : topics) {
        const std::string text = GetHelpText(topic);
        EXPECT_TRUE(startsWith(text, first)) << topic;
        // Most topics end with a sentence, but topic 70 ends with its assignment list, whose last
        // line ends in "Event".
        EXPECT_TRUE(endsWith(text, ".\r\n") || endsWith(text, "Event\r\n")) << topic;
        // Only the first line end is checked: the first LF must sit right after the first CR; for
        // the heading "Zone Channels\r\n" the CR is at 13 and the LF at 14.
        EXPECT_EQ(text.find('\n', 0) - 1, text.find('\r')) << "CR LF line ends, topic " << topic;
    }
}

TEST(HelpText, TheZonesTopicWordForWord) {
    EXPECT_EQ(GetHelpText(10),
              "Zone Channels\r\n\r\nThe DAD-370 has eight (8) zones with eight (8) control "
              "channels in each zone.  Place your mouse arrow on the zone tab of interest and "
              "click.  This will display the channels turned on in the zone.  To change a "
              "channel, click on the check box.\r\n\r\nClick OK to save your settings.\r\n");
}

// The voice topic is the one text that starts straight with its body and stops after the last list
// line.
TEST(HelpText, TheVoiceTopicHasNoHeadingAndNoFinalLineBreak) {
    const std::string text = GetHelpText(50);
    EXPECT_TRUE(startsWith(text,
                           "The DAD-370 controller supports twenty (20) voice messages of "
                           "up to 15 words each. \r\n"));
    EXPECT_NE(text.find("\r\nMessage Number\r\n01  Repeater ID #1 (At Resst)\r\n02  Repeater "
                        "ID #1 (Active)\r\n"),
              std::string::npos);
    EXPECT_NE(text.find("\r\n14  Remote Base Auto-Disconnect\r\n15  User Message 15\r\n"),
              std::string::npos);
    EXPECT_TRUE(endsWith(text, "\r\n20  User Message 20"));
}

TEST(HelpText, TheEventMacroTopicListsTheAssignments) {
    const std::string text = GetHelpText(70);
    EXPECT_NE(text.find("\r\nEVENT MACRO ASSIGNMENTS\r\n01  Port #1 COR/CTCSS Active\r\n"),
              std::string::npos);
    EXPECT_NE(text.find("\r\n15  Reserved\r\n16  Squelch Tail Message Event\r\n"),
              std::string::npos);
    EXPECT_TRUE(endsWith(text,
                         "\r\n29  Port #2 Auto-Disconnect Event\r\n30 - 39  Scheduler "
                         "Event 30-39\r\n50  Power-Up Event\r\n"));
}

// These cover numbers between known topics, a negative, one past a known topic and the largest
// 16-bit value.
TEST(HelpText, OtherTopicsAreEmpty) {
    for (int topic : {5, -1, 2, 11, 76, 100, 32767})
        EXPECT_EQ(GetHelpText(topic), "") << topic;
}

// The error number is placed inside the fixed text, and the box uses the common title with a
// critical icon and a single OK button.
TEST(ReportError, ShowsTheNumberInTheCommonBox) {
    testing_support::ScriptedUi ui;
    context::ReportError(ui, 53);
    ASSERT_EQ(ui.boxes.size(), 1u);
    EXPECT_EQ(ui.boxes[0].text,
              "Internal Error Reported. Error number 53. \nTry another file or construct a new "
              "one by loading defaults.");
    EXPECT_EQ(ui.boxes[0].title, " DAD-370 Editor");
    EXPECT_EQ(ui.boxes[0].icon, platform::MsgIcon::Critical);
    EXPECT_EQ(ui.boxes[0].buttons, platform::MsgButtons::OK);
}

}  // namespace
