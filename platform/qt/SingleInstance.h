#pragma once
#include <string>

namespace platform {

// Holds an exclusive lock on a file in the user's runtime folder for as long as
// the object lives, so a second start of the same program can tell it is not
// the first. The lock dies with the process, so a crash leaves nothing stale.
class SingleInstanceLock {
public:
    // name: the lock file's name, as "VOR370E.lock".
    explicit SingleInstanceLock(std::string name);
    ~SingleInstanceLock();
    SingleInstanceLock(const SingleInstanceLock&) = delete;
    SingleInstanceLock& operator=(const SingleInstanceLock&) = delete;

    // True when this object holds the lock (now or from an earlier call); false
    // when another holder has it. A folder or file that cannot be used does not
    // keep the program from running: then it answers true.
    bool acquire();

    // $XDG_RUNTIME_DIR, else the temporary folder.
    static std::string runtimeFolder();

private:
    std::string name_;
    int fd_ = -1;
};

}  // namespace platform
