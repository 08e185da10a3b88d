/*
 * Describes the one-word voice steps ("9" plus a word code) from a table built once, on first use,
 * by merging three constant sources in a fixed order. Vocabulary words are entered first,
 * replacement texts then overwrite entries with the same code, and the two step-only texts fill
 * only codes still missing. The ten public decoders share one lookup and differ only in the band
 * digit they accept.
 */
#include "vocabulary/VoiceSteps.h"

#include <array>
#include <map>
#include <string_view>

#include "model/CodePage.h"
#include "vocabulary/MacroCommands.h"
#include "vocabulary/VoiceWords.h"

namespace vocabulary {
namespace {

struct StepText {
    std::string_view code;
    std::string_view text;
};

// Where a step's description is not the vocabulary's word: the numbers are
// spelled out, the time specials and the pauses are described, and five words
// are written differently.
constexpr std::array<StepText, 39> kDifferentTexts = {{
    {"9000", "Zero"},
    {"9001", "One"},
    {"9002", "Two"},
    {"9003", "Three"},
    {"9004", "Four"},
    {"9005", "Five"},
    {"9006", "Six"},
    {"9007", "Seven"},
    {"9008", "Eight"},
    {"9009", "Nine"},
    {"9010", "Ten"},
    {"9011", "Eleven"},
    {"9012", "Twelve"},
    {"9013", "Thirteen"},
    {"9014", "Fourteen"},
    {"9015", "Fifteen"},
    {"9016", "Sixteen"},
    {"9017", "Seventeen"},
    {"9018", "Eighteen"},
    {"9019", "Nineteen"},
    {"9020", "Twenty"},
    {"9030", "Thirty"},
    {"9040", "Forty"},
    {"9050", "Fifty"},
    {"9060", "Sixty"},
    {"9070", "Seventy"},
    {"9080", "Eighty"},
    {"9090", "Ninety"},
    {"9100", "[Voice Time-Of-Day]"},
    {"9101", "[Voice Day-Of-Week]"},
    {"9343", "Ed (suffix)"},
    {"9802", "S (plural)"},
    {"9830", "The(shortE)"},
    {"9831", "The(longE)"},
    {"9836", "Thunderstorms"},
    {"9960", "Pause 1"},
    {"9961", "Pause 2"},
    {"9962", "Pause 3"},
    {"9963", "Pause 4"},
}};

// Two step codes the controller speaks that the vocabulary has no word for.
constexpr std::array<StepText, 2> kStepOnlyTexts = {{
    {"9777", "Send"},
    {"9999", "Voice Version Variable"},
}};

const std::map<std::string, std::string, std::less<>>& stepTexts() {
    static const auto table = [] {
        std::map<std::string, std::string, std::less<>> t;
        for (const auto& entry : kVocabulary)
            t.emplace("9" + std::string(entry.code), std::string(entry.word));
        // emplace above kept a word, insert_or_assign replaces it, so "9000" ends as "Zero"
        // whatever the vocabulary gives; the step-only texts below are emplaced, so they never
        // replace an existing entry.
        for (const auto& entry : kDifferentTexts)
            t.insert_or_assign(std::string(entry.code), std::string(entry.text));
        for (const auto& entry : kStepOnlyTexts)
            t.emplace(std::string(entry.code), std::string(entry.text));
        return t;
    }();
    return table;
}

std::string describeStep(char band, const std::string& code) {
    // Length and band are counted in characters: VoiceWordText3("9343") gives "Ed (suffix)", while
    // VoiceWordText2("9343") or "93430" gives kInvalidEntry. The first character is unchecked, but
    // every key starts with "9", so other codes miss the lookup.
    if (model::Utf8Length(code) != 4 || model::Utf8At(code, 1) != std::string(1, band))
        return kInvalidEntry;
    const auto& table = stepTexts();
    const auto it = table.find(code);
    return it == table.end() ? std::string(kInvalidEntry) : it->second;
}

}  // namespace

std::string VoiceWordText0(const std::string& code) {
    return describeStep('0', code);
}
std::string VoiceWordText1(const std::string& code) {
    return describeStep('1', code);
}
std::string VoiceWordText2(const std::string& code) {
    return describeStep('2', code);
}
std::string VoiceWordText3(const std::string& code) {
    return describeStep('3', code);
}
std::string VoiceWordText4(const std::string& code) {
    return describeStep('4', code);
}
std::string VoiceWordText5(const std::string& code) {
    return describeStep('5', code);
}
std::string VoiceWordText6(const std::string& code) {
    return describeStep('6', code);
}
std::string VoiceWordText7(const std::string& code) {
    return describeStep('7', code);
}
std::string VoiceWordText8(const std::string& code) {
    return describeStep('8', code);
}
std::string VoiceWordText9(const std::string& code) {
    return describeStep('9', code);
}

}  // namespace vocabulary
