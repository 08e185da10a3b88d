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
bool WriteDataFile(const Config& config, const std::string& path);

// Reads a data file into the model section by section; false on any failure,
// with the sections before the failing one loaded (nothing is rolled back).
bool ReadDataFile(Config& config, const std::string& path);

}  // namespace model
