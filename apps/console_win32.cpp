// The program is a windowed one (no console pops up beside the game when
// it is started from the desktop). Started from a command prompt, it
// writes --help, --version and its messages to that prompt's console;
// output that is redirected to a file or a pipe stays where it goes.
#include <windows.h>

#include <cstdio>

namespace {

bool hasHandle(DWORD which) {
    const HANDLE h = GetStdHandle(which);
    return h != nullptr && h != INVALID_HANDLE_VALUE && GetFileType(h) != FILE_TYPE_UNKNOWN;
}

// Before main: the first thing main may do is print the help.
const bool g_attached = [] {
    const bool out = hasHandle(STD_OUTPUT_HANDLE), err = hasHandle(STD_ERROR_HANDLE);
    if ((out && err) || !AttachConsole(ATTACH_PARENT_PROCESS)) return false;
    if (!out) std::freopen("CONOUT$", "w", stdout);
    if (!err) std::freopen("CONOUT$", "w", stderr);
    return true;
}();

}  // namespace
