#pragma once
// The values an opener hands to a popup just before showing it and reads back
// when it returns. The application context owns one of each; they keep their
// last values between uses, as the popups expect.
#include <array>
#include <string>

#include "model/Config.h"

namespace context {

// The DTMF keypad's arguments and its starting value.
struct KeyPadExchange {
    int KeyPadKeySet = 0;  // 1 or 3: which optional keys the pad offers
    int KeyPadMaxLength = 0;
    std::string KeyPadHeading;
    std::string KeyPadValue;  // shown when the pad opens; what Cancel returns
    int KeyPadCheck = 0;      // the entry check OK applies: 0, 2 or 10
};

// The word-construction dialog's arguments and answer.
struct VoiceExchange {
    int VoiceMaxWords = 0;
    int VoiceMessageNumber = 0;
    std::string VoiceOriginalText;
    std::string VoiceResultText;
    int VoiceWordCount = 0;  // the dialog's own count of words added
};

// What the macro review shows.
struct ReviewExchange {
    std::string ReviewHeading;
    std::string ReviewCode;
    std::array<std::string, model::kMacroSteps> ReviewSteps;
    std::string ReviewKind;  // "1" event macro, "2" user macro
};

}  // namespace context
