#pragma once
#include <deque>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/PortCtl.h"
#include "support/VirtualPacer.h"

namespace testing_support {

// A scripted serial port for protocol tests. Bytes queued with arrive() become
// readable once the pacer's virtual clock reaches their time; onWrite lets a
// test answer what the program sends. Every call is recorded.
class FakePort : public platform::PortCtl {
public:
    explicit FakePort(const testing_support::VirtualPacer* clock = nullptr) : clock_(clock) {}

    void PortNumber(int number) override { number_ = number; }
    void BaudRate(int baud) override { baud_ = baud; }
    void Parity(int parity) override { parity_ = parity; }
    int Open() override;
    int Close() override;
    int ReadByte() override;
    void WriteByte(int value) override;
    void WriteText(const std::string& text) override;
    void LinkEnable(bool on) override;
    void PurgeInput() override;
    int pollHandle() const override { return open_ ? 1 : -1; }

    // Bytes the program will read, available from virtual time atMs on.
    void arrive(const std::vector<int>& bytes, long long atMs = 0);
    void arrive(const std::string& text, long long atMs = 0);

    // Which port numbers open successfully (default: all).
    std::function<bool(int number)> opens = [](int) { return true; };
    // Called with each byte written, after it was recorded.
    std::function<void(FakePort&, int byte)> onWrite;

    int number() const { return number_; }
    int baud() const { return baud_; }
    int parity() const { return parity_; }
    bool isOpen() const { return open_; }
    long long now() const { return clock_ ? clock_->nowMs() : 0; }

    std::vector<int> written;        // every byte written, low eight bits
    std::vector<int> openedNumbers;  // the number of each Open call
    std::vector<std::string> calls;  // "Open 1", "LinkEnable", "PurgeInput", "Close", ...
    int purges = 0;

private:
    const testing_support::VirtualPacer* clock_;
    std::deque<std::pair<long long, int>> incoming_;
    int number_ = 0;
    int baud_ = 0;
    int parity_ = -1;
    bool open_ = false;
};

}  // namespace testing_support
