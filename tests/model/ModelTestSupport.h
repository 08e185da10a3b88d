#pragma once
// Shared pieces of the model tests: a model that differs from the factory one in
// every value, files in a private folder, and the committed golden file.
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "model/Config.h"

namespace model_test {

// Every text "old" (DataHeader included), every flag set: any value a read
// replaces from the factory file shows as changed.
model::Config EarlierModel();

model::Config DefaultModel();

std::string ReadBytes(const std::filesystem::path& path);
void WriteBytes(const std::filesystem::path& path, const std::string& bytes);

// The bytes of tests/model/data/defaults.370.
std::string GoldenDefaults();

// The file's lines split at CR LF, and joined back with a CR LF after each.
std::vector<std::string> SplitLines(const std::string& bytes);
std::string JoinLines(const std::vector<std::string>& lines);

// Runs body as an ordinary user and returns what it returned. The superuser,
// whom folder permissions do not stop, runs it in a child process under the
// "nobody" user; what the body needs must be reachable by everyone.
bool AsOrdinaryUser(const std::function<bool()>& body);

// A fresh empty folder, removed with everything in it when the object goes.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path operator/(const std::string& name) const { return path_ / name; }
    // The names of the entries in the folder, sorted.
    std::vector<std::string> Entries() const;

private:
    std::filesystem::path path_;
};

}  // namespace model_test
