/*
 * Table-driven checks that OverheadMet and StallMet judge a run's Figures against a Baseline from
 * the same machine. Each case names the verdicts both functions must give. A second test checks
 * that the derived figures CpuShare, ExtraStallMs and Overhead are not driven below zero.
 */
#include <gtest/gtest.h>

#include "bench/BenchTargets.h"

namespace {

using bench::Baseline;
using bench::Figures;

// Figures seen on a shared machine whose pauses end 2.5 to 5.6 % late.
TEST(BenchTargets, EachFigureIsJudgedAgainstTheMachineOfTheSameRun) {
    const struct {
        const char* name;
        Figures run;
        Baseline machine;
        bool overheadMet, stallMet;
    } cases[] = {
        {"late pauses of a busy machine are not the transfer's",
         {104, 100, 1, 45, true},
         {1.035, 20},
         true,
         true},
        {"overhead beyond the machine's own", {105, 100, 1, 10, true}, {1.025, 5}, false, true},
        {"too much CPU", {100, 100, 2.5, 10, true}, {1, 5}, false, true},
        {"a stall beyond the idle loop's own", {100, 100, 1, 60, true}, {1, 20}, true, false},
        {"a failed transfer meets nothing", {100, 100, 0, 0, false}, {1, 0}, false, false},
    };
    // SCOPED_TRACE labels any failure with the case's name.
    for (const auto& t : cases) {
        SCOPED_TRACE(t.name);
        EXPECT_EQ(bench::OverheadMet(t.run, t.machine), t.overheadMet);
        EXPECT_EQ(bench::StallMet(t.run, t.machine), t.stallMet);
    }
}

TEST(BenchTargets, FiguresNeverComeOutNegative) {
    const Figures idle{100, 100, 0, 3, true};
    const Baseline busy{1.05, 12};
    EXPECT_EQ(bench::CpuShare(idle), 0);
    EXPECT_EQ(bench::ExtraStallMs(idle, busy), 0);
    // The expected 1/1.05, about 0.952, shows that an overhead below 1 is kept as it is, while the
    // other two figures are held at 0.
    EXPECT_NEAR(bench::Overhead(idle, busy), 1 / 1.05, 1e-9);
}

}  // namespace
