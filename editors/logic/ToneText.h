#pragma once
// Courtesy-tone codes and their display texts. The tone window and the printed
// report both use these, so they touch no window and no model value. Matching
// is exact on the whole text: "7", " 07" or "0440" have no entry and give "".
#include <string>

namespace editors {

// Tone code "00".."32" to hertz ("14" -> "440", "00" -> "0").
std::string DisplayTone(const std::string& SEL);
// Hertz text to two-digit tone code ("1244" -> "32", "0" -> "00").
std::string RevToneDisplay(const std::string& SEL);
// Length or gap code "00".."09" to milliseconds ("03" -> "150").
std::string DisplayDelay(const std::string& SEL);
// Milliseconds to two-digit length or gap code ("450" -> "09").
std::string RevDisplayDelay(const std::string& SEL);

}  // namespace editors
