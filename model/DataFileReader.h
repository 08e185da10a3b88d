#pragma once
// The reader of the .370 data file behind ReadDataFile, with its section
// readers. Each section reader checks its header at the given line, copies
// its data lines into the model at once and returns whether it passed; a
// failed read is never rolled back.
#include <array>
#include <cstdint>
#include <string>

#include "model/Config.h"

namespace model {

class DataFileReader {
public:
    // The file may have at most this many lines.
    static constexpr int kMaxLines = 300;
    // A file longer than this is not read at all.
    static constexpr long kMaxBytes = 32767;

    explicit DataFileReader(Config& config) : config_(config) {}

    // Loads the lines, checks the banner, runs the section readers in file
    // order and checks the end line. Changes nothing in the model when the
    // file cannot be loaded or its banner is wrong.
    bool Read(const std::string& path);

    // Fills FileLines from the file; false for a missing, unreadable, empty or
    // too long file, or one of more than kMaxLines lines. A line ends at CR LF
    // or a lone CR; a lone LF is part of the line.
    bool LoadLines(const std::string& path);

    // The same for a file's bytes held in memory: a save reads back what it
    // is about to write before anything is written.
    bool LoadBytes(const std::string& bytes);
    bool ReadBytes(const std::string& bytes);

    bool ReadZones(std::int16_t headerLine);
    bool ReadUnlock(std::int16_t headerLine);
    bool ReadCodes(std::int16_t headerLine);
    bool ReadLTimers(std::int16_t headerLine);
    bool ReadSTimers(std::int16_t headerLine);
    bool ReadCWId(std::int16_t headerLine);
    bool ReadMuteFreq(std::int16_t headerLine);
    bool ReadCWFreq(std::int16_t headerLine);
    bool ReadCWSpeed(std::int16_t headerLine);
    bool ReadCTones(std::int16_t headerLine);
    bool ReadMessages(std::int16_t headerLine);
    bool ReadEMacros(std::int16_t headerLine);
    bool ReadUMCodes(std::int16_t headerLine);
    bool ReadUMacros(std::int16_t headerLine);
    bool ReadScheduler(std::int16_t headerLine);
    bool ReadUMacroId(std::int16_t headerLine);
    bool ReadForcedEntry(std::int16_t headerLine);
    bool CheckEndMarker(std::int16_t line) const;

    // The file's lines as its Windows-1252 bytes, so that lengths and
    // positions count the file's characters; lines it lacks are empty.
    std::array<std::string, kMaxLines + 1> FileLines;

    // After a failed check of the loaded lines: the banner, section header or
    // end line where the read stopped; null after a read that passed or lines
    // that could not be loaded.
    const char* FailedAt = nullptr;

private:
    // The checks and section readers on FileLines, in file order.
    bool ReadLines();
    const std::string& Line(int n) const;
    bool HeaderIs(std::int16_t line, const char* header) const;
    template <std::size_t N>
    bool CopySection(std::int16_t headerLine, const char* header, std::array<std::string, N>& into);
    bool CopyLine(std::int16_t headerLine, const char* header, std::string& into);
    template <typename Macro, std::size_t N>
    bool ReadMacroLines(std::int16_t headerLine, const char* header, std::array<Macro, N>& macros);

    Config& config_;
};

}  // namespace model
