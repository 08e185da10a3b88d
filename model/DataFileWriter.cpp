#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "model/CodePage.h"
#include "model/DataFile.h"
#include "model/DataFileLayout.h"
#include "model/DataFileReader.h"

namespace model {
namespace {

std::string MacroLine(bool enabled, const std::array<std::string, kMacroSteps>& steps) {
    std::string line = enabled ? "1" : "0";
    for (const auto& step : steps)
        line += "," + step;
    return line;
}

// Puts a section's header and its data lines, taken from each element of
// `values` through `text`, at their places in `lines`.
template <typename Values, typename Text>
void PutSection(std::vector<std::string>& lines, const DataFileSection& section,
                const Values& values, Text text) {
    lines[section.Line] = section.Header;
    for (int k = 0; k < section.Count; ++k)
        lines[section.Line + 1 + k] = text(values[k]);
}

template <typename Values>
void PutSection(std::vector<std::string>& lines, const DataFileSection& section,
                const Values& values) {
    PutSection(lines, section, values, [](const std::string& s) { return s; });
}

void PutSection(std::vector<std::string>& lines, const DataFileSection& section,
                const std::string& value) {
    PutSection(lines, section, std::array<std::string, 1>{value});
}

// The file's text: every line in Windows-1252 with its CR LF.
std::string DataFileBytes(const Config& c) {
    std::vector<std::string> lines(kDataFileLineCount);
    lines[0] = kDataFileBanner;
    PutSection(lines, kZonesSection, c.ZoneBits);
    PutSection(lines, kUnlockSection, c.UnlockCodes);
    PutSection(lines, kCodesSection, c.ControlCodes);
    PutSection(lines, kLTimersSection, c.LongTimers);
    PutSection(lines, kSTimersSection, c.ShortTimers);
    PutSection(lines, kCWIdSection, c.CWId);
    PutSection(lines, kMuteFreqSection, c.MuteFreq);
    PutSection(lines, kCWFreqSection, c.CWFreq);
    PutSection(lines, kCWSpeedSection, c.CWSpeed);
    // The file carries the tone lines, not the split records.
    PutSection(lines, kCTonesSection, c.CourtesyToneLines);
    PutSection(lines, kMessagesSection, c.MessageLines);
    PutSection(lines, kEMacrosSection, c.EventMacros,
               [](const EventMacro& m) { return MacroLine(m.Enabled, m.Steps); });
    PutSection(lines, kUMCodesSection, c.UserMacros, [](const UserMacro& m) { return m.Code; });
    PutSection(lines, kUMacrosSection, c.UserMacros,
               [](const UserMacro& m) { return MacroLine(m.Enabled, m.Steps); });
    PutSection(lines, kSchedulerSection, c.ScheduleLines);
    PutSection(lines, kUMacroIdSection, c.UserMacroIds);
    PutSection(lines, kForcedEntrySection, c.ForcedEntry);
    lines[kEndLineNumber] = kDataFileEndLine;

    std::string bytes;
    for (const auto& line : lines)
        bytes += Utf8ToCp1252(line) + "\r\n";
    return bytes;
}

// Names the first value of the model, in file order, that the read-back copy
// does not hold as the model does. A value the file cannot carry at all (a
// line break, a character the code page lacks) is named before any other, as
// its broken line fails the whole section it stands in. Only what the file
// carries is compared: the split courtesy tones are derived from their lines,
// and the header line is always the banner.
class ReadBackCheck {
public:
    ReadBackCheck(const Config& saved, const Config& back) : a_(saved), b_(back) {}

    // A value the file cannot carry at all.
    std::string FirstUnfit() {
        unfitOnly_ = true;
        Walk();
        return found_;
    }

