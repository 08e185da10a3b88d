/*
 * Tests the model helpers in Config: BlankData, FixStepCode and LoadDefaults. FilledCopies gives
 * every editor copy a non-empty value, so that emptying or leaving them is visible. EarlierModel
 * stands for a model left by earlier use.
 */
#include <gtest/gtest.h>

#include "ModelTestSupport.h"
#include "model/Config.h"

using namespace model;
using model_test::EarlierModel;

namespace {

// Each field is set to a non-default value, so comparing with EditorCopies{} shows every one was
// cleared.
EditorCopies FilledCopies() {
    EditorCopies e;
    e.EventMacroFlagsEdit.fill(true);
    for (auto& steps : e.EventMacroStepsEdit)
        steps.fill("1234");
    e.UserMacroFlagsEdit.fill(true);
    e.UserMacroCodesEdit.fill("99");
    for (auto& steps : e.UserMacroStepsEdit)
        steps.fill("1234");
    e.ScheduleEntries.fill({"1", "01", "02", "03", "04", "05"});
    return e;
}

TEST(BlankData, EmptiesModelAndWorkingCopies) {
    Config c = EarlierModel();
    EditorCopies e = FilledCopies();
    BlankData(c, e);
    EXPECT_EQ(c, Config{});
    EXPECT_EQ(e, EditorCopies{});
}

// Length counts characters, not bytes, so "é123" is kept; blanks are not trimmed, so " 1234"
// counts as five and is replaced.
TEST(FixStepCode, KeepsOnlyFourCharacterCodes) {
    const struct {
        const char* typed;
        const char* stored;
    } cases[] = {
        {"1234", "1234"}, {"ab c", "ab c"},  {"    ", "    "}, {"é123", "é123"},  // four characters
        {"123", "0000"},  {"12345", "0000"}, {"", "0000"},     {" 1234", "0000"},  // not trimmed
    };
    for (const auto& c : cases)
        EXPECT_EQ(FixStepCode(c.typed), c.stored) << '"' << c.typed << '"';
}

TEST(LoadDefaults, GivesTheSameModelWhateverCameBefore) {
    Config fresh;
    EditorCopies freshCopies;
    LoadDefaults(fresh, freshCopies);

    Config used = EarlierModel();
    EditorCopies usedCopies = FilledCopies();
    LoadDefaults(used, usedCopies);

    EXPECT_EQ(used, fresh);
    // LoadDefaults blanks the editor copies and does not refill them.
    EXPECT_EQ(usedCopies, EditorCopies{});  // blanked first, not refilled
    EXPECT_EQ(fresh.DataHeader, kDataFileBanner);
    EXPECT_EQ(fresh.ShortTimers[2], "05");
}

TEST(LoadDefaults, EnablesTheFactoryEventMacrosOnly) {
    const Config c = model_test::DefaultModel();
    for (int k = 0; k < kEventMacros; ++k) {
        // The factory set is records 4 to 28 except 14, plus 49: 24 + 1 = 25 records.
        const bool factory = (k >= 4 && k <= 28 && k != 14) || k == 49;
        EXPECT_EQ(c.EventMacros[k].Enabled, factory) << "event macro record " << k;
        // Only records that are not factory macros must have all-zero steps.
        for (const auto& step : c.EventMacros[k].Steps) {
            if (!factory) {
                EXPECT_EQ(step, "0000") << "event macro record " << k;
            }
        }
    }
    for (const auto& m : c.UserMacros) {
        EXPECT_FALSE(m.Enabled);
        EXPECT_EQ(m.Code, "");
    }
    EXPECT_EQ(c.UserMacroIds[0], "User Macro #1 Identification Message");
    EXPECT_EQ(c.UserMacroIds[39], "User Macro #40 Identification Message");
}

}  // namespace
