/*
 * Checks the macro editor logic in paged groups of five macros. It covers page captions, step key
 * filtering and titles. StorePage and PageFromCopy write and read a page through a copy, touching
 * only the macros the page covers. CommitEventMacros stops at the first step that is not four
 * characters. The user-macro copy round trip and the message box text rules are also checked.
 */
#include "editors/logic/MacroPages.h"

#include <gtest/gtest.h>

#include "editors/logic/MacroMessage.h"
#include "model/Config.h"

namespace {

using editors::MacroCell;

// Page n covers macros 5n+1 to 5n+5, so page 7 gives "36 - 40".
TEST(MacroPages, PageCaptionsCountInFives) {
    const std::pair<int, const char*> cases[] = {
        {0, "1 - 5"}, {1, "6 - 10"}, {7, "36 - 40"}, {9, "46 - 50"}};
    for (const auto& [page, caption] : cases)
        EXPECT_EQ(editors::MacroPageCaption(page), caption) << page;
}

// Digits and 8 (backspace) come back unchanged, and every other key becomes 0.
TEST(MacroPages, StepKeyFilterPassesOnlyDigitsAndBackspace) {
    const std::pair<int, int> cases[] = {{'0', '0'}, {'9', '9'}, {8, 8},   {'a', 0}, {'A', 0},
                                         {'*', 0},   {'#', 0},   {' ', 0}, {13, 0},  {127, 0},
                                         {'/', 0},   {':', 0},   {22, 0}};
    for (const auto& [key, passed] : cases)
        EXPECT_EQ(editors::StepKeyFilter(key), passed) << key;
}

// Event macros 30 to 49 (indices 29 to 48) are scheduled, and index 49 is the power-up macro. The
// review heading is the title without its outer blanks.
TEST(MacroPages, EventMacroTitlesByGroupAndOutOfRange) {
    const std::pair<int, const char*> cases[] = {{0, " Event Macro 1  Port #1 COR/CTCSS ACTIVE "},
                                                 {14, " Event Macro 15  Reserved "},
                                                 {28, " Event Macro 29  Port #2 Auto Disconnect "},
                                                 {29, " Event Macro 30  Scheduled Event Macro 30 "},
                                                 {48, " Event Macro 49  Scheduled Event Macro 49 "},
                                                 {49, " Event Macro 50  Power Up Macro "},
                                                 {-1, ""},
                                                 {50, ""}};
    for (const auto& [index, title] : cases)
        EXPECT_EQ(editors::EventMacroTitle(index), title) << index;
    EXPECT_EQ(editors::EventReviewHeading(49), "Event Macro 50  Power Up Macro");
}

TEST(MacroPages, UserMacroTitles) {
    EXPECT_EQ(editors::UserMacroTitle(0), " User Macro 1 ");
    EXPECT_EQ(editors::UserMacroTitle(39), " User Macro 40 ");
    EXPECT_EQ(editors::UserMacroTitle(40), "");
    EXPECT_EQ(editors::UserMacroTitle(-1), "");
}

// The page at 35 fills macros 35 to 39. A step whose length is not four is stored as "0000", while
// a four-character step is kept whatever it contains, as "9a9b" shows.
TEST(MacroPages, StoringAPageFixesEveryStepAndKeepsTheOtherMacros) {
    model::EditorCopies copies;
    for (auto& steps : copies.UserMacroStepsEdit)
        steps.fill("1111");
    editors::MacroPage page;
    page[0].Enabled = true;
    page[0].Code = "12*#";
    page[0].Steps.fill("2222");
    page[0].Steps[0] = "123";    // short
    page[0].Steps[1] = "";       // empty
    page[0].Steps[2] = "12345";  // long
    page[0].Steps[3] = "9a9b";   // length only
    page[4].Steps.fill("3333");

    editors::StorePage(editors::UserMacroCopy(copies), 35, page);

    EXPECT_TRUE(copies.UserMacroFlagsEdit[35]);
    EXPECT_EQ(copies.UserMacroCodesEdit[35], "12*#");
    EXPECT_EQ(copies.UserMacroStepsEdit[35][0], "0000");
    EXPECT_EQ(copies.UserMacroStepsEdit[35][1], "0000");
    EXPECT_EQ(copies.UserMacroStepsEdit[35][2], "0000");
    EXPECT_EQ(copies.UserMacroStepsEdit[35][3], "9a9b");
    EXPECT_EQ(copies.UserMacroStepsEdit[35][15], "2222");
    EXPECT_EQ(copies.UserMacroStepsEdit[39][0], "3333");
    EXPECT_EQ(copies.UserMacroStepsEdit[34][0], "1111") << "the page before is untouched";

    const auto back = editors::PageFromCopy(editors::UserMacroCopy(copies), 35);
    EXPECT_EQ(back[0].Code, "12*#");
    EXPECT_EQ(back[4].Steps[15], "3333");
}

// A page starting at 48 covers only 48 and 49, so its rows 2 to 4 are dropped. Reading the page
// back leaves those rows empty.
TEST(MacroPages, APageReachingPastTheLastMacroTouchesNothingBeyond) {
    model::EditorCopies copies;
    editors::MacroPage page;
    for (auto& row : page)
        row.Steps.fill("4444");
    editors::StorePage(editors::EventMacroCopy(copies), 48, page);
    EXPECT_EQ(copies.EventMacroStepsEdit[49][0], "4444");
    EXPECT_TRUE(editors::PageFromCopy(editors::EventMacroCopy(copies), 48)[2].Steps[0].empty());
}

// The model steps are "0000" and the copies are all enabled with "1234", so every committed step
// is visible as a change.
class EventCommit : public ::testing::Test {
protected:
    EventCommit() {
        for (int m = 0; m < model::kEventMacros; ++m) {
            config.EventMacros[m].Steps.fill("0000");
            copies.EventMacroFlagsEdit[m] = true;
            copies.EventMacroStepsEdit[m].fill("1234");
        }
    }
    model::Config config;
    model::EditorCopies copies;
};

TEST_F(EventCommit, EveryStepOfFourCharactersIsCommitted) {
    EXPECT_EQ(editors::CommitEventMacros(copies, config), std::nullopt);
    EXPECT_TRUE(config.EventMacros[49].Enabled);
    EXPECT_EQ(config.EventMacros[49].Steps[15], "1234");
}

// Commit runs macro by macro and step by step. At [6][2] it has already set macro 6's flag and
// steps 0 and 1, and leaves the rest. The second bad cell [20][0] is never reached. The error text
// numbers from 1.
TEST_F(EventCommit, StopsAtTheFirstBadStepWithWhatCameBeforeCommitted) {
    copies.EventMacroStepsEdit[6][2] = "12";
    copies.EventMacroStepsEdit[20][0] = "";

    const auto fault = editors::CommitEventMacros(copies, config);

    ASSERT_EQ(fault, (MacroCell{6, 2}));
    EXPECT_EQ(editors::MacroCellErrorText(*fault),
              "Error, Macro at Row 7 Cell 3 Needs Your Attention");
    EXPECT_EQ(config.EventMacros[5].Steps[15], "1234");
    EXPECT_TRUE(config.EventMacros[6].Enabled) << "the named macro's flag is in";
    EXPECT_EQ(config.EventMacros[6].Steps[1], "1234");
    EXPECT_EQ(config.EventMacros[6].Steps[2], "0000") << "the bad step stays as it was";
    EXPECT_EQ(config.EventMacros[6].Steps[3], "0000");
    EXPECT_FALSE(config.EventMacros[7].Enabled);
}

// "é123" is five bytes but four characters, so it passes. The first fault is then [49][15].
TEST_F(EventCommit, LengthIsCountedInCharacters) {
    copies.EventMacroStepsEdit[0][0] =
        "\xC3\xA9"
        "123";  // é123: four characters
    copies.EventMacroStepsEdit[49][15] = "12345";
    EXPECT_EQ(editors::CommitEventMacros(copies, config), (MacroCell{49, 15}));
    EXPECT_EQ(editors::MacroCellErrorText({49, 15}),
              "Error, Macro at Row 50 Cell 16 Needs Your Attention");
}

// Loading and committing user macros copies steps without any length check, so three-character
// steps survive the round trip.
TEST(MacroPages, UserMacroCopyRoundTripsThroughTheModel) {
    model::Config config;
    config.UserMacros[3] = {true, "A1#", {}};
    config.UserMacros[3].Steps.fill("123");  // copied unchanged, no check
    model::EditorCopies copies;
    editors::LoadUserMacroCopy(config, copies);
    EXPECT_EQ(copies.UserMacroCodesEdit[3], "A1#");
    EXPECT_EQ(copies.UserMacroStepsEdit[3][0], "123");

    model::Config back;
    editors::CommitUserMacros(copies, back);
    EXPECT_EQ(back.UserMacros, config.UserMacros);
}

// Each review line starts with a blank. "0000" reads as Empty, and a step not four long as Invalid
// Entry.
TEST(MacroPages, ReviewLinesStartWithABlank) {
    EXPECT_EQ(editors::ReviewStepText("0000"), " Empty");
    EXPECT_EQ(editors::ReviewStepText("1110"), " Port #1 Transmitter OFF");
    EXPECT_EQ(editors::ReviewStepText("12"), " Invalid Entry");
}

// MessageBoxText adds a leading blank only while the result stays within 65 characters: 64 gets
// one and 65 does not. MessageToStore refuses text over 65 characters before trimming, so " "+m65
// (66 characters) fails even though trimming would leave 65. Inner blanks are kept.
TEST(MacroMessage, BoxTextLengthCaptionAndStore) {
    const std::string m36(36, 'x'), m64(64, 'y'), m65(65, 'z'), m70(70, 'w');
    EXPECT_EQ(editors::MessageBoxText(m36), " " + m36);
    EXPECT_EQ(editors::MessageBoxText(m64), " " + m64);
    EXPECT_EQ(editors::MessageBoxText(m65), m65) << "no blank that would push it past the box";
    EXPECT_EQ(editors::MessageBoxText(""), " ");
    EXPECT_EQ(editors::MessageCaption(2), " Message assignment for User Macro 3");
    EXPECT_EQ(editors::MessageLengthCaption(37), "Message length = 37 characters");

    EXPECT_EQ(editors::MessageToStore(" " + m36), m36);
    EXPECT_EQ(editors::MessageToStore(m65), m65);
    EXPECT_EQ(editors::MessageToStore("  Net  ID  "), "Net  ID");
    EXPECT_EQ(editors::MessageToStore(""), "");
    EXPECT_EQ(editors::MessageToStore(" " + m65), std::nullopt);
    EXPECT_EQ(editors::MessageToStore(m70), std::nullopt);
}

}  // namespace
