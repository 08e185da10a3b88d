#include "shell/WebPage.h"

#include <fcntl.h>
#include <unistd.h>

#include <filesystem>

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
    // The temporary folder is shared: a link planted under the scratch name
    // must not make us empty or delete the file it points to.
    const int fd =
        ::open(scratch.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0600);
    BrowserLookup lookup;
    lookup.path = TrimAtNul(platform::findOnPath(platform::kUrlOpener));
    lookup.result = lookup.path.empty() ? kNoBrowser : kBrowserFound;
    if (fd >= 0) {
        ::close(fd);
        std::error_code ec;
        std::filesystem::remove(scratch, ec);
    }
    return lookup;
}

bool OpenWebPage(const std::string& address) {
    const BrowserLookup browser = FindBrowser();
    if (browser.result < 32)
        return false;
    return platform::startDetached(browser.path, {address});
}

}  // namespace shell
