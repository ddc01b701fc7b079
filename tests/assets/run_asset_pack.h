#pragma once
// Runs the asset_pack program and gives scratch folders for its output.

#include <filesystem>
#include <string>
#include <vector>

namespace lagoonetta::assets::testing {

struct RunResult {
    int status = -1;     // exit status, -1 if it did not exit normally
    std::string output;  // standard output and error, interleaved
};

RunResult runAssetPack(const std::vector<std::string>& args);

// A fresh folder under the system temp folder, removed afterwards.
class ScratchDir {
public:
    explicit ScratchDir(const std::string& name);
    ~ScratchDir();
    ScratchDir(const ScratchDir&) = delete;
    ScratchDir& operator=(const ScratchDir&) = delete;
    const std::filesystem::path& path() const { return path_; }
    std::string str() const { return path_.string(); }

private:
    std::filesystem::path path_;
};

void writeText(const std::filesystem::path& file, const std::string& text);

}  // namespace lagoonetta::assets::testing
