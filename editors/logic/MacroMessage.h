#pragma once
// The identification message of a user macro as its dialog shows and stores it.
#include <optional>
#include <string>

namespace editors {

// The longest message the dialog's text box takes.
inline constexpr int kMaxMessageLength = 65;

// " Message assignment for User Macro 3" for macro index 2.
std::string MessageCaption(int macroIndex);

// The text the box starts with: the stored message after one blank. A message
// that the blank would push past the box's limit is shown without it, so the
// whole of a 65-character message stays in view and in the box.
std::string MessageBoxText(const std::string& stored);

// "Message length = 37 characters".
std::string MessageLengthCaption(int characters);

// What OK stores for the box's text: the text without its outer blanks; nothing
// for a text longer than the box's limit.
std::optional<std::string> MessageToStore(const std::string& text);

}  // namespace editors
