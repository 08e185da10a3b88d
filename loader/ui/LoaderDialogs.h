#pragma once
#include <optional>
#include <string>

namespace loader {

// The file-open dialog of the loader window; tests answer it from a script.
class LoaderDialogs {
public:
    virtual ~LoaderDialogs() = default;
    // The chosen path, or nothing when the user cancels. filter is in the form
    // "Description (*.EXT)".
    virtual std::optional<std::string> openFile(const std::string& title, const std::string& filter,
                                                const std::string& folder) = 0;
};

}  // namespace loader
