/*
 * Parses a signed decimal text into the 16-bit range digit by digit, checking the range during and
 * after the loop.
 */
#include "editors/logic/WholeNumber.h"

namespace editors {

std::optional<int> WholeNumber16(const std::string& text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string::npos)
        return std::nullopt;
    const auto last = text.find_last_not_of(' ');
    std::size_t i = first;
    bool negative = false;
    if (text[i] == '+' || text[i] == '-') {
        negative = text[i] == '-';
        ++i;
    }
    if (i > last)
        return std::nullopt;
    long value = 0;
    for (; i <= last; ++i) {
        const char c = text[i];
        if (c < '0' || c > '9')
            return std::nullopt;
        value = value * 10 + (c - '0');
        // Stopping above 32768 keeps value from growing without bound on long digit runs while
        // still letting "-32768" through; the check after negation rejects "+32768".
        if (value > 32768)
            return std::nullopt;
    }
    if (negative)
        value = -value;
    if (value > 32767)
        return std::nullopt;
    return static_cast<int>(value);
}

}  // namespace editors
