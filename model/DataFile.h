#pragma once
// The positional .370 data file: 281 lines of Windows-1252 text with CR LF ends.
#include <string>

#include "model/Config.h"

namespace model {

// Writes the whole model to Path (blanks at both ends trimmed) through a
// temporary file renamed over the target once every byte is on disk, so a
// failed save never loses the previous file. A writable file in a folder that
// does not let us create the temporary file is written in place instead,
// flushed to disk. An empty Path writes nothing. True only when the file was
// written completely.
//
// Before anything is written, the file's bytes are read back as a data file
// and compared with the model value by value: a value the file cannot carry
// (a line break, a character Windows-1252 lacks, a macro line of the wrong
// length, a file too long to be read) refuses the save and leaves the previous
// file as it was, with what failed in `notReadBack`: the value's name
// ("UserMacroIds(3)", "EventMacros(0).Steps(5)"), the section where the read
// stopped ("[EMACROS]") or the file's length.
//
// A save the system refuses (a missing folder, a full disk, no permission)
// leaves in `systemError` the errno of the call that failed, so the user can
// be told why; it stays 0 for every other failure.
bool WriteDataFile(const Config& config, const std::string& path,
                   std::string* notReadBack = nullptr, int* systemError = nullptr);

// Reads a data file into the model section by section; false on any failure,
// with the sections before the failing one loaded (nothing is rolled back).
bool ReadDataFile(Config& config, const std::string& path);

}  // namespace model
