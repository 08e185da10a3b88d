/*
 * Fills a Config from the data file's text. LoadLines or LoadBytes first split the raw bytes into
 * FileLines, and ReadLines then checks the banner, walks the section readers in file order and
 * checks the end line. Every reader finds its lines by the fixed numbers in DataFileLayout and
 * converts each value from Windows-1252 to UTF-8 as it stores it. Values go into config_ at once,
 * so a read that stops part-way leaves every earlier section loaded. FailedAt is set before each
 * check, so after a failure it names the step that failed.
 */
#include "model/DataFileReader.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <utility>

#include "model/CodePage.h"
#include "model/DataFile.h"
#include "model/DataFileLayout.h"

namespace model {
namespace {

// Characters `from` to `from + count - 1` of a line (counted from 1), as far as
// the line has them, in UTF-8.
std::string Slice(const std::string& line, std::size_t from, std::size_t count) {
    // Positions count from 1. Without this check, substr would throw for a start more than one
    // past the end; a start exactly one past the end already gives an empty result. Example:
    // Slice("09,03", 4, 2) gives "03", and Slice("09", 4, 2) gives "".
    if (from > line.size())
        return {};
    return Cp1252ToUtf8(std::string_view(line).substr(from - 1, count));
}

}  // namespace

const std::string& DataFileReader::Line(int n) const {
    static const std::string empty;
    // A line number outside FileLines reads as the shared empty string, so a section reader never
    // indexes past the array.
    return n >= 0 && n < static_cast<int>(FileLines.size()) ? FileLines[n] : empty;
}

bool DataFileReader::HeaderIs(std::int16_t line, const char* header) const {
    return Line(line) == header;
}

bool DataFileReader::LoadLines(const std::string& path) {
    // The lines are cleared first, so a failed load leaves no lines from an earlier read behind.
    for (auto& line : FileLines)
        line.clear();

    std::error_code ec;
    const auto size = std::filesystem::file_size(path, ec);
    // The size limit is checked before anything is read, so an oversized file is never loaded into
    // memory.
    if (ec || size > static_cast<std::uintmax_t>(kMaxBytes))
        return false;

    std::ifstream file(path, std::ios::binary);
    if (!file)
        return false;
    std::string bytes;
    bytes.reserve(size);
    bytes.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    // Only bad() counts as a read error, because reaching the end of the stream is expected.
    return !file.bad() && LoadBytes(bytes);
}

bool DataFileReader::LoadBytes(const std::string& bytes) {
    FailedAt = nullptr;
    for (auto& line : FileLines)
        line.clear();
    if (bytes.empty() || bytes.size() > static_cast<std::size_t>(kMaxBytes))
        return false;

    int count = 0;
    std::size_t start = 0;
    // Example: "A\r\nB\rC\nD" gives the three lines "A", "B" and "C\nD". A final CR LF starts no
    // extra line, so the writer's 281 lines, ending in two empty ones, load as exactly 281 lines.
    while (start < bytes.size()) {
        // The count is checked before each store, so loading stops with false when a 301st line
        // begins, and FileLines[kMaxLines] is never filled by a load.
        if (count == kMaxLines)
            return false;
        auto end = bytes.find('\r', start);
        if (end == std::string::npos)
            end = bytes.size();
        FileLines[count++] = bytes.substr(start, end - start);
        start = end + 1;
        if (start < bytes.size() && bytes[start] == '\n')
            ++start;
    }
    return true;
}

bool DataFileReader::Read(const std::string& path) {
    return LoadLines(path) && ReadLines();
}

bool DataFileReader::ReadBytes(const std::string& bytes) {
    return LoadBytes(bytes) && ReadLines();
}

bool DataFileReader::ReadLines() {
    FailedAt = kDataFileBanner;
    if (FileLines[0] != kDataFileBanner)
        return false;
    // DataHeader is set only after the banner matches, so a file with a wrong banner changes
    // nothing in the model.
    config_.DataHeader = FileLines[0];

    using SectionReader = bool (DataFileReader::*)(std::int16_t);
    const std::pair<SectionReader, const DataFileSection&> sections[] = {
        {&DataFileReader::ReadZones, kZonesSection},
        {&DataFileReader::ReadUnlock, kUnlockSection},
        {&DataFileReader::ReadCodes, kCodesSection},
        {&DataFileReader::ReadLTimers, kLTimersSection},
        {&DataFileReader::ReadSTimers, kSTimersSection},
        {&DataFileReader::ReadCWId, kCWIdSection},
        {&DataFileReader::ReadMuteFreq, kMuteFreqSection},
        {&DataFileReader::ReadCWFreq, kCWFreqSection},
        {&DataFileReader::ReadCWSpeed, kCWSpeedSection},
        {&DataFileReader::ReadCTones, kCTonesSection},
        {&DataFileReader::ReadMessages, kMessagesSection},
        {&DataFileReader::ReadEMacros, kEMacrosSection},
        {&DataFileReader::ReadUMCodes, kUMCodesSection},
        {&DataFileReader::ReadUMacros, kUMacrosSection},
        {&DataFileReader::ReadScheduler, kSchedulerSection},
        {&DataFileReader::ReadUMacroId, kUMacroIdSection},
        {&DataFileReader::ReadForcedEntry, kForcedEntrySection},
    };
    // The loop stops at the first section that fails, and the sections after it keep their old
    // values.
    for (const auto& [read, section] : sections) {
        FailedAt = section.Header;
        if (!(this->*read)(section.Line))
            return false;
    }
    FailedAt = kDataFileEndLine;
    if (!CheckEndMarker(kEndLineNumber))
        return false;
    // FailedAt is cleared only when every check has passed.
    FailedAt = nullptr;
    return true;
}

template <std::size_t N>
bool DataFileReader::CopySection(std::int16_t headerLine, const char* header,
                                 std::array<std::string, N>& into) {
    // The header must match the whole line exactly; a trailing blank makes the section fail. Data
    // lines that the file lacks are copied as empty strings.
    if (!HeaderIs(headerLine, header))
        return false;
    for (std::size_t k = 0; k < N; ++k)
        into[k] = Cp1252ToUtf8(Line(headerLine + 1 + static_cast<int>(k)));
    return true;
}

bool DataFileReader::CopyLine(std::int16_t headerLine, const char* header, std::string& into) {
    if (!HeaderIs(headerLine, header))
        return false;
    into = Cp1252ToUtf8(Line(headerLine + 1));
    return true;
}

bool DataFileReader::ReadZones(std::int16_t headerLine) {
    return CopySection(headerLine, kZonesSection.Header, config_.ZoneBits);
}

bool DataFileReader::ReadUnlock(std::int16_t headerLine) {
    return CopySection(headerLine, kUnlockSection.Header, config_.UnlockCodes);
}

bool DataFileReader::ReadCodes(std::int16_t headerLine) {
    return CopySection(headerLine, kCodesSection.Header, config_.ControlCodes);
}

bool DataFileReader::ReadLTimers(std::int16_t headerLine) {
    return CopySection(headerLine, kLTimersSection.Header, config_.LongTimers);
}

bool DataFileReader::ReadSTimers(std::int16_t headerLine) {
    return CopySection(headerLine, kSTimersSection.Header, config_.ShortTimers);
}

bool DataFileReader::ReadCWId(std::int16_t headerLine) {
    return CopyLine(headerLine, kCWIdSection.Header, config_.CWId);
}

bool DataFileReader::ReadMuteFreq(std::int16_t headerLine) {
    return CopyLine(headerLine, kMuteFreqSection.Header, config_.MuteFreq);
}

bool DataFileReader::ReadCWFreq(std::int16_t headerLine) {
    return CopyLine(headerLine, kCWFreqSection.Header, config_.CWFreq);
}

bool DataFileReader::ReadCWSpeed(std::int16_t headerLine) {
    return CopyLine(headerLine, kCWSpeedSection.Header, config_.CWSpeed);
}

bool DataFileReader::ReadCTones(std::int16_t headerLine) {
    if (!CopySection(headerLine, kCTonesSection.Header, config_.CourtesyToneLines))
        return false;
    // The whole lines are stored first, then split. Example: "09,03,00,16,03,00,21,03" gives "09"
    // at characters 1–2 for j = 0 and "03" at characters 22–23 for j = 7. A short line leaves the
    // fields past its end empty.
    for (int k = 0; k < kCourtesyTones; ++k) {
        // Field j stands at characters 1 + 3j and 2 + 3j; the commas are not looked at.
        const std::string& line = Line(headerLine + 1 + k);
        auto& t = config_.CourtesyTones[k];
        std::string* fields[] = {&t.Tone1, &t.Len1,   &t.Delay1, &t.Tone2,
                                 &t.Len2,  &t.Delay2, &t.Tone3,  &t.Len3};
        // Positions are counted on the raw Windows-1252 line, so a character that becomes several
        // bytes in UTF-8 does not shift the later fields.
        for (std::size_t j = 0; j < std::size(fields); ++j)
            *fields[j] = Slice(line, 1 + 3 * j, 2);
    }
    return true;
}

bool DataFileReader::ReadMessages(std::int16_t headerLine) {
    return CopySection(headerLine, kMessagesSection.Header, config_.MessageLines);
}

template <typename Macro, std::size_t N>
bool DataFileReader::ReadMacroLines(std::int16_t headerLine, const char* header,
                                    std::array<Macro, N>& macros) {
    // With kMacroLineLength = 1 + 5 × kMacroSteps, the flag stands at character 1 and step s at
    // characters 3 + 5s to 6 + 5s. The length check makes line[0] exist and every step slice
    // exactly four characters long.
    if (!HeaderIs(headerLine, header))
        return false;
    // Every line is checked before any macro changes.
    for (std::size_t k = 0; k < N; ++k)
        if (Line(headerLine + 1 + static_cast<int>(k)).size() != kMacroLineLength)
            return false;
    for (std::size_t k = 0; k < N; ++k) {
        const std::string& line = Line(headerLine + 1 + static_cast<int>(k));
        // Any flag character other than "0" or "1" keeps the macro's flag.
        if (line[0] == '0')
            macros[k].Enabled = false;
        else if (line[0] == '1')
            macros[k].Enabled = true;
        for (int s = 0; s < kMacroSteps; ++s)
            macros[k].Steps[s] = Slice(line, 3 + 5 * s, 4);
    }
    return true;
}

bool DataFileReader::ReadEMacros(std::int16_t headerLine) {
    return ReadMacroLines(headerLine, kEMacrosSection.Header, config_.EventMacros);
}

bool DataFileReader::ReadUMCodes(std::int16_t headerLine) {
    if (!HeaderIs(headerLine, kUMCodesSection.Header))
        return false;
    // Code lines have no length check; only the Code field of each user macro is written here,
    // while ReadUMacros writes its flag and steps.
    for (int k = 0; k < kUserMacros; ++k)
        config_.UserMacros[k].Code = Cp1252ToUtf8(Line(headerLine + 1 + k));
    return true;
}

bool DataFileReader::ReadUMacros(std::int16_t headerLine) {
    return ReadMacroLines(headerLine, kUMacrosSection.Header, config_.UserMacros);
}

bool DataFileReader::ReadScheduler(std::int16_t headerLine) {
    if (!HeaderIs(headerLine, kSchedulerSection.Header))
        return false;
    // Entries before a bad line stay loaded.
    for (int k = 0; k < kScheduleEntries; ++k) {
        const std::string& line = Line(headerLine + 1 + k);
        // The length is measured in the file's bytes. Example: "0,00,00,00,00,00" has 16
        // characters and passes.
        if (line.size() != kScheduleLineLength)
            return false;
        config_.ScheduleLines[k] = Cp1252ToUtf8(line);
    }
    return true;
}

bool DataFileReader::ReadUMacroId(std::int16_t headerLine) {
    return CopySection(headerLine, kUMacroIdSection.Header, config_.UserMacroIds);
}

bool DataFileReader::ReadForcedEntry(std::int16_t headerLine) {
    return CopyLine(headerLine, kForcedEntrySection.Header, config_.ForcedEntry);
}

bool DataFileReader::CheckEndMarker(std::int16_t line) const {
    return Line(line) == kDataFileEndLine;
}

bool ReadDataFile(Config& config, const std::string& path) {
    // The reader is a temporary, so FailedAt is not passed on to the caller.
    return DataFileReader(config).Read(path);
}

}  // namespace model
