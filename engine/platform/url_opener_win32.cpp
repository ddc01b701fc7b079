// The player's browser on Windows: the shell opens web addresses only.
#include "engine/platform/url_opener.h"

#include <windows.h>
#include <shellapi.h>

#include <string>

#include "engine/platform/log.h"
#include "engine/storage/wide_path.h"

namespace reef {

bool launchBrowser(std::string_view url) {
    const std::string u(url);
    // Only web addresses; anything else could make the shell run a program.
    if (!(u.starts_with("https://") || u.starts_with("http://"))) {
        log::printf("engine", "not opening a non-web address: %s", u.c_str());
        return false;
    }
    const auto result = reinterpret_cast<INT_PTR>(
        ShellExecuteW(nullptr, L"open", files::widen(u).c_str(), nullptr, nullptr, SW_SHOWNORMAL));
    if (result <= 32) {
        log::printf("engine", "cannot open a browser for %s", u.c_str());
        return false;
    }
    return true;
}

}  // namespace reef
