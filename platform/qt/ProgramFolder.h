#pragma once
#include <string>

namespace platform {

// The folder that holds the running executable, without a trailing slash; the
// current folder when it cannot be found.
std::string programFolder();

}  // namespace platform
