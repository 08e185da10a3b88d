#pragma once
#include <string>

namespace platform {

// The serial-port operations both programs rely on. Settings are made first
// (BaudRate, Parity, then PortNumber), then Open; an exchange is LinkEnable,
// PurgeInput, the writes, then polling ReadByte between pauses.
class PortCtl {
public:
    virtual ~PortCtl() = default;
    virtual void PortNumber(int number) = 0;  // 1 to 4
    virtual void BaudRate(int baud) = 0;
    virtual void Parity(int parity) = 0;  // only 0 (none) is used
    // Opens the numbered port with the settings made, closing any port this
    // object had open. A positive handle on success, -1 on failure.
    virtual int Open() = 0;
    virtual int Close() = 0;
    // The next received byte 0..255, or -1 when nothing is waiting; never waits.
    virtual int ReadByte() = 0;
    virtual void WriteByte(int value) = 0;  // sends the low eight bits
    virtual void WriteText(const std::string& text) = 0;
    virtual void LinkEnable(bool on) = 0;
    virtual void PurgeInput() = 0;
    // What a Pacer waits on for input (a file descriptor), -1 when closed.
    virtual int pollHandle() const = 0;
};

}  // namespace platform
