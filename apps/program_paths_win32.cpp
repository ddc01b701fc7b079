/*
 * The Windows answers to the questions in program_paths.h: where the program and its settings
 * live, whether folders can be used, and how much memory the run took. Paths are UTF-8 at the
 * interface and wide inside, so they are converted on the way in and out. Failures return a reason
 * or a fallback value, not an exception, wherever an error code is passed.
 */
#include "apps/program_paths.h"

#include <windows.h>
#include <psapi.h>
#include <shlobj.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <vector>

#include "engine/platform/utf8.h"
#include "engine/storage/utf8_path.h"
#include "engine/storage/wide_path.h"

namespace fs = std::filesystem;
using reef::files::narrow;
using reef::files::utf8String;
using reef::files::widen;

// The call gives no needed length, so the buffer doubles until the path fits: 260, 520, 1040 and
// so on. A cut-off path returns n equal to the buffer size, hence the strict n < buf.size().
std::string programDir() {
    std::vector<wchar_t> buf(MAX_PATH);
    for (;;) {
        const DWORD n = GetModuleFileNameW(nullptr, buf.data(), DWORD(buf.size()));
        if (n == 0) return ".";
        if (n < buf.size()) return utf8String(fs::path(std::wstring(buf.data(), n)).parent_path());
        buf.resize(buf.size() * 2);
    }
}

// %APPDATA%\Lagoonetta: the roaming profile of the user, whatever the
// letters of the user's name.
DataDir defaultDataDir() {
    PWSTR appData = nullptr;
    std::string dir;
    // The shell allocates the string, and CoTaskMemFree below has to run whether or not the call
    // succeeded; it accepts null.
    if (SHGetKnownFolderPath(FOLDERID_RoamingAppData, 0, nullptr, &appData) == S_OK) dir = narrow(appData);
    CoTaskMemFree(appData);
    if (dir.empty()) {
        wchar_t env[32768];
        const DWORD n = GetEnvironmentVariableW(L"APPDATA", env, DWORD(std::size(env)));
        // Zero means unset or empty, and a result as large as the buffer means the value did not
        // fit. Either way dir stays empty and the temporary folder is used.
        if (n > 0 && n < std::size(env)) dir = narrow(std::wstring_view(env, n));
    }
    // The temporary folder is everyone's: a link planted at our name there
    // is refused, as on Linux.
    const bool shared = dir.empty();
    if (shared) dir = utf8String(fs::temp_directory_path());
    return {dir + "\\Lagoonetta", shared, {}};
}

std::FILE* openTrace(const std::string& path, std::string& error) {
    // 'b', or \n would be written as \r\n.
    std::FILE* f = _wfopen(widen(path).c_str(), L"wb");
    // The null result goes back to the caller, with the reason in error.
    if (!f) error = std::strerror(errno);
    return f;
}

std::optional<std::string> writableFolder(const std::string& dir) {
    std::error_code ec;
    const fs::path folder = reef::files::utf8Path(dir);
    fs::create_directories(folder, ec);
    if (ec) return ec.message();
    if (!fs::is_directory(folder, ec)) return "not a folder";
    // Only a real file tells: permissions, a read-only disk, a full one.
    const std::wstring probe = (folder / (".lagoonetta-probe-" + std::to_string(GetCurrentProcessId()))).wstring();
    // CREATE_NEW refuses an existing file, and the delete-on-close flag makes CloseHandle remove
    // the probe, so no separate delete is needed.
    HANDLE h = CreateFileW(probe.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                           FILE_ATTRIBUTE_TEMPORARY | FILE_FLAG_DELETE_ON_CLOSE, nullptr);
    if (h == INVALID_HANDLE_VALUE) return reef::files::windowsErrorText(GetLastError());
    CloseHandle(h);
    return std::nullopt;
}

std::optional<std::string> assetFolderProblem(const std::string& dir) {
    std::error_code ec;
    const fs::file_status st = fs::status(reef::files::utf8Path(dir), ec);
    // Tested before ec, so a missing folder gets its own message even if ec is set as well.
    if (st.type() == fs::file_type::not_found) return "asset folder not found: " + reef::utf8::quotedPath(dir);
    if (ec) return "cannot use asset folder " + reef::utf8::quotedPath(dir) + ": " + ec.message();
    if (!fs::is_directory(st)) return "cannot use asset folder " + reef::utf8::quotedPath(dir) + ": not a folder";
    return std::nullopt;
}

long peakMemoryKb() {
    PROCESS_MEMORY_COUNTERS pmc{};
    if (!GetProcessMemoryInfo(GetCurrentProcess(), &pmc, sizeof pmc)) return 0;
    // Bytes to KiB. Dividing before the cast matters because long has 32 bits on Windows: 3 GiB
    // would not fit as bytes but is 3145728 KiB.
    return long(pmc.PeakWorkingSetSize / 1024);
}
