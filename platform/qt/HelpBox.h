#pragma once
#include <QString>
#include <string>

namespace platform {

// A help text (CR LF lines) as a help box shows it.
inline QString HelpBoxText(const std::string& text) {
    return QString::fromStdString(text).replace("\r\n", "\n");
}

}  // namespace platform
