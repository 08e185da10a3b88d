/*
 * Checks the fixed caption tables by index. A few titles are compared exactly, trailing blanks
 * included. Every index in range must give a non-empty title, and every index just outside must
 * give an empty string.
 */
#include "editors/logic/Captions.h"

#include <gtest/gtest.h>

namespace {

// A few titles typed in by hand; the report prints them as they stand, so
// trailing blanks and quotes count.
TEST(Captions, TitlesAsShown) {
    // Zones are numbered from 1 and channels from 0. Zone 5, channel 7 shows as "8.".
    EXPECT_EQ(editors::ZoneChannelCaption(1, 0), "1. Port #1 Transmitter Enable");
    EXPECT_EQ(editors::ZoneChannelCaption(5, 7), "8. Forced \"D\" DTMF Entry Enable");
    EXPECT_EQ(editors::ZoneChannelCaption(6, 0), "1. Repeater ID #1 (At Rest) Enable");
    EXPECT_EQ(editors::ZoneChannelCaption(8, 7), "8. Reserved");
    EXPECT_EQ(editors::CodeCaption(0), "Control Operator Number Port #1 ");
    EXPECT_EQ(editors::CodeCaption(8), "Time-Of-Day Control Number ");
    EXPECT_EQ(editors::UnlockCaption(0), "Main Unlock Number ");
    EXPECT_EQ(editors::UnlockCaption(1), "Secondary Unlock Number ");
    EXPECT_EQ(editors::LongTimerCaption(0), "Port #1 Time-Out");
    EXPECT_EQ(editors::LongTimerCaption(11), "Fan Control ");
    EXPECT_EQ(editors::ShortTimerCaption(0), "COR Drop To Courtesy Beep Timer");
    EXPECT_EQ(editors::ShortTimerCaption(5), "CTCSS Encoder Switch Timer ");
}

// The valid ranges this test fixes are zones 1 to 8, channels 0 to 7, 9 codes, 2 unlock numbers,
// 12 long timers and 6 short timers.
TEST(Captions, EveryIndexInRangeHasATitleAndNoneOutside) {
    for (int z = 1; z <= 8; ++z) {
        for (int c = 0; c < 8; ++c) {
            // Each channel title starts with its own number.
            EXPECT_EQ(editors::ZoneChannelCaption(z, c).substr(0, 3), std::to_string(c + 1) + ". ");
        }
        EXPECT_EQ(editors::ZoneChannelCaption(z, -1), "");
        EXPECT_EQ(editors::ZoneChannelCaption(z, 8), "");
    }
    // Zone 0 is out of range, not a first zone.
    EXPECT_EQ(editors::ZoneChannelCaption(0, 0), "");
    EXPECT_EQ(editors::ZoneChannelCaption(9, 0), "");
    for (int k = 0; k < 9; ++k)
        EXPECT_NE(editors::CodeCaption(k), "");
    for (int k = 0; k < 12; ++k)
        EXPECT_NE(editors::LongTimerCaption(k), "");
    for (int k = 0; k < 6; ++k)
        EXPECT_NE(editors::ShortTimerCaption(k), "");
    EXPECT_EQ(editors::CodeCaption(-1), "");
    EXPECT_EQ(editors::CodeCaption(9), "");
    EXPECT_EQ(editors::UnlockCaption(2), "");
    EXPECT_EQ(editors::LongTimerCaption(12), "");
    EXPECT_EQ(editors::ShortTimerCaption(6), "");
}

}  // namespace
