/*
 * Drives the boot loader over a serial port: opening and searching ports, the one-byte ping, and
 * record exchanges in which each record sent must come back echoed and followed by a '.' before a
 * time-out. Every wait goes through the pacer, which also pumps window events, and search progress
 * goes to the LinkDisplay. ScanPorts leaves the port it found open for the later ping,
 * calibration, erase and record exchanges. ClosePort only closes a positive handle.
 */
#include "loader/BootLink.h"

#include <limits>
#include <stdexcept>

namespace loader {

bool ReplyAccepts(const std::string& record, const std::string& reply) {
    const std::size_t length = record.size();
    if (reply.size() < length || reply.compare(0, length, record) != 0)
        return false;
    // Searches from the record's last character onward, or from 0 for an empty record. Example:
    // record ":01" and reply ":01.\r\n" match in the first three characters and a '.' is found at
    // 3, so the reply is accepted.
    return reply.find('.', length > 0 ? length - 1 : 0) != std::string::npos;
}

bool BootLink::OpenPort(int number) {
    int handle = -1;
    // Any exception while setting up or opening the port counts as not opened.
    try {
        port_.BaudRate(kLinkBaud);
        port_.Parity(0);
        port_.PortNumber(number);
        handle = port_.Open();
    } catch (const std::exception&) {
        return false;
    }
    if (handle < std::numeric_limits<std::int16_t>::min() ||
        handle > std::numeric_limits<std::int16_t>::max()) {
        // A handle we cannot keep would leave the port open with no way to close it.
        port_.Close();
        return false;
    }
    portHandle_ = static_cast<std::int16_t>(handle);
    // Handles 0 and -1 mean the open failed.
    if (portHandle_ != 0 && portHandle_ != -1)
        return true;
    ClosePort();
    return false;
}

void BootLink::ClosePort() {
    // The handle becomes whatever Close returns.
    if (portHandle_ > 0)
        portHandle_ = static_cast<std::int16_t>(port_.Close());
}

void BootLink::caption(const std::string& text, int pauseMs) {
    display_.setResults(text);
    pacer_.pump();
    pacer_.sleep(pauseMs);
}

// Tries ports 1 to 4 in turn and returns the first whose ping is answered, leaving it open; -1
// when none answers, with the last one closed. Each port that fails costs about two seconds of
// paced waits plus its ping.
int BootLink::ScanPorts() {
    port_.PurgeInput();
    for (int n = 1; n <= 4; ++n) {
        const std::string port = std::to_string(n);
        // The port opened in the previous pass is closed before the next one is tried.
        ClosePort();
        caption("Query to Port " + port, 1000);
        if (OpenPort(n)) {
            caption("Port " + port + " Active.  Ping Test Started", 1000);
            port_.LinkEnable(true);
            port_.PurgeInput();
            if (PingDevice()) {
                caption("Port " + port + " Ping Test Passed", 1000);
                return n;
            }
            display_.setResults("Port " + port + " Ping Test Failed");
        } else {
            ClosePort();
            display_.setResults("Query to Port " + port + "   Port Not Active");
        }
        pacer_.pump();
        pacer_.sleep(1000);
    }
    ClosePort();
    return -1;
}

bool BootLink::PingDevice() {
    port_.LinkEnable(true);
    port_.PurgeInput();
    // The device must echo the ping byte; any other byte, or nothing read after the pause, fails
    // the ping.
    port_.WriteByte(kPingByte);
    pacer_.sleep(kExchangePauseMs);
    pacer_.pump();
    return port_.ReadByte() == kPingByte;
}

bool BootLink::exchange(const std::string& record) {
    port_.LinkEnable(true);
    port_.PurgeInput();
    port_.WriteText(record);
    pacer_.sleep(kExchangePauseMs);

    // The time-out counts from after the pause, so a record may take up to the pause plus
    // replyTimeoutMs.
    const long long deadline = pacer_.nowMs() + replyTimeoutMs;
    std::string reply;
    for (;;) {
        pacer_.pump();
        const int b = port_.ReadByte();
        // Bytes are collected up to and including the first LF (10); reads outside 0 to 255 add
        // nothing.
        if (b >= 0 && b <= 255) {
            reply.push_back(static_cast<char>(b));
            if (b == 10)
                break;
        }
        // The deadline is checked after every byte but the LF, so a device that keeps sending
        // without an LF still times out.
        const long long left = deadline - pacer_.nowMs();
        if (left <= 0)
            return false;
        // The loop blocks only when nothing was read, and then only until the port is readable or
        // the time left runs out.
        if (b < 0)
            pacer_.waitReadable(port_.pollHandle(), static_cast<int>(left));
    }
    return ReplyAccepts(record, reply);
}

bool BootLink::SendEraseCommand(int record) {
    // Records are numbered from 1; a number outside 1 to 6 sends nothing and fails.
    if (record < 1 || record > static_cast<int>(kEraseRecords.size()))
        return false;
    return exchange(kEraseRecords[record - 1]);
}

bool BootLink::SendCalibrate() {
    return exchange(kCalibrationRecord);
}

bool BootLink::SendHexLine(const std::string& line) {
    return exchange(line);
}

}  // namespace loader
