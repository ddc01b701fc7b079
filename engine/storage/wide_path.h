#pragma once
// Windows file names: the game keeps paths as UTF-8, the system's wide
// API takes UTF-16. Converting at the edge keeps a user name such as
// "Zoë" or "Юля" in %APPDATA% working (the narrow API would go through the
// ANSI code page and lose it).
#include <string>
#include <string_view>

namespace reef::files {

std::wstring widen(std::string_view utf8);
std::string narrow(std::wstring_view utf16);
// The message of a Windows error code, in UTF-8.
std::string windowsErrorText(unsigned long code);

}  // namespace reef::files
