// Report pages 1 to 5: zones, codes, timers, courtesy tones and the CW
// identification. The row titles and option texts come from the same
// functions the editor windows show them with.
#include "editors/logic/Captions.h"
#include "editors/logic/CwOptions.h"
#include "editors/logic/ToneText.h"
#include "report/core/ReportPages.h"

namespace report {

using editors::DisplayDelay;
using editors::DisplayTone;

void ReportPages::ZoneRow(int zone, int channel) {
    const auto mark = [&](int z) { return Pchannel(config_.ZoneBits[z - 1], channel); };
    const auto caption = [&](int z) { return editors::ZoneChannelCaption(z, channel); };
    Line({T(8), T(11), mark(zone), T(14), caption(zone), T(60), T(63), mark(zone + 1), T(66),
          caption(zone + 1), CR()});
}

// Zones firstZone to firstZone + 3, two side by side.
void ReportPages::ZonePage(int firstZone) {
    for (int z = firstZone; z < firstZone + 4; z += 2) {
        if (z != firstZone)
            Line({CR(4)});
        Heading({T(8), "Zone " + std::to_string(z), T(60), "Zone " + std::to_string(z + 1)});
        for (int r = 0; r < 8; ++r)
            ZoneRow(z, r);
    }
    EndDoc();
}

void ReportPages::PrintPage1() {
    ZonePage(1);
}

void ReportPages::PrintPage1_1() {
    ZonePage(5);
}

// A heading over rows of a title at column 8 and its stored value at column 55.
void ReportPages::TitledRows(const char* heading, std::string (*title)(int),
                             std::span<const std::string> values) {
    Heading({T(8), heading});
    for (std::size_t i = 0; i < values.size(); ++i)
        Line({T(8), title(static_cast<int>(i)), T(55), values[i], CR()});
}

void ReportPages::PrintPage3() {
    TitledRows("Control Codes and Numbers", editors::CodeCaption, config_.ControlCodes);
    Line({CR(2)});
    TitledRows("Programming Unlock Codes", editors::UnlockCaption, config_.UnlockCodes);
    EndDoc();
}

// The short timers print as stored, in tenths, under the heading in seconds.
void ReportPages::PrintPage4() {
    TitledRows("Long Timers (60 - 1799 Seconds)", editors::LongTimerCaption, config_.LongTimers);
    Line({CR(2)});
    TitledRows("Short Timers (0.1 - 9.9 Seconds)", editors::ShortTimerCaption, config_.ShortTimers);
    EndDoc();
}

void ReportPages::PrintPage5() {
    Heading({T(8), "Courtesy Tones"});
    Emphasised({T(30), "Tone 1          ", T(60), "Tone 2          ", T(90), "Tone 3          "},
               LineEnd::Yes);
    for (int t = 0; t < model::kCourtesyTones; ++t) {
        const model::CourtesyTone& c = config_.CourtesyTones[t];
        // Three tones of frequency, length and gap (the third without a gap),
        // ten columns apart from column 30.
        const std::pair<const std::string*, bool> cells[] = {
            {&c.Tone1, true}, {&c.Len1, false},   {&c.Delay1, false}, {&c.Tone2, true},
            {&c.Len2, false}, {&c.Delay2, false}, {&c.Tone3, true},   {&c.Len3, false}};
        Statement row{T(8), "Courtest Tone #", N(t + 1)};
        int column = 30;
        for (const auto& [code, isTone] : cells) {
            row.push_back(T(column));
            row.push_back(isTone ? DisplayTone(*code) : DisplayDelay(*code));
            row.push_back(isTone ? "Hz" : "ms");
            column += 10;
        }
        row.push_back(CR());
        Line(row);
    }
    Line({CR(2)});
    Heading({T(8), "CW Identification"});
    Line({T(8), config_.CWId, CR()});
    Line({T(8), "Speed = ", editors::CWSpeedText(config_.CWSpeed), CR()});
    Line({T(8), "Freq  = ", editors::CWFreqText(config_.CWFreq), CR()});
    Line({CR(2)});
    Line({T(8), "Muting Beep Freq = ", editors::MuteFreqText(config_.MuteFreq)});
    EndDoc();
}

}  // namespace report
