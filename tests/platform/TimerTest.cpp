/*
 * Tests the timers run by a pacer: VirtualPacer timers that fire as its clock is advanced,
 * PacedTimer repeating on a pacer, and QtPacer timers fired from the Qt event loop. It also tests
 * ClickLabel's click signals and the arrayName formatter from WindowKit. The VirtualPacer tests
 * are fully deterministic, because time moves only through sleep and advance.
 */
#include <gtest/gtest.h>

#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>
#include <string>
#include <vector>

#include "platform/core/PacedTimer.h"
#include "platform/qt/QtPacer.h"
#include "platform/qt/WindowKit.h"
#include "support/VirtualPacer.h"

namespace {

TEST(VirtualPacerTimers, RunWhenTheClockReachesThemInDueOrder) {
    testing_support::VirtualPacer pacer;
    std::vector<std::string> ran;
    pacer.after(300, [&] { ran.push_back("300"); });
    pacer.after(100, [&] { ran.push_back("100"); });
    const int dropped = pacer.after(200, [&] { ran.push_back("200"); });
    pacer.after(100, [&] {
        ran.push_back("100b");
        pacer.after(50, [&] { ran.push_back("150 set by a timer"); });
    });
    pacer.cancel(dropped);

    // Clock at 99, nothing due. advance(201) reaches 300, running both 100 ms timers in the order
    // they were set and then the timer "100b" set for 100 + 50 = 150 within the same advance. The
    // cancelled 200 ms timer never runs.
    pacer.sleep(99);
    EXPECT_TRUE(ran.empty());
    pacer.advance(201);
    EXPECT_EQ(ran, (std::vector<std::string>{"100", "100b", "150 set by a timer", "300"}));
    EXPECT_EQ(pacer.nowMs(), 300);
    EXPECT_EQ(pacer.pendingTimers(), 0);
}

TEST(PacedTimer, TicksEveryIntervalWhileEnabledWhetherPolledOrNot) {
    testing_support::VirtualPacer pacer;
    int ticks = 0;
    platform::PacedTimer timer(pacer, 500, [&] { ++ticks; });
    // A disabled timer ticks at no time.
    pacer.advance(1000);
    EXPECT_EQ(ticks, 0) << "a disabled timer never ticks";

    timer.setEnabled(true);
    pacer.advance(499);
    timer.poll();
    EXPECT_EQ(ticks, 0);
    pacer.advance(1);
    timer.poll();  // the clock already ran the tick; polling adds none
    EXPECT_EQ(ticks, 1);
    pacer.advance(1000);
    // The ticks run from the pacer's clock with no poll needed: at 500, then 1000 and 1500 during
    // this advance, for 3.
    EXPECT_EQ(ticks, 3);

    timer.setEnabled(false);
    pacer.advance(5000);
    EXPECT_EQ(ticks, 3);
}

TEST(PacedTimer, ATickMayStopItsOwnTimer) {
    testing_support::VirtualPacer pacer;
    int ticks = 0;
    platform::PacedTimer once(pacer, 500, [&] {
        ++ticks;
        // Disabling from inside the callback must stop the ticks that would follow at 1000, 1500
        // and 2000.
        once.setEnabled(false);
    });
    once.setEnabled(true);
    pacer.advance(2000);
    EXPECT_EQ(ticks, 1);
    EXPECT_FALSE(once.enabled());
}

TEST(PacedTimer, ADestroyedTimerLeavesNothingBehind) {
    testing_support::VirtualPacer pacer;
    {
        // The destructor must cancel the pending tick at 500; otherwise this FAIL would fire
        // during the advance below.
        platform::PacedTimer timer(pacer, 500, [] { FAIL() << "ticked after its end"; });
        timer.setEnabled(true);
    }
    EXPECT_EQ(pacer.pendingTimers(), 0);
    pacer.advance(1000);
}

TEST(QtPacerTimers, FireFromTheEventLoopUnlessCancelled) {
    platform::QtPacer pacer;
    bool fired = false, cancelled = false;
    pacer.after(5, [&] { fired = true; });
    // cancel takes the id returned by after; sleep(50) lets the event loop run the timer that was
    // not cancelled.
    pacer.cancel(pacer.after(5, [&] { cancelled = true; }));
    pacer.sleep(50);
    EXPECT_TRUE(fired);
    EXPECT_FALSE(cancelled);
}

TEST(ClickLabel, AClickAndADoubleClickAreSignalled) {
    platform::ClickLabel label("7");
    label.resize(40, 20);
    label.show();
    QSignalSpy clicks(&label, &platform::ClickLabel::clicked);
    QSignalSpy doubles(&label, &platform::ClickLabel::doubleClicked);
    QTest::mouseClick(&label, Qt::LeftButton);
    QTest::mouseClick(&label, Qt::RightButton);
    QTest::mouseDClick(&label, Qt::LeftButton);
    // Only at least one click is required, since the double click may also produce clicked;
    // arrayName formats a name with its index in parentheses.
    EXPECT_GE(clicks.count(), 1);
    EXPECT_EQ(doubles.count(), 1);
    EXPECT_EQ(platform::arrayName("lblCode", 3), "lblCode(3)");
}

}  // namespace
