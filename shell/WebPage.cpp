#include "shell/WebPage.h"

#include <filesystem>
#include <fstream>

#include "platform/qt/WebOpener.h"

namespace shell {

std::string TrimAtNul(const std::string& text) {
    return text.substr(0, text.find('\0'));
}

std::string GetTempFolder() {
    std::error_code ec;
    std::string folder = std::filesystem::temp_directory_path(ec).string();
    if (ec || folder.empty())
        folder = "/tmp";
    if (folder.back() != '/')
        folder += '/';
    return TrimAtNul(folder);
}

BrowserLookup FindBrowser() {
    const std::string scratch = GetTempFolder() + "dummy.html";
    { std::ofstream create(scratch, std::ios::trunc); }
    BrowserLookup lookup;
    lookup.path = TrimAtNul(platform::findOnPath(platform::kUrlOpener));
    lookup.result = lookup.path.empty() ? kNoBrowser : kBrowserFound;
    std::error_code ec;
    std::filesystem::remove(scratch, ec);
    return lookup;
}

bool OpenWebPage(const std::string& address) {
    const BrowserLookup browser = FindBrowser();
    if (browser.result < 32)
        return false;
    return platform::startDetached(browser.path, {address});
}

}  // namespace shell
