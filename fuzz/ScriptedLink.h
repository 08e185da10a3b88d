#pragma once
// The protocols' side of a fuzz run: a fake port on the virtual clock that
// answers each byte the program writes with the next reply of a script, and
// windows that show nothing.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "loader/BootLink.h"
#include "platform/core/MessageBoxes.h"
#include "support/FakePort.h"
#include "support/QuietTransfer.h"
#include "support/VirtualPacer.h"
#include "transfer/TransferView.h"

namespace fuzzing {

// Replies read from bytes: a two-byte length (low byte first), then that many
// bytes, again and again. Once the bytes are used up the other end is silent.
class ReplyScript {
public:
    ReplyScript(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}

    std::vector<int> next() {
        if (pos_ + 2 > size_) {
            pos_ = size_;
            return {};
        }
        std::size_t length = data_[pos_] | (static_cast<std::size_t>(data_[pos_ + 1]) << 8);
        pos_ += 2;
        length = std::min(length, size_ - pos_);
        std::vector<int> reply(data_ + pos_, data_ + pos_ + length);
        pos_ += length;
        return reply;
    }

private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t pos_ = 0;
};

// Appends one reply in the script's form.
inline void AppendReply(std::string& script, const std::vector<int>& reply) {
    script.push_back(static_cast<char>(reply.size() & 0xFF));
    script.push_back(static_cast<char>(reply.size() >> 8));
    for (int b : reply)
        script.push_back(static_cast<char>(b));
}

inline constexpr int kReplyDelayMs = 3;

// A port whose other end answers every written byte, a few virtual
// milliseconds later, with what answer(byte, nowMs) returns.
struct AnsweringPort {
    template <typename Answer>
    explicit AnsweringPort(Answer answer) {
        port.onWrite = [this, answer](testing_support::FakePort& p, int byte) mutable {
            p.arrive(answer(byte, pacer.nowMs()), pacer.nowMs() + kReplyDelayMs);
        };
    }
    AnsweringPort(const AnsweringPort&) = delete;
    AnsweringPort& operator=(const AnsweringPort&) = delete;

    testing_support::VirtualPacer pacer;
    testing_support::FakePort port{&pacer};
};

using testing_support::LastBox;
using testing_support::NoHost;
using testing_support::NoView;

struct NoDisplay : loader::LinkDisplay {
    void setResults(const std::string&) override {}
};

// The record the loader's targets send after the erase: the first record of
// the firmware in the tests.
inline constexpr const char* kFirmwareRecord = ":101000003F938F2B914905F619A59778A5B322FB3D";

// The exchanges of a programming run's start on an opened link: ping,
// calibration, the three block erases, then one record. False at the first
// one that fails.
inline bool EraseAndSendARecord(loader::BootLink& link) {
    if (!link.PingDevice() || !link.SendCalibrate())
        return false;
    for (int block = 1; block <= 3; ++block)
        if (!link.SendEraseCommand(block))
            return false;
    return link.SendHexLine(kFirmwareRecord);
}

}  // namespace fuzzing
