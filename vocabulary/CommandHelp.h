#pragma once
// The command help list: a fixed summary of the macro command codes in code
// order, with its own wording, shown in the macro help window's drop-down list.
// A line of four blanks closes each family of codes that share a first digit.
#include <array>
#include <string_view>

#include "vocabulary/ItemList.h"

namespace vocabulary {

inline constexpr int kCommandHelpLineCount = 179;
inline constexpr std::string_view kHelpSeparator = "    ";

extern const std::array<std::string_view, kCommandHelpLineCount> kCommandHelpLines;

// Appends the lines to the macro help window's Combo1, in order and without
// item data. It neither clears the list nor touches its selection or text, so
// it is meant to run once, on the empty list.
void FillCommandHelpList(ItemList& Combo1);

}  // namespace vocabulary
