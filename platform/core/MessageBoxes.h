#pragma once
#include <string>

namespace platform {

enum class MsgButtons { OK, OKCancel, YesNo, YesNoCancel, RetryCancel };
enum class MsgIcon { None, Critical, Question, Exclamation, Information };
enum class MsgAnswer { OK, Cancel, Yes, No, Retry };

// Message boxes and the beep, for code that has no window of its own (the
// transfer and loader protocols). The UI service implements it with real boxes;
// tests answer from a script.
class MessageBoxes {
public:
    virtual ~MessageBoxes() = default;
    virtual MsgAnswer msgBox(const std::string& text, MsgButtons buttons, MsgIcon icon,
                             const std::string& title) = 0;
    virtual void beep() = 0;
};

}  // namespace platform
