#pragma once
// Opening the maker's web pages in the user's browser; plain C++.
#include <string>

namespace shell {

// The maker's web site; the Help menu opens its pages.
inline constexpr const char* kMakerSite = "http://www.dad370.example";
inline constexpr const char* kHomePage = "/index.html";
inline constexpr const char* kManualsPage = "/manuals.html";

// Result codes of FindBrowser: 32 and above means a browser was found.
inline constexpr int kBrowserFound = 42;
inline constexpr int kNoBrowser = 31;

struct BrowserLookup {
    std::string path;  // the program that opens web pages, empty when none
    int result = kNoBrowser;
};

// The text up to its first NUL character (all of it when there is none).
std::string TrimAtNul(const std::string& text);

// The temporary folder, ending with "/".
std::string GetTempFolder();

// Finds the program that opens ".html" pages: the desktop's URL opener. A
// scratch file "dummy.html" is made in the temporary folder for the look-up
// and deleted again; a folder that refuses it does not stop the look-up.
BrowserLookup FindBrowser();

// Starts the browser on the address; true when it was started. Nothing is
// shown when there is no browser or it fails to start.
bool OpenWebPage(const std::string& address);

}  // namespace shell
