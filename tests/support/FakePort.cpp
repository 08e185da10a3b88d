/*
 * Implements the scripted serial port. Every call is logged in calls, written bytes are kept in
 * written and passed to onWrite, and queued incoming bytes are handed out only once the virtual
 * clock reaches their time.
 */
#include "support/FakePort.h"

namespace testing_support {

int FakePort::Open() {
    openedNumbers.push_back(number_);
    calls.push_back("Open " + std::to_string(number_));
    open_ = opens(number_);
    return open_ ? 1 : -1;
}

int FakePort::Close() {
    calls.push_back("Close");
    open_ = false;
    return 0;
}

int FakePort::ReadByte() {
    // Bytes come out in queue order, so a byte queued behind a later-timed one waits for it even
    // if its own time has passed.
    if (!open_ || incoming_.empty() || incoming_.front().first > now())
        return -1;
    const int byte = incoming_.front().second;
    incoming_.pop_front();
    return byte;
}

void FakePort::WriteByte(int value) {
    // Only the low eight bits are kept, so 0x1FF is recorded and passed on as 0xFF. A write is
    // recorded even while the port is closed.
    written.push_back(value & 0xFF);
    if (onWrite)
        onWrite(*this, value & 0xFF);
}

void FakePort::WriteText(const std::string& text) {
    calls.push_back("WriteText");
    for (unsigned char ch : text)
        WriteByte(ch);
}

void FakePort::LinkEnable(bool on) {
    calls.push_back(on ? "LinkEnable" : "LinkDisable");
}

void FakePort::PurgeInput() {
    calls.push_back("PurgeInput");
    ++purges;
    // Only what has already arrived is discarded; later bytes are still on their way.
    while (!incoming_.empty() && incoming_.front().first <= now())
        incoming_.pop_front();
}

void FakePort::arrive(const std::vector<int>& bytes, long long atMs) {
    for (int b : bytes)
        incoming_.emplace_back(atMs, b & 0xFF);
}

void FakePort::arrive(const std::string& text, long long atMs) {
    for (unsigned char ch : text)
        incoming_.emplace_back(atMs, ch);
}

}  // namespace testing_support
