/*
 * Tests platform::SerialPort against pseudo-terminals, and tests how QtPacer and VirtualPacer wait
 * and sleep. Pty creates a raw pseudo-terminal pair and keeps only the nonblocking master end, so
 * the port under test opens the terminal by its path. openAt sets the speed, parity and number in
 * that order and then opens the port. The port tests cover the default and mapped device paths,
 * the raw exchange of bytes, the descriptor numbers handed out, the input purge, refused opens,
 * switching numbers and exclusive use.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <pty.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <QElapsedTimer>
#include <QTimer>
#include <memory>

#include "platform/core/SerialPort.h"
#include "platform/qt/QtPacer.h"
#include "support/VirtualPacer.h"

namespace {

// A pseudo-terminal standing in for a serial line; the far end is `master`.
struct Pty {
    // Stays -1 if openpty fails; the destructor closes only a valid descriptor, and slavePath then
    // stays empty.
    int master = -1;
    std::string slavePath;
    Pty() {
        int slave = -1;
        char name[256] = {};
        termios raw{};
        cfmakeraw(&raw);
        // Raw settings stop the terminal from echoing or translating bytes, so what is sent
        // arrives unchanged.
        if (openpty(&master, &slave, name, &raw, nullptr) == 0) {
            slavePath = name;
            // Only our copy of the slave is closed; the terminal stays reachable by path while the
            // master stays open.
            close(slave);
            // Nonblocking, so read in receive returns at once when nothing is waiting instead of
            // hanging the test.
            fcntl(master, F_SETFL, fcntl(master, F_GETFL) | O_NONBLOCK);
        }
    }
    ~Pty() {
        if (master >= 0)
            close(master);
    }
    void send(const std::string& s) const {
        // Because this is an ASSERT inside a helper, a failure ends only send, not the calling
        // test.
        ASSERT_EQ(write(master, s.data(), s.size()), (ssize_t)s.size());
    }
    std::string receive() const {
        std::string out;
        char buf[256];
        // Reads up to 50 times, 2 ms apart, about 100 ms in all. It stops at the first empty read
        // after data has arrived, so text spread over several reads is joined into one string.
        for (int tries = 0; tries < 50; ++tries) {
            ssize_t n = read(master, buf, sizeof buf);
            if (n > 0)
                out.append(buf, n);
            if (n <= 0 && !out.empty())
                break;
            usleep(2000);
        }
        return out;
    }
};

// Sets up and opens a port the way both programs do: speed, parity, then number.
int openAt(platform::SerialPort& port, int number, int baud = 4800) {
    port.BaudRate(baud);
    port.Parity(0);
    port.PortNumber(number);
    return port.Open();
}

// Tries about once per millisecond for ms tries and returns the first byte read, or -1 if none
// arrives in that time.
int readWithin(platform::SerialPort& port, int ms) {
    for (int i = 0; i < ms; ++i) {
        int b = port.ReadByte();
        if (b >= 0)
            return b;
        usleep(1000);
    }
    return -1;
}

}  // namespace

TEST(SerialPort, DefaultPathsAreTheFirstFourTtySPorts) {
    platform::SerialPort port;
    // With no map, number n is /dev/ttyS(n-1). A map entry replaces only its own number, so 3
    // still maps to /dev/ttyS2.
    EXPECT_EQ(port.pathFor(1), "/dev/ttyS0");
    EXPECT_EQ(port.pathFor(4), "/dev/ttyS3");
    platform::SerialPort mapped({{2, "/dev/ttyUSB0"}});
    EXPECT_EQ(mapped.pathFor(2), "/dev/ttyUSB0");
    EXPECT_EQ(mapped.pathFor(3), "/dev/ttyS2");
}

TEST(SerialPort, ExchangesBytesRawAndNeverWaits) {
    Pty pty;
    ASSERT_FALSE(pty.slavePath.empty());
    platform::SerialPort port({{1, pty.slavePath}});
    ASSERT_GT(openAt(port, 1), 0);
    // Nothing has been sent yet, so the read must return -1 at once rather than block.
    EXPECT_EQ(port.ReadByte(), -1);

    port.LinkEnable(true);
    port.WriteByte(0x106);  // only the low eight bits go out
    port.WriteText("AB\r\n");
    EXPECT_EQ(pty.receive(), std::string("\x06"
                                         "AB\r\n"));

    // The length is given explicitly because the leading NUL would otherwise end the literal with
    // no bytes taken.
    pty.send(std::string("\x00\xff\r\n", 4));
    EXPECT_EQ(readWithin(port, 500), 0x00);
    EXPECT_EQ(readWithin(port, 500), 0xff);
    EXPECT_EQ(readWithin(port, 500), '\r');  // no CR/LF translation
    EXPECT_EQ(readWithin(port, 500), '\n');
}

TEST(SerialPort, HandleIsNeverAStandardDescriptor) {
    Pty pty;
    platform::SerialPort port({{1, pty.slavePath}});
    // Started without standard input: the next descriptor the system hands out is 0.
    const int savedStdin = dup(0);
    // Standard input is restored right after Open, so later tests run with descriptor 0 as before.
    close(0);
    const int handle = openAt(port, 1);
    dup2(savedStdin, 0);
    close(savedStdin);
    EXPECT_GE(handle, 3);
}

TEST(SerialPort, PurgeInputDiscardsWhatArrived) {
    Pty pty;
    platform::SerialPort port({{1, pty.slavePath}});
    ASSERT_GT(openAt(port, 1, 38400), 0);
    pty.send("junk");
    pollfd p{port.pollHandle(), POLLIN, 0};
    // Waiting here ensures the purge runs after the bytes arrive; otherwise the later -1 would
    // prove nothing.
    ASSERT_EQ(poll(&p, 1, 2000), 1) << "the bytes must have arrived before the purge";
    port.PurgeInput();
    EXPECT_EQ(port.ReadByte(), -1);
}

TEST(SerialPort, OpenFailsForMissingDeviceUnsupportedSpeedOrBusyPort) {
    Pty pty;
    platform::SerialPort port({{1, "/nonexistent/tty"}, {2, pty.slavePath}});
    EXPECT_EQ(openAt(port, 1), -1);

    // 12345 is not a supported speed, so Open fails. The same object then opens once the speed is
    // valid again, and a second object on the same path is refused.
    port.BaudRate(12345);
    port.PortNumber(2);
    EXPECT_EQ(port.Open(), -1);

    port.BaudRate(4800);
    ASSERT_GT(port.Open(), 0);
    platform::SerialPort other({{2, pty.slavePath}});
    EXPECT_EQ(openAt(other, 2), -1) << "a second program must not share the open port";
}

TEST(SerialPort, OpeningAnotherNumberWithoutClosingWorks) {
    Pty a, b;
    platform::SerialPort port({{1, a.slavePath}, {2, b.slavePath}});
    ASSERT_GT(openAt(port, 1), 0);
    port.PortNumber(2);
    ASSERT_GT(port.Open(), 0);
    port.WriteByte('x');
    EXPECT_EQ(b.receive(), "x");
    // The first port was let go, so it can be opened again.
    platform::SerialPort again({{1, a.slavePath}});
    EXPECT_GT(openAt(again, 1), 0);
}

TEST(SerialPort, ExclusiveUseEndsWithTheOpenSoTheTerminalCanBeOpenedAgain) {
    // The far end keeps the terminal itself open, as the controller simulator does.
    Pty pty;
    // Holding the slave open keeps the terminal's exclusive flag alive between opens, so TIOCGEXCL
    // can read it after the port lets go.
    const int held = ::open(pty.slavePath.c_str(), O_RDWR | O_NOCTTY);
    ASSERT_GE(held, 0);
    auto exclusive = [&] {
        int on = -1;
        EXPECT_EQ(::ioctl(held, TIOCGEXCL, &on), 0);
        return on;
    };
    platform::SerialPort port({{1, pty.slavePath}, {2, "/nonexistent/tty"}});
    ASSERT_GT(openAt(port, 1), 0);
    EXPECT_EQ(exclusive(), 1) << "no one else may open the port while it is ours";
    port.PortNumber(2);
    EXPECT_EQ(port.Open(), -1);  // moving on to another number lets the first go
    EXPECT_EQ(exclusive(), 0) << "a user without privileges could not open it again";
    ASSERT_GT(openAt(port, 1), 0);
    port.Close();
    EXPECT_EQ(exclusive(), 0);
    ::close(held);
}

TEST(QtPacer, WaitReadableWakesOnInputAndTimesOutOtherwise) {
    Pty pty;
    platform::SerialPort port({{1, pty.slavePath}});
    ASSERT_GT(openAt(port, 1), 0);
    platform::QtPacer pacer;

    QElapsedTimer t;
    t.start();
    // No input arrives, so the wait must time out after about 50 ms; the 45 ms bound leaves room
    // for timer granularity.
    EXPECT_FALSE(pacer.waitReadable(port.pollHandle(), 50));
    EXPECT_GE(t.elapsed(), 45);

    // The send runs from a Qt timer, so this check passes only if waitReadable processes Qt events
    // while it waits.
    QTimer::singleShot(20, [&] { pty.send("!"); });
    t.restart();
    EXPECT_TRUE(pacer.waitReadable(port.pollHandle(), 2000));
    EXPECT_LT(t.elapsed(), 1000);
    EXPECT_EQ(port.ReadByte(), '!');
}

// With the master closed, the handle reports a hangup at once on every poll. A wait that returned
// at once would wake many times in 100 ms, but three wakeups allow only for each call waiting out
// its 50 ms.
TEST(QtPacer, WaitOnAHungUpLineWaitsOutItsTimeInsteadOfSpinning) {
    auto pty = std::make_unique<Pty>();
    platform::SerialPort port({{1, pty->slavePath}});
    ASSERT_GT(openAt(port, 1), 0);
    pty.reset();  // the far end goes away
    platform::QtPacer pacer;
    QElapsedTimer t;
    t.start();
    int wakeups = 0;
    while (t.elapsed() < 100) {
        pacer.waitReadable(port.pollHandle(), 50);
        ++wakeups;
    }
    EXPECT_LE(wakeups, 3);
}

// The 10 ms timer firing during sleep(60) shows that the sleep runs the event loop. QtPacer(0.01)
// scales 1000 ms down to about 10 ms, well under 200.
TEST(QtPacer, SleepKeepsTimersRunningAndScales) {
    platform::QtPacer pacer;
    bool fired = false;
    QTimer::singleShot(10, [&] { fired = true; });
    QElapsedTimer t;
    t.start();
    pacer.sleep(60);
    EXPECT_TRUE(fired);
    EXPECT_GE(t.elapsed(), 55);

    platform::QtPacer fast(0.01);
    t.restart();
    fast.sleep(1000);
    EXPECT_LT(t.elapsed(), 200);
}

TEST(VirtualPacer, RecordsSleepsOnItsClock) {
    testing_support::VirtualPacer pacer;
    pacer.sleep(800);
    pacer.sleep(20);
    pacer.waitReadable(1, 5000);
    EXPECT_EQ(pacer.sleeps, (std::vector<int>{800, 20}));
    // The 820 ms slept plus 1 ms gives 821; waitReadable moved the clock by that 1 ms but was not
    // recorded as a sleep.
    EXPECT_EQ(pacer.nowMs(), 821);
}
