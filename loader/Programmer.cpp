/*
 * Runs a programming session as a fixed sequence over the BootLink: ping and calibration, the
 * erase of blocks 1 to 3, a second ping and calibration, then each HEX line in slot order. A
 * failing step ends the run at once with a RunEnd naming its phase, and the display is left as
 * that step set it. Pauses and event pumping go through the pacer, so the window stays live and
 * can deliver a second click, which the running_ flag refuses.
 */
#include "loader/Programmer.h"

#include <array>

namespace loader {

RunResult Programmer::ProgramDevice(const HexTable& hex) {
    // A second run started from inside this one would interleave two runs on one link.
    if (running_)
        return {RunEnd::AlreadyRunning};
    running_ = true;
    const RunResult result = run(hex);
    // The busy bar is stopped on every end, including DeviceNotReady, where it was never started.
    display_.setBusy(false);
    running_ = false;
    return result;
}

RunResult Programmer::run(const HexTable& hex) {
    // A device that does not answer fails here, before the busy bar starts.
    if (!link_.PingDevice() || !link_.SendCalibrate())
        return {RunEnd::DeviceNotReady};
    display_.setBusy(true);
    if (!EraseBlocks())
        return {RunEnd::EraseFailed};
    const RunResult result = programLines(hex);
    if (result.end == RunEnd::Complete)
        display_.showCompletion();
    return result;
}

bool Programmer::EraseBlocks() {
    // EraseBlocks pings and calibrates again, even when run has just done so.
    if (!link_.PingDevice())
        return false;
    display_.setBarRange(0, 100);
    display_.showPrgmCaption();
    display_.setBarValue(0);
    if (!link_.SendCalibrate())
        return false;
    display_.setPrgmCaption("Device calibrating for programming");
    pacer_.pump();
    pacer_.sleep(kCalibrationPauseMs);
    display_.setBarVisible(true);

    // Each block has its own pauses around its record.
    struct Block {
        int pauseBefore, barValue, pauseAfter;
    };
    // Block 1 waits only after its erase, block 2 only before its erase, and block 3 both before
    // and after. This gives 800 + 800 ms between blocks 1 and 2 and 800 ms between blocks 2 and 3,
    // and the bar reads 33, 66 and 100.
    static constexpr std::array<Block, 3> kBlocks = {
        {{0, 33, kBlockPauseMs}, {kBlockPauseMs, 66, 0}, {kBlockPauseMs, 100, kBlockPauseMs}}};
    for (int n = 1; n <= static_cast<int>(kBlocks.size()); ++n) {
        const Block& block = kBlocks[n - 1];
        display_.setPrgmCaption("Block #" + std::to_string(n) + " Erase in Process");
        pacer_.pump();
        if (block.pauseBefore > 0)
            pacer_.sleep(block.pauseBefore);
        if (!link_.SendEraseCommand(n))
            return false;
        display_.setBarValue(block.barValue);
        pacer_.pump();
        if (block.pauseAfter > 0)
            pacer_.sleep(block.pauseAfter);
    }
    return true;
}

RunResult Programmer::programLines(const HexTable& hex) {
    display_.setBarVisible(false);
    display_.setPrgmCaption("All Blocks Erased");
    pacer_.pump();
    // The bar runs from 0 to the line count and is set to the index of each accepted line, so
    // after the last of n lines it stands at n - 1.
    display_.setBarRange(0, hex.HexLineCount);
    display_.setBarValue(0);
    pacer_.sleep(kAllErasedPauseMs);
    if (!link_.PingDevice())
        return {RunEnd::LinesNotStarted};
    display_.setPrgmCaption("Programming Device");
    display_.setBarVisible(true);
    if (!link_.SendCalibrate())
        return {RunEnd::LinesNotStarted};
    pacer_.pump();
    // Lines are sent up to the first empty slot, not up to HexLineCount, so an empty line read
    // from the file ends the run there as Complete.
    for (int k = 0; k < kHexSlots && !hex.HexLines[k].empty(); ++k) {
        if (!link_.SendHexLine(hex.HexLines[k])) {
            // Stop at the refused line: what follows it would be programmed on top
            // of a gap, and the user must know where it stopped.
            display_.setPrgmCaption("Programming Stopped: Line " + std::to_string(k + 1) +
                                    " Not Accepted");
            // The line number is counted from 1, as in the caption.
            return {RunEnd::LineRefused, k + 1};
        }
        display_.setBarValue(k);
    }
    return {RunEnd::Complete};
}

}  // namespace loader
