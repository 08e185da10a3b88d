#pragma once
#include <string>

#include "loader/BootLink.h"
#include "loader/HexFile.h"
#include "platform/core/Pacer.h"

namespace loader {

inline constexpr int kCalibrationPauseMs = 2000;
inline constexpr int kBlockPauseMs = 800;
inline constexpr int kAllErasedPauseMs = 2000;

// Where a programming run shows itself: the status line and progress bar of the
// program page, the busy bar and the completion page. The wizard implements it.
class ProgramDisplay {
public:
    virtual ~ProgramDisplay() = default;
    virtual void setPrgmCaption(const std::string& text) = 0;
    virtual void showPrgmCaption() = 0;
    virtual void setBarRange(int minimum, int maximum) = 0;
    virtual void setBarValue(int value) = 0;
    virtual void setBarVisible(bool visible) = 0;
    virtual void setBusy(bool busy) = 0;
    // The last line was exchanged: the page becomes the completion page.
    virtual void showCompletion() = 0;
};

// How a run ended. Every end but Complete leaves the caption and the bar as
// they stood when the failing step gave up.
enum class RunEnd {
    Complete,
    AlreadyRunning,   // refused: a run was still going on this link
    DeviceNotReady,   // the first ping or calibration failed; nothing was shown
    EraseFailed,      // ping, calibration or a block of the erase phase
    LinesNotStarted,  // the ping or calibration after the erase phase
    LineRefused,      // a HEX line was not accepted
};

struct RunResult {
    RunEnd end = RunEnd::Complete;
    int line = 0;  // the refused line, counted from 1
};

// The programming run on the port the port test left open: ping and calibration,
// the erase phase, then the HEX lines in file order up to the first empty slot.
// Owns the run's pauses and captions; the link owns each exchange's time-out.
class Programmer {
public:
    Programmer(BootLink& link, platform::Pacer& pacer, ProgramDisplay& display)
        : link_(link), pacer_(pacer), display_(display) {}

    // One whole run; window events are processed during every wait. A call made
    // from inside a running one (a click handled during a wait) is refused.
    RunResult ProgramDevice(const HexTable& hex);
    // The erase phase: ping, calibration and blocks 1 to 3 with their pauses.
    bool EraseBlocks();

    bool running() const { return running_; }

private:
    RunResult run(const HexTable& hex);
    RunResult programLines(const HexTable& hex);

    BootLink& link_;
    platform::Pacer& pacer_;
    ProgramDisplay& display_;
    bool running_ = false;
};

}  // namespace loader
