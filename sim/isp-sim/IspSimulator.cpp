/*
 * Answers a serial boot loader's traffic one byte at a time. feed gathers a record from its ':',
 * learns the record's full length from the byte-count field once three characters are in, and
 * hands the finished record to finish. finish applies RecordChecksumOk and the rejectRecord
 * option, then clears the buffer. The state in record_, expected_, count_ and silent_ lasts across
 * calls, and an empty record_ means no record is open.
 */
#include "isp-sim/IspSimulator.h"

namespace ispsim {
namespace {

// Echoed back alone, and only while no record is open.
constexpr unsigned char kPing = 85;
// ":" + count (2) + address (4) + type (2) + checksum (2), data bytes extra.
constexpr std::size_t kRecordOverhead = 11;

int digit(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

// Returns -1 when two characters are not left from pos or either is not hex. For example, ":10" at
// pos 1 gives 16.
int byteAt(const std::string& text, std::size_t pos) {
    if (pos + 1 >= text.size())
        return -1;
    const int hi = digit(text[pos]);
    const int lo = digit(text[pos + 1]);
    return hi < 0 || lo < 0 ? -1 : hi * 16 + lo;
}

}  // namespace

// The length must be odd (':' plus pairs of hex) and must match the count. A count of 0 needs 11
// characters. The sum includes the checksum byte, so ":00000001FF" adds 1 and 255 to 256 and
// passes.
bool RecordChecksumOk(const std::string& record) {
    if (record.size() < kRecordOverhead || record[0] != ':' || record.size() % 2 == 0)
        return false;
    const int count = byteAt(record, 1);
    if (count < 0 || record.size() != kRecordOverhead + 2 * static_cast<std::size_t>(count))
        return false;
    int sum = 0;
    for (std::size_t pos = 1; pos < record.size(); pos += 2) {
        const int b = byteAt(record, pos);
        if (b < 0)
            return false;
        sum += b;
    }
    return sum % 256 == 0;
}

// The rejectRecord check runs on the running record count, so record N gets '?' even with a
// correct checksum. record_ is cleared either way, so the next ':' starts fresh.
std::string IspSimulator::finish(bool ok) {
    const bool accepted = ok && count_ != options_.rejectRecord;
    if (accepted && onAccepted)
        onAccepted(record_);
    record_.clear();
    return accepted ? ".\n" : "?\n";
}

std::string IspSimulator::feed(unsigned char byte) {
    if (silent_)
        return {};
    if (record_.empty()) {
        if (byte == kPing)
            return std::string(1, static_cast<char>(byte));
        if (byte != ':')
            return {};
        // Counted before the stopAt check, so with stopAt 3 the third ':' silences the device for
        // good. silent_ is never reset.
        ++count_;
        if (options_.stopAt > 0 && count_ >= options_.stopAt) {
            silent_ = true;
            return {};
        }
        record_ = ":";
        return ":";
    }
    record_.push_back(static_cast<char>(byte));
    std::string out(1, static_cast<char>(byte));
    if (record_.size() == 3) {
        const int count = byteAt(record_, 1);
        // A non-hex count ends the record at once with '?', since no length can be known.
        if (count < 0)
            return out + finish(false);
        expected_ = kRecordOverhead + 2 * static_cast<std::size_t>(count);
    }
    // expected_ belongs to this record. A count of 2 gives 15 characters, and the reply is
    // appended after the echo of the last byte.
    if (record_.size() >= 3 && record_.size() == expected_)
        out += finish(RecordChecksumOk(record_));
    return out;
}

}  // namespace ispsim
