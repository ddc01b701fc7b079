/*
 * Traces each address the game asks to open and passes it to one replaceable handler; with none
 * set, the trace event is all that happens. The launcher for systems other than Windows accepts
 * only http and https addresses and starts xdg-open directly.
 */
#include "engine/platform/url_opener.h"

#include <string>
#ifndef _WIN32
#include <spawn.h>
#include <sys/wait.h>
#endif

#include "engine/platform/log.h"
#include "engine/platform/trace.h"

#ifndef _WIN32
extern char** environ;
#endif

namespace reef {

namespace {
std::function<void(std::string_view)> g_handler;
}

void setUrlHandler(std::function<void(std::string_view)> handler) { g_handler = std::move(handler); }

void openURL(std::string_view url) {
    // The temporary event is emitted at the end of this statement, so its line comes before
    // whatever the handler does.
    trace::Event("url").str("url", url);
    if (g_handler) g_handler(url);
}

#ifndef _WIN32
// Windows: url_opener_win32.cpp.
bool launchBrowser(std::string_view url) {
    // A copy, because the view need not end in a null and argv wants a writable, terminated
    // string.
    std::string u(url);
    // Only web addresses; anything else could make the opener run a program.
    if (!(u.starts_with("https://") || u.starts_with("http://"))) {
        log::printf("engine", "not opening a non-web address: %s", u.c_str());
        return false;
    }
    char prog[] = "xdg-open";
    char* argv[] = {prog, u.data(), nullptr};
    pid_t pid = 0;
    if (posix_spawnp(&pid, prog, nullptr, nullptr, argv, environ) != 0) {
        log::printf("engine", "cannot start xdg-open for %s", u.c_str());
        return false;
    }
    // True means the opener was started, not that a page was shown.
    return true;
}

#endif

}  // namespace reef
