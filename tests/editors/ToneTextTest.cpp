/*
 * Checks the conversions between stored codes and the texts shown for tone, delay and CW settings.
 * Conversion pairs a function under test with a name used in its failure message, so ExpectAll can
 * run one table that mixes several functions. The tone and delay pairs match only whole, exact
 * texts in both directions, while the CW option helpers read the stored value as a number.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "editors/logic/CwOptions.h"
#include "editors/logic/ToneText.h"

using namespace editors;

namespace {

struct Conversion {
    const char* name;
    std::function<std::string(const std::string&)> convert;
    std::string in, out;
};

// The message prints the function name and input because one table mixes several functions.
void ExpectAll(std::initializer_list<Conversion> cases) {
    for (const auto& c : cases)
        EXPECT_EQ(c.convert(c.in), c.out) << c.name << "(\"" << c.in << "\")";
}

// An exact match is needed both ways: "7", " 07" and "07 " find no tone, "0440" finds no code, and
// each miss gives an empty string. A code is not read as a text or the other way round: "440" is
// no code and "14" is no tone text. Delay codes shown run from "00" to "09", with "03" giving
// "150".
TEST(ToneText, CodesAndTextsConvertByExactWholeTextMatch) {
    ExpectAll({
        {"DisplayTone", DisplayTone, "00", "0"},
        {"DisplayTone", DisplayTone, "01", "207"},
        {"DisplayTone", DisplayTone, "14", "440"},
        {"DisplayTone", DisplayTone, "32", "1244"},
        {"DisplayTone", DisplayTone, "33", ""},
        {"DisplayTone", DisplayTone, "", ""},
        {"DisplayTone", DisplayTone, "7", ""},
        {"DisplayTone", DisplayTone, " 07", ""},
        {"DisplayTone", DisplayTone, "07 ", ""},
        {"DisplayTone", DisplayTone, "440", ""},
        {"RevToneDisplay", RevToneDisplay, "0", "00"},
        {"RevToneDisplay", RevToneDisplay, "207", "01"},
        {"RevToneDisplay", RevToneDisplay, "523", "17"},
        {"RevToneDisplay", RevToneDisplay, "1244", "32"},
        {"RevToneDisplay", RevToneDisplay, "0440", ""},
        {"RevToneDisplay", RevToneDisplay, "441", ""},
        {"RevToneDisplay", RevToneDisplay, "", ""},
        {"RevToneDisplay", RevToneDisplay, "14", ""},
        {"DisplayDelay", DisplayDelay, "00", "0"},
        {"DisplayDelay", DisplayDelay, "03", "150"},
        {"DisplayDelay", DisplayDelay, "09", "450"},
        {"DisplayDelay", DisplayDelay, "10", ""},
        {"DisplayDelay", DisplayDelay, "3", ""},
        {"DisplayDelay", DisplayDelay, "", ""},
        {"RevDisplayDelay", RevDisplayDelay, "0", "00"},
        {"RevDisplayDelay", RevDisplayDelay, "150", "03"},
        {"RevDisplayDelay", RevDisplayDelay, "450", "09"},
        {"RevDisplayDelay", RevDisplayDelay, "500", ""},
        {"RevDisplayDelay", RevDisplayDelay, "050", ""},
        {"RevDisplayDelay", RevDisplayDelay, "", ""},
    });
}

TEST(ToneText, EveryCodeComesBackFromItsText) {
    // Builds each two-digit code from the number (7 becomes "07", 14 becomes "14") and checks that
    // the reverse conversion returns it. Delays are checked only up to 9, the last delay code.
    for (int code = 0; code <= 32; ++code) {
        const std::string two{char('0' + code / 10), char('0' + code % 10)};
        EXPECT_EQ(RevToneDisplay(DisplayTone(two)), two);
        if (code <= 9) {
            EXPECT_EQ(RevDisplayDelay(DisplayDelay(two)), two);
        }
    }
}

// These helpers read the stored value as a number, so "07" and " 7 " both give "293". CW frequency
// starts at code 1, while the mute frequency also has code 0, shown as "0". Speed codes 1 to 5
// step by 5 WPM from 10 WPM, so "3" gives "20 WPM". Codes out of range, fractions and non-numbers
// give an empty text.
TEST(CwOptions, StoredCodesGiveTheTextsOfTheItemsTheWindowSelects) {
    ExpectAll({
        {"CWFreqText", CWFreqText, "1", "207"},      {"CWFreqText", CWFreqText, "23", "740"},
        {"CWFreqText", CWFreqText, "32", "1244"},    {"CWFreqText", CWFreqText, "0", ""},
        {"CWFreqText", CWFreqText, "33", ""},        {"CWFreqText", CWFreqText, "", ""},
        {"CWFreqText", CWFreqText, "x", ""},         {"CWFreqText", CWFreqText, "07", "293"},
        {"CWFreqText", CWFreqText, " 7 ", "293"},    {"CWFreqText", CWFreqText, "-1", ""},
        {"MuteFreqText", MuteFreqText, "0", "0"},    {"MuteFreqText", MuteFreqText, "1", "207"},
        {"MuteFreqText", MuteFreqText, "25", "830"}, {"MuteFreqText", MuteFreqText, "32", "1244"},
        {"MuteFreqText", MuteFreqText, "33", ""},    {"MuteFreqText", MuteFreqText, "", ""},
        {"MuteFreqText", MuteFreqText, "-1", ""},    {"CWSpeedText", CWSpeedText, "1", "10 WPM"},
        {"CWSpeedText", CWSpeedText, "3", "20 WPM"}, {"CWSpeedText", CWSpeedText, "5", "30 WPM"},
        {"CWSpeedText", CWSpeedText, "0", ""},       {"CWSpeedText", CWSpeedText, "6", ""},
        {"CWSpeedText", CWSpeedText, "10", ""},      {"CWSpeedText", CWSpeedText, "3.5", ""},
    });
}

}  // namespace