    // A value the read-back copy holds otherwise.
    std::string FirstDifference() {
        unfitOnly_ = false;
        Walk();
        return found_;
    }

private:
    void Walk() {
        Texts("ZoneBits", a_.ZoneBits, b_.ZoneBits);
        Texts("UnlockCodes", a_.UnlockCodes, b_.UnlockCodes);
        Texts("ControlCodes", a_.ControlCodes, b_.ControlCodes);
        Texts("LongTimers", a_.LongTimers, b_.LongTimers);
        Texts("ShortTimers", a_.ShortTimers, b_.ShortTimers);
        Text("CWId", a_.CWId, b_.CWId);
        Text("MuteFreq", a_.MuteFreq, b_.MuteFreq);
        Text("CWFreq", a_.CWFreq, b_.CWFreq);
        Text("CWSpeed", a_.CWSpeed, b_.CWSpeed);
        Texts("CourtesyToneLines", a_.CourtesyToneLines, b_.CourtesyToneLines);
        Texts("MessageLines", a_.MessageLines, b_.MessageLines);
        Macros("EventMacros", a_.EventMacros, b_.EventMacros);
        for (int k = 0; k < kUserMacros; ++k)
            Text(Indexed("UserMacros", k) + ".Code", a_.UserMacros[k].Code, b_.UserMacros[k].Code);
        Macros("UserMacros", a_.UserMacros, b_.UserMacros);
        Texts("ScheduleLines", a_.ScheduleLines, b_.ScheduleLines);
        Texts("UserMacroIds", a_.UserMacroIds, b_.UserMacroIds);
        Text("ForcedEntry", a_.ForcedEntry, b_.ForcedEntry);
    }

    static std::string Indexed(const std::string& name, std::size_t k) {
        return name + "(" + std::to_string(k) + ")";
    }

    void Found(const std::string& name, bool differs) {
        if (found_.empty() && differs)
            found_ = name;
    }

    void Text(const std::string& name, const std::string& saved, const std::string& back) {
        Found(name, unfitOnly_ ? saved.find('\r') != std::string::npos || !FitsCp1252(saved)
                               : saved != back);
    }

    template <std::size_t N>
    void Texts(const char* name, const std::array<std::string, N>& saved,
               const std::array<std::string, N>& back) {
        for (std::size_t k = 0; k < N; ++k)
            Text(Indexed(name, k), saved[k], back[k]);
    }

    template <typename Macro, std::size_t N>
    void Macros(const char* name, const std::array<Macro, N>& saved,
                const std::array<Macro, N>& back) {
        for (std::size_t k = 0; k < N; ++k) {
            Found(Indexed(name, k) + ".Enabled",
                  !unfitOnly_ && saved[k].Enabled != back[k].Enabled);
            for (std::size_t s = 0; s < kMacroSteps; ++s)
                Text(Indexed(Indexed(name, k) + ".Steps", s), saved[k].Steps[s], back[k].Steps[s]);
        }
    }

