#pragma once
// The small fixed enumerations of the configuration (tone frequency, tone
// time, CW speed, CW character, forced-entry key) with their display texts,
// and the fills that load them into the editors' lists. Each entry carries its
// option code as item data; the lists keep code order, so a list position also
// gives the code (position = code - 1 in the lists without code 0).
#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "vocabulary/ItemList.h"

namespace vocabulary {

struct OptionEntry {
    std::int32_t code;
    std::string_view text;
};

// Code 0 is no tone; codes 1 to 32 are semitones from 207 Hz to 1244 Hz.
inline constexpr std::array<OptionEntry, 33> kToneFrequencies = {{
    {0, "0"},    {1, "207"},   {2, "220"},   {3, "233"},   {4, "246"},   {5, "261"},  {6, "277"},
    {7, "293"},  {8, "311"},   {9, "330"},   {10, "349"},  {11, "370"},  {12, "392"}, {13, "415"},
    {14, "440"}, {15, "466"},  {16, "493"},  {17, "523"},  {18, "554"},  {19, "587"}, {20, "622"},
    {21, "660"}, {22, "698"},  {23, "740"},  {24, "784"},  {25, "830"},  {26, "880"}, {27, "932"},
    {28, "987"}, {29, "1046"}, {30, "1108"}, {31, "1174"}, {32, "1244"},
}};

// Tone lengths and gaps, in milliseconds: code k is 50 * k.
inline constexpr std::array<OptionEntry, 10> kToneTimes = {{
    {0, "0"},
    {1, "50"},
    {2, "100"},
    {3, "150"},
    {4, "200"},
    {5, "250"},
    {6, "300"},
    {7, "350"},
    {8, "400"},
    {9, "450"},
}};

inline constexpr std::array<OptionEntry, 5> kCWSpeeds = {{
    {1, "10 WPM"},
    {2, "15 WPM"},
    {3, "20 WPM"},
    {4, "25 WPM"},
    {5, "30 WPM"},
}};

inline constexpr std::array<OptionEntry, 6> kForcedKeys = {{
    {0, "*  Key"},
    {1, "#  Key"},
    {2, "A  Key"},
    {3, "B  Key"},
    {4, "C  Key"},
    {5, "D  Key"},
}};

// The CW alphabet; code 38 is the word space, a single blank.
inline constexpr std::array<OptionEntry, 47> kCWCharacters = {{
    {0, "0"},  {1, "1"},  {2, "2"},  {3, "3"},  {4, "4"},  {5, "5"},  {6, "6"},  {7, "7"},
    {8, "8"},  {9, "9"},  {10, "A"}, {11, "B"}, {12, "C"}, {13, "D"}, {14, "E"}, {15, "F"},
    {16, "G"}, {17, "H"}, {18, "I"}, {19, "J"}, {20, "K"}, {21, "L"}, {22, "M"}, {23, "N"},
    {24, "O"}, {25, "P"}, {26, "Q"}, {27, "R"}, {28, "S"}, {29, "T"}, {30, "U"}, {31, "V"},
    {32, "W"}, {33, "X"}, {34, "Y"}, {35, "Z"}, {36, "/"}, {37, "+"}, {38, " "}, {39, "."},
    {40, ";"}, {41, ","}, {42, ":"}, {43, "?"}, {44, "-"}, {45, "("}, {46, "#"},
}};

// Empties the list and appends the table in code order; selects nothing.
void FillOptionList(ItemList& list, std::span<const OptionEntry> table);

// The CW identification editor's lists (its List1, cmbCWSpeed, cmbCWFreq and
// cmbMuteFreq). The CW frequency list has no code 0; the muting-beep list
// starts with "0", so each frequency stands one position lower there.
void FillCWCharacters(ItemList& List1);
void FillCWSpeeds(ItemList& cmbCWSpeed);
void FillCWFrequencies(ItemList& cmbCWFreq, ItemList& cmbMuteFreq);

// The tone picker's lists (cmbToneFreq, cmbToneDly) and the codes editor's
// forced-entry key list (cmbForced).
void FillToneFrequencies(ItemList& cmbToneFreq);
void FillToneDelays(ItemList& cmbToneDly);
void FillForcedKeys(ItemList& cmbForced);

}  // namespace vocabulary
