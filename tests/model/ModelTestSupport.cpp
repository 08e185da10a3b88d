/*
 * Provides the fixtures the model tests share: a configuration whose every text and flag differs
 * from the factory values, the factory configuration itself, raw byte file input and output, CR LF
 * line splitting and joining, a way to run a check without superuser rights, and a temporary
 * folder that deletes itself. GoldenDefaults finds the committed file through the DAD370_TEST_DATA
 * environment variable. TempFolder gives each test its own folder, and ReadBytes and WriteBytes
 * work on paths inside it.
 */
#include "ModelTestSupport.h"

#include <grp.h>
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>

namespace model_test {

model::Config EarlierModel() {
    model::Config c;
    c.DataHeader = "old";
    // Sets all five single text fields in one statement by looping over pointers to them.
    for (auto* values : {&c.CWId, &c.MuteFreq, &c.CWFreq, &c.CWSpeed, &c.ForcedEntry})
        *values = "old";
    c.ZoneBits.fill("old");
    c.UnlockCodes.fill("old");
    c.ControlCodes.fill("old");
    c.LongTimers.fill("old");
    c.ShortTimers.fill("old");
    c.CourtesyToneLines.fill("old");
    // Each courtesy tone gets eight different texts, so every one of its eight positions can be
    // told apart from the others.
    c.CourtesyTones.fill({"o1", "o2", "o3", "o4", "o5", "o6", "o7", "o8"});
    c.MessageLines.fill("old");
    for (auto& m : c.EventMacros) {
        m.Enabled = true;
        m.Steps.fill("old");
    }
    for (auto& m : c.UserMacros) {
        m.Enabled = true;
        m.Code = "old";
        m.Steps.fill("old");
    }
    c.ScheduleLines.fill("old");
    c.UserMacroIds.fill("old");
    return c;
}

// LoadDefaults also fills an EditorCopies, which is thrown away; only the Config is returned.
model::Config DefaultModel() {
    model::Config c;
    model::EditorCopies e;
    model::LoadDefaults(c, e);
    return c;
}

std::string ReadBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    // If the file cannot be opened, the stream fails and both iterators compare equal at once, so
    // the result is an empty string.
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteBytes(const std::filesystem::path& path, const std::string& bytes) {
    // The stream is a temporary, closed at the end of the statement; a failure to open or write is
    // not reported.
    std::ofstream(path, std::ios::binary) << bytes;
}

std::string GoldenDefaults() {
    // When the variable is unset, the EXPECT records a failure but the test goes on reading from
    // ".", which yields no bytes and trips the second check too.
    const char* folder = std::getenv("DAD370_TEST_DATA");
    EXPECT_NE(folder, nullptr);
    const auto bytes =
        ReadBytes(std::filesystem::path(folder ? folder : ".") / "data/defaults.370");
    EXPECT_FALSE(bytes.empty());
    return bytes;
}

// "a\r\nb" gives {"a","b"}, while "a\r\n" gives just {"a"}, because a trailing CR LF adds no empty
// line. "a\r\n\r\nb" gives {"a","","b"}, and a lone LF stays inside its line. JoinLines therefore
// restores the input only when it is empty or ends in CR LF.
std::vector<std::string> SplitLines(const std::string& bytes) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (auto end = bytes.find("\r\n"); end != std::string::npos;
         start = end + 2, end = bytes.find("\r\n", start))
        lines.push_back(bytes.substr(start, end - start));
    if (start < bytes.size())
        lines.push_back(bytes.substr(start));
    return lines;
}

std::string JoinLines(const std::vector<std::string>& lines) {
    std::string bytes;
    for (const auto& line : lines)
        bytes += line + "\r\n";
    return bytes;
}

// The child drops its supplementary groups, then its group, then its user, since once the user is
// changed the process may no longer change its group. The child exits with 2 when it cannot drop
// rights and with 0 or 1 for the body's result. gtest failures recorded inside the child reach the
// parent only through that result.
bool AsOrdinaryUser(const std::function<bool()>& body) {
    if (::geteuid() != 0)
        return body();
    constexpr uid_t kNobody = 65534;
    const pid_t child = ::fork();
    if (child == 0) {
        if (::setgroups(0, nullptr) != 0 || ::setgid(kNobody) != 0 || ::setuid(kNobody) != 0)
            ::_exit(2);
        ::_exit(body() ? 0 : 1);
    }
    // A failed fork, a failed wait, an abnormal end or status 2 is recorded as a failure and
    // returns false.
    int status = 0;
    if (child < 0 || ::waitpid(child, &status, 0) != child || !WIFEXITED(status) ||
        WEXITSTATUS(status) > 1) {
        ADD_FAILURE() << "cannot run as an ordinary user";
        return false;
    }
    return WEXITSTATUS(status) == 0;
}

// mkdtemp rewrites the XXXXXX in the pattern's own buffer, so path_ receives the name of the
// folder it actually created.
TempFolder::TempFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "model_test.XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr)
        ADD_FAILURE() << "cannot create a temporary folder";
    path_ = pattern;
}

TempFolder::~TempFolder() {
    // Every call here takes an error_code, so the destructor never throws. Owner permissions are
    // added to every entry first, because remove_all cannot delete what sits inside a folder that
    // is not writable.
    std::error_code ec;
    // A test may have left a folder read-only.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(path_, ec))
        std::filesystem::permissions(entry.path(), std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add, ec);
    std::filesystem::remove_all(path_, ec);
}

std::vector<std::string> TempFolder::Entries() const {
    std::vector<std::string> names;
    // This iterator takes no error_code, so it throws if the folder is gone. The names are sorted
    // so their order does not depend on the file system.
    for (const auto& entry : std::filesystem::directory_iterator(path_))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace model_test
