/*
 * Builds the user-macro message dialog's texts and what its OK stores, counting length in UTF-8
 * characters rather than bytes against the 65-character box limit.
 */
#include "editors/logic/MacroMessage.h"

#include "model/CodePage.h"
#include "model/Config.h"

namespace editors {
namespace {

int characters(const std::string& text) {
    return static_cast<int>(model::Utf8Length(text));
}

}  // namespace

std::string MessageCaption(int macroIndex) {
    return " Message assignment for User Macro " + std::to_string(macroIndex + 1);
}

std::string MessageBoxText(const std::string& stored) {
    // A 64-character message becomes 65 with the blank; a 65-character one is shown without it.
    return characters(stored) < kMaxMessageLength ? " " + stored : stored;
}

std::string MessageLengthCaption(int characters) {
    return "Message length = " + std::to_string(characters) + " characters";
}

std::optional<std::string> MessageToStore(const std::string& text) {
    if (characters(text) > kMaxMessageLength)
        return std::nullopt;
    return model::TrimBlanks(text);
}

}  // namespace editors
