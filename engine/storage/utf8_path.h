#pragma once
// A path from the game's UTF-8 text. On Windows a plain std::string would
// be read in the ANSI code page; char8_t text is UTF-8 everywhere.
#include <filesystem>
#include <string>
#include <string_view>

namespace reef::files {

inline std::filesystem::path utf8Path(std::string_view s) { return std::filesystem::path(std::u8string(s.begin(), s.end())); }

inline std::string utf8String(const std::filesystem::path& p) {
    const std::u8string u = p.u8string();
    return std::string(u.begin(), u.end());
}

}  // namespace reef::files
