/*
 * Resolves asset names to paths by trying the search folders in order, so the first folder with a
 * regular file of that name wins. Nothing is cached: each lookup asks the file system again.
 * Existence checks and reads go through fullPathForFilename, while findPath runs the same search
 * in a member buffer.
 */
#include "engine/storage/file_utils.h"

#include <fstream>
#include <sstream>
#include <set>
#include <system_error>

#include "engine/storage/utf8_path.h"

#include "engine/platform/log.h"

namespace reef {

namespace {
// Something there that is not a regular file (a FIFO, a folder, a link to
// a device) is passed over for the next folder's file, with one line.
bool isRegularFile(const std::string& p) {
    std::error_code ec;
    // status follows links, so a link to a regular file counts as one.
    const std::filesystem::file_status st = std::filesystem::status(files::utf8Path(p), ec);
    if (ec || !std::filesystem::exists(st)) return false;
    if (std::filesystem::is_regular_file(st)) return true;
    static std::set<std::string> told;
    // insert reports true only for a path not yet in the set, so repeated lookups log it once.
    if (told.insert(p).second)
        log::printf("engine", "asset skipped: %s is %s", p.c_str(),
                    std::filesystem::is_directory(st) ? "a folder" : "not a regular file");
    return false;
}
}  // namespace

FileUtils& FileUtils::get() {
    static FileUtils f;
    return f;
}

std::string FileUtils::fullPathForFilename(std::string_view name) const {
    if (name.empty()) return {};
    std::string n(name);
    if (n.front() == '/') return isRegularFile(n) ? n : std::string();
    for (const auto& dir : paths_) {
        // Both "art" and "art/" turn "a.png" into "art/a.png"; an empty folder entry leaves the
        // name relative to the working directory.
        std::string p = dir.empty() ? n : dir + (dir.back() == '/' ? "" : "/") + n;
        if (isRegularFile(p)) return p;
    }
    return {};
}

const std::string& FileUtils::findPath(std::string_view name) {
    found_.clear();
    if (name.empty()) return found_;
    if (name.front() == '/') {
        found_ = name;
        if (!isRegularFile(found_)) found_.clear();
        return found_;
    }
    for (const auto& dir : paths_) {
        found_ = dir;
        if (!dir.empty() && dir.back() != '/') found_ += '/';
        found_ += name;
        if (isRegularFile(found_)) return found_;
    }
    // Drops the last candidate tried, so a miss reads as empty.
    found_.clear();
    return found_;
}

bool FileUtils::isFileExist(std::string_view path) const { return !fullPathForFilename(path).empty(); }

std::optional<std::string> FileUtils::readFile(std::string_view name) const {
    std::string p = fullPathForFilename(name);
    if (p.empty()) return std::nullopt;
    std::ifstream in(files::utf8Path(p), std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream ss;
    // An empty file yields an empty string, not nullopt.
    ss << in.rdbuf();
    return ss.str();
}

}  // namespace reef
