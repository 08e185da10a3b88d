#include "vocabulary/OptionLists.h"

#include <string>

namespace vocabulary {

void FillOptionList(ItemList& list, std::span<const OptionEntry> table) {
    list.clear();
    for (const auto& entry : table)
        addCodedItem(list, std::string(entry.text), entry.code);
}

void FillCWCharacters(ItemList& List1) {
    FillOptionList(List1, kCWCharacters);
}

void FillCWSpeeds(ItemList& cmbCWSpeed) {
    FillOptionList(cmbCWSpeed, kCWSpeeds);
}

// The two frequency lists are filled side by side, each frequency going to the
// CW list first and then to the muting-beep list.
void FillCWFrequencies(ItemList& cmbCWFreq, ItemList& cmbMuteFreq) {
    cmbCWFreq.clear();
    cmbMuteFreq.clear();
    addCodedItem(cmbMuteFreq, std::string(kToneFrequencies[0].text), kToneFrequencies[0].code);
    for (std::size_t k = 1; k < kToneFrequencies.size(); ++k) {
        const std::string text(kToneFrequencies[k].text);
        addCodedItem(cmbCWFreq, text, kToneFrequencies[k].code);
        addCodedItem(cmbMuteFreq, text, kToneFrequencies[k].code);
    }
}

void FillToneFrequencies(ItemList& cmbToneFreq) {
    FillOptionList(cmbToneFreq, kToneFrequencies);
}

void FillToneDelays(ItemList& cmbToneDly) {
    FillOptionList(cmbToneDly, kToneTimes);
}

void FillForcedKeys(ItemList& cmbForced) {
    FillOptionList(cmbForced, kForcedKeys);
}

}  // namespace vocabulary
