#pragma once
// Every wait of both programs goes through one Pacer, so windows stay alive while
// the serial link is paced and tests can run the same code on a virtual clock.
// The windows' timers run on the same clock.
#include <functional>

namespace platform {

class Pacer {
public:
    virtual ~Pacer() = default;
    // A fixed pause; window events are processed before, during and after it.
    virtual void sleep(int ms) = 0;
    // Process the window events that are waiting, then return.
    virtual void pump() = 0;
    // Wait until the handle (a PortCtl::pollHandle) has input or maxMs have passed,
    // processing window events meanwhile. Never spins. True when input may be waiting.
    virtual bool waitReadable(int handle, int maxMs) = 0;
    // Milliseconds on this pacer's clock, for time-outs.
    virtual long long nowMs() const = 0;

    // Runs fn once, ms from now on this pacer's clock, from the event loop;
    // returns an id for cancel(). Cancelling an id that has run does nothing.
    virtual int after(int ms, std::function<void()> fn) = 0;
    virtual void cancel(int id) = 0;
};

}  // namespace platform
