#pragma once
// Finds assets in the search folders and tells whether files exist.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace reef {

class FileUtils {
public:
    static FileUtils& get();
    void setSearchPaths(std::vector<std::string> dirs) { paths_ = std::move(dirs); }
    void addSearchPath(std::string dir) { paths_.push_back(std::move(dir)); }
    const std::vector<std::string>& searchPaths() const { return paths_; }

    // Absolute paths as they are; relative ones in the search folders.
    // Empty when the file is nowhere.
    std::string fullPathForFilename(std::string_view name) const;
    // The same into a buffer kept from call to call, for files asked for
    // again and again (sound effects): no allocation once the buffer has
    // held the longest path. Valid until the next call.
    const std::string& findPath(std::string_view name);
    bool isFileExist(std::string_view path) const;
    std::optional<std::string> readFile(std::string_view name) const;

    void setWritablePath(std::string dir) { writable_ = std::move(dir); }
    const std::string& getWritablePath() const { return writable_; }

private:
    std::vector<std::string> paths_;
    std::string writable_;
    std::string found_ = std::string(512, '\0');
};

}  // namespace reef
