#pragma once
// Descriptions of the macro steps that speak one word: "9" followed by the
// word's three-digit code. Decoder D answers only the step codes whose second
// character is the digit D; anything else gives "Invalid Entry". The texts are
// constants of their own and never read the run-time word table.
#include <string>

namespace vocabulary {

std::string VoiceWordText0(const std::string& code);
std::string VoiceWordText1(const std::string& code);
std::string VoiceWordText2(const std::string& code);
std::string VoiceWordText3(const std::string& code);
std::string VoiceWordText4(const std::string& code);
std::string VoiceWordText5(const std::string& code);
std::string VoiceWordText6(const std::string& code);
std::string VoiceWordText7(const std::string& code);
std::string VoiceWordText8(const std::string& code);
std::string VoiceWordText9(const std::string& code);

}  // namespace vocabulary
