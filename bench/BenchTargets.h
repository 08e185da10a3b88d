#pragma once
// How transfer-bench judges a run: each figure against what the machine itself
// allows, measured in the same run, so a busy machine does not count against
// the transfer.
#include <algorithm>

namespace bench {

// What the machine allows: how much later than asked a plain pause ends (1.04:
// a 20 ms sleep takes 20.8 ms), and the longest stall of an event loop that
// does nothing.
struct Baseline {
    double machineFactor = 1;
    double idleStallMs = 0;
};

// One transfer: its wall time, the sum of the pauses the protocol asked for,
// the process CPU time over the same window, and the longest event-loop stall.
struct Figures {
    double wallS = 0;
    double floorS = 0;
    double cpuS = 0;
    double stallMs = 0;
    bool ok = false;
};

inline constexpr double kMaxOverhead = 1.01;    // wall / floor / machine factor
inline constexpr double kMaxCpuShare = 0.02;    // of the wall time
inline constexpr double kMaxExtraStallMs = 30;  // beyond the idle loop's own

// The transfer's own share of the wall time beyond its pauses and the machine's lateness.
inline double Overhead(const Figures& f, const Baseline& b) {
    return f.floorS > 0 ? f.wallS / f.floorS / b.machineFactor : 0;
}

inline double CpuShare(const Figures& f) {
    return f.wallS > 0 ? f.cpuS / f.wallS : 0;
}

inline double ExtraStallMs(const Figures& f, const Baseline& b) {
    return std::max(0.0, f.stallMs - b.idleStallMs);
}

inline bool OverheadMet(const Figures& f, const Baseline& b) {
    return f.ok && f.floorS > 0 && Overhead(f, b) <= kMaxOverhead && CpuShare(f) <= kMaxCpuShare;
}

inline bool StallMet(const Figures& f, const Baseline& b) {
    return f.ok && ExtraStallMs(f, b) <= kMaxExtraStallMs;
}

}  // namespace bench
