#pragma once
#include <functional>
#include <string>

namespace ispsim {

struct Options {
    int rejectRecord = 0;  // refuse this record (1-based count of records received), 0: none
    int stopAt = 0;        // go silent for good when this record starts, 0: never
};

// The controller's serial boot loader as the loader sees it: the ping byte is
// echoed; a record (":" up to the length its byte count gives) is echoed as it
// arrives and answered with "." and a line feed when its checksum is right, with
// "?" and a line feed otherwise. Bytes outside a record are ignored.
class IspSimulator {
public:
    explicit IspSimulator(Options options = {}) : options_(options) {}

    // Takes one received byte; returns what the boot loader sends back.
    std::string feed(unsigned char byte);
    int records() const { return count_; }

    std::function<void(const std::string& record)> onAccepted;

private:
    std::string finish(bool ok);

    Options options_;
    std::string record_;
    std::size_t expected_ = 0;
    int count_ = 0;
    bool silent_ = false;
};

// True when the text is a whole record whose bytes add up to 0 modulo 256.
bool RecordChecksumOk(const std::string& record);

}  // namespace ispsim
