#pragma once
// The CW window's stored option codes and the list positions and texts they
// stand for. The printed report turns the codes into texts with these, so it
// prints the same whether or not the CW window was ever opened.
#include <string>

namespace editors {

// The list positions the CW window selects for the stored codes, read as
// 16-bit whole numbers (WholeNumber16); -1 when the code has no item (cmbCWFreq and cmbCWSpeed have
// no code 0).
int CWFreqIndex(const std::string& CWFreq);      // position code - 1 of 32
int MuteFreqIndex(const std::string& MuteFreq);  // position code of 33
int CWSpeedIndex(const std::string& CWSpeed);    // position code - 1 of 5

// The texts of those items ("23" -> "740", MuteFreq "0" -> "0", CWSpeed "3"
// -> "20 WPM"); "" when the code has no item.
std::string CWFreqText(const std::string& CWFreq);
std::string MuteFreqText(const std::string& MuteFreq);
std::string CWSpeedText(const std::string& CWSpeed);

}  // namespace editors
