/*
 * Gives a test a folder that lasts as long as its TempDir, paths inside it as strings, and file
 * contents read back whole.
 */
#pragma once
// A fresh folder for one case, removed after it, and a whole-file reader.
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>

struct TempDir {
    std::filesystem::path path;
    explicit TempDir(const std::string& what) {
        static int n = 0;
        path = std::filesystem::temp_directory_path() /
               ("lagoonetta-" + what + "-" + std::to_string(::getpid()) + "-" + std::to_string(++n));
        // An earlier process with the same pid may have left a folder of this name.
        std::filesystem::remove_all(path);
        std::filesystem::create_directories(path);
    }
    ~TempDir() {
        // With an error code remove_all reports failure without throwing, which a destructor must
        // not do.
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
    std::string operator/(const std::string& name) const { return (path / name).string(); }
};

// A file that cannot be opened reads as empty.
inline std::string readAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}
