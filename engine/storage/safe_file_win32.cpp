// The same guarantees as on POSIX systems, through the wide-character API:
// reads that take no more than a limit and refuse what is not a plain
// file, saves that leave the old or the new file (a fresh temporary,
// written through and flushed, then moved over the old one with write-
// through), temporaries of a killed save cleared once their writer is gone.
// Files in an open folder are reached through its real path, which the
// held folder keeps in place (private_folder_win32.cpp).
#include "engine/storage/safe_file.h"

#include <windows.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "engine/storage/handle_win32.h"
#include "engine/storage/wide_path.h"

namespace reef::files {

namespace {

std::string lastError() { return windowsErrorText(GetLastError()); }

// A name inside the folder; \\?\ paths take no other separator.
std::string inside(const Folder& dir, const std::string& name) { return dir.real() + "\\" + name; }

// "settings.xml.tmp-PID-N": the pid tells a stale one from a live writer's.
const char* kTempMark = ".tmp-";

unsigned long nextTag() {
    static unsigned long counter = 0;
    return (static_cast<unsigned long>(GetCurrentProcessId()) << 20) ^ ++counter;
}

bool processRuns(unsigned long pid) {
    HANDLE p = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, pid);
    if (!p) return GetLastError() != ERROR_INVALID_PARAMETER;  // denied: someone's, running
    DWORD code = 0;
    const bool running = GetExitCodeProcess(p, &code) && code == STILL_ACTIVE;
    CloseHandle(p);
    return running;
}

ReadResult tooLarge(std::size_t maxBytes) {
    ReadResult r;
    r.status = ReadResult::Status::TooLarge;
    r.problem = "larger than " + std::to_string(maxBytes) + " bytes";
    return r;
}

}  // namespace

ReadResult readRegular(const std::string& path, std::size_t maxBytes) {
    ReadResult r;
    const std::wstring wide = widen(path);
    const DWORD attributes = GetFileAttributesW(wide.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) {
        const DWORD e = GetLastError();
        r.status = e == ERROR_FILE_NOT_FOUND || e == ERROR_PATH_NOT_FOUND ? ReadResult::Status::Missing
                                                                           : ReadResult::Status::Failed;
        if (r.status == ReadResult::Status::Failed) r.problem = windowsErrorText(e);
        return r;
    }
    if (attributes & FILE_ATTRIBUTE_DIRECTORY) {
        r.status = ReadResult::Status::NotRegular;
        r.problem = "a folder, not a file";
        return r;
    }
    Handle f(CreateFileW(wide.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                         OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!f.ok()) {
        r.problem = lastError();
        return r;
    }
    // A device or a pipe is not a file to read settings from.
    if (GetFileType(f.get()) != FILE_TYPE_DISK) {
        r.status = ReadResult::Status::NotRegular;
        r.problem = "not a regular file";
        return r;
    }
    LARGE_INTEGER size{};
    if (!GetFileSizeEx(f.get(), &size)) {
        r.problem = lastError();
        return r;
    }
    if (std::uint64_t(size.QuadPart) > maxBytes) return tooLarge(maxBytes);
    // The file may grow while it is read: never take more than the limit.
    std::string data;
    char buf[65536];
    for (;;) {
        DWORD n = 0;
        if (!ReadFile(f.get(), buf, sizeof buf, &n, nullptr)) {
            r.problem = lastError();
            return r;
        }
        if (n == 0) break;
        if (data.size() + n > maxBytes) return tooLarge(maxBytes);
        data.append(buf, n);
    }
    r.status = ReadResult::Status::Ok;
    r.data = std::move(data);
    return r;
}

ReadResult readRegularAt(const Folder& dir, const std::string& name, std::size_t maxBytes) {
    return readRegular(inside(dir, name), maxBytes);
}

bool existsAt(const Folder& dir, const std::string& name) {
    // The attributes of a link itself: nothing is followed.
    return GetFileAttributesW(widen(inside(dir, name)).c_str()) != INVALID_FILE_ATTRIBUTES;
}

bool replaceAtomicallyAt(const Folder& dir, const std::string& name, std::string_view data, std::string& error) {
    const std::string path = inside(dir, name);
    std::string tmp;
    HANDLE h = INVALID_HANDLE_VALUE;
    // CREATE_NEW never opens what is already there, a planted link included;
    // a name taken by someone else is skipped for the next.
    for (int attempt = 0; attempt < 100 && h == INVALID_HANDLE_VALUE; ++attempt) {
        tmp = path + kTempMark + std::to_string(GetCurrentProcessId()) + "-" + std::to_string(nextTag());
        h = CreateFileW(widen(tmp).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                        FILE_ATTRIBUTE_NORMAL | FILE_FLAG_WRITE_THROUGH, nullptr);
        if (h == INVALID_HANDLE_VALUE && GetLastError() != ERROR_FILE_EXISTS && GetLastError() != ERROR_ALREADY_EXISTS)
            break;
    }
    if (h == INVALID_HANDLE_VALUE) {
        error = "cannot create a temporary file beside it: " + lastError();
        return false;
    }
    Handle f(h);
    bool ok = true;
    while (ok && !data.empty()) {
        DWORD n = 0;
        const DWORD chunk = DWORD(std::min<std::size_t>(data.size(), 1u << 20));
        ok = WriteFile(f.get(), data.data(), chunk, &n, nullptr) && n > 0;
        if (ok) data.remove_prefix(n);
    }
    ok = ok && FlushFileBuffers(f.get());
    if (!ok) error = lastError();
    if (!f.close() && ok) {
        ok = false;
        error = lastError();
    }
    const std::wstring wideTmp = widen(tmp);
    if (ok && !MoveFileExW(wideTmp.c_str(), widen(path).c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        ok = false;
        error = lastError();
    }
    if (!ok) {
        DeleteFileW(wideTmp.c_str());
        return false;
    }
    return true;
}

void removeStaleTemporariesAt(const Folder& dir, const std::string& name) {
    const std::string prefix = name + kTempMark;
    WIN32_FIND_DATAW found;
    HANDLE search = FindFirstFileW(widen(inside(dir, prefix + "*")).c_str(), &found);
    if (search == INVALID_HANDLE_VALUE) return;
    do {
        const std::string file = narrow(found.cFileName);
        if (file.rfind(prefix, 0) != 0) continue;
        const unsigned long pid = std::strtoul(file.c_str() + prefix.size(), nullptr, 10);
        // A live writer's file is not ours to take.
        if (pid == 0 || pid == GetCurrentProcessId() || processRuns(pid)) continue;
        DeleteFileW(widen(inside(dir, file)).c_str());
    } while (FindNextFileW(search, &found));
    FindClose(search);
}

std::string keepAsideAt(const Folder& dir, const std::string& name) {
    const std::wstring path = widen(inside(dir, name));
    for (int n = 0; n < 1000; ++n) {
        const std::string aside = name + ".unreadable" + (n == 0 ? std::string() : "-" + std::to_string(n));
        // Without MOVEFILE_REPLACE_EXISTING a name that is taken stays as it is.
        if (MoveFileExW(path.c_str(), widen(inside(dir, aside)).c_str(), MOVEFILE_WRITE_THROUGH)) return aside;
        if (GetLastError() != ERROR_ALREADY_EXISTS && GetLastError() != ERROR_FILE_EXISTS) return {};
    }
    return {};
}

}  // namespace reef::files
