#pragma once
#include <string>
#include <vector>

namespace platform {

// The desktop's URL opener, which hands a web address to the user's browser.
inline constexpr const char* kUrlOpener = "xdg-open";

// The full path of an executable found on $PATH, empty when there is none.
std::string findOnPath(const std::string& name);

// Starts a program as an independent process (not waited for, no handle kept).
// True when the program was started.
bool startDetached(const std::string& program, const std::vector<std::string>& arguments);

}  // namespace platform