    const Config& a_;
    const Config& b_;
    bool unfitOnly_ = false;
    std::string found_;
};

// Each step of the write answers 0, or the errno of the call that failed, so
// the reason survives the clean-up that follows a failure.
int WriteAll(int fd, const std::string& bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return errno;
        if (n == 0)
            return EIO;
        done += static_cast<std::size_t>(n);
    }
    return 0;
}

// Creates a new file next to `target` that no one else uses, with the
// permissions a newly created file gets.
int CreateTempFile(const std::filesystem::path& target, std::string& tempPath) {
    // A target name near the longest a folder allows must still leave room for
    // the suffix; the name is cut at a character boundary.
    std::string base = target.filename().string();
    if (base.size() > 200) {
        std::size_t cut = 200;
        while (cut > 0 && (static_cast<unsigned char>(base[cut]) & 0xC0) == 0x80)
            --cut;
        base.resize(cut);
    }
    for (int attempt = 0; attempt < 100; ++attempt) {
        tempPath = (target.parent_path() /
                    (base + ".tmp" + std::to_string(::getpid()) + "-" + std::to_string(attempt)))
                       .string();
        const int fd = ::open(tempPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    return -1;
}

// Writes `bytes` to the open file, cuts off what lay beyond them when it
// overwrites an old file, puts it on the disk and closes it.
int WriteSyncClose(int fd, const std::string& bytes, bool overwrites) {
    int error = WriteAll(fd, bytes);
    if (!error && overwrites && ::ftruncate(fd, static_cast<off_t>(bytes.size())) != 0)
        error = errno;
    if (!error && ::fsync(fd) != 0)
        error = errno;
    if (::close(fd) != 0 && !error)
        error = errno;
    return error;
}

// Overwrites the file itself, for a folder where no new file may be made: the
// bytes go over the old ones and the rest is cut off, so a failure part-way
// leaves at worst a mix, which is reported.
int WriteInPlace(const std::filesystem::path& target, const std::string& bytes) {
    const int fd = ::open(target.c_str(), O_WRONLY | O_CLOEXEC);
    return fd < 0 ? errno : WriteSyncClose(fd, bytes, true);
}

void SyncFolder(const std::filesystem::path& folder) {
    const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

// The first value, in file order, that `bytes` as a data file would not give
// back as `config` holds it; empty when every value reads back.
std::string FirstValueNotReadBack(const Config& config, const std::string& bytes) {
    Config back;
    DataFileReader reader(back);
    const bool read = reader.ReadBytes(bytes);
    ReadBackCheck check(config, back);
    if (std::string field = check.FirstUnfit(); !field.empty())
        return field;
    // Lines the reader could not even load: the values together are too long.
    if (!read && !reader.FailedAt)
        return "its length of more than " + std::to_string(DataFileReader::kMaxBytes) + " bytes";
    if (std::string field = check.FirstDifference(); !field.empty())
        return field;
    // Every value may read back equal and the file still fail a check (a
    // macro line of empty steps is too short): name where the read stopped.
    return read ? std::string() : std::string(reader.FailedAt);
}

}  // namespace

bool WriteDataFile(const Config& config, const std::string& path, std::string* notReadBack,
                   int* systemError) {
    if (notReadBack)
        notReadBack->clear();
    if (systemError)
        *systemError = 0;
    const auto failed = [systemError](int error) {
        if (systemError)
            *systemError = error;
        return false;
    };
    if (path.empty())
        return false;
    std::filesystem::path target = TrimBlanks(path);
    if (target.empty())
        return false;

    // A file that would not open again as this model is never written.
    const std::string bytes = DataFileBytes(config);
    if (std::string field = FirstValueNotReadBack(config, bytes); !field.empty()) {
        if (notReadBack)
            *notReadBack = field;
        return false;
    }

    // Saving through a link writes the file it points to, as writing in place would.
    std::error_code ec;
    if (std::filesystem::is_symlink(target, ec)) {
        auto resolved = std::filesystem::weakly_canonical(target, ec);
        if (!ec)
            target = resolved;
    }

    // An existing file that is read-only, or is not a plain file, is not replaced.
    struct stat existing {};
    const bool exists = ::stat(target.c_str(), &existing) == 0;
    if (exists) {
        if (S_ISDIR(existing.st_mode))
            return failed(EISDIR);
        if (!S_ISREG(existing.st_mode))
            return false;
        if ((existing.st_mode & 0222) == 0)
            return failed(EACCES);
        if (::access(target.c_str(), W_OK) != 0)
            return failed(errno);
    }

    std::string tempPath;
    const int fd = CreateTempFile(target, tempPath);
    if (fd < 0) {
        const int error = errno;
        // A writable file in a folder we may not add to is written in place.
        if (exists && (error == EACCES || error == EPERM)) {
            const int inPlace = WriteInPlace(target, bytes);
            return inPlace == 0 || failed(inPlace);
        }
        return failed(error);
    }
    int error = exists && ::fchmod(fd, existing.st_mode & 07777) != 0 ? errno : 0;
    if (error)
        ::close(fd);
    else
        error = WriteSyncClose(fd, bytes, false);
    if (!error && std::rename(tempPath.c_str(), target.c_str()) != 0)
        error = errno;
    if (error) {
        ::unlink(tempPath.c_str());
        return failed(error);
    }
    SyncFolder(target.parent_path());
    return true;
}

}  // namespace model
