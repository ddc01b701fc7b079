// The same guarantees as on POSIX systems, through the wide-character API:
// reads that take no more than a limit and refuse what is not a plain
// file, saves that leave the old or the new file (a fresh temporary,
// written through and flushed, then moved over the old one with write-
// through), temporaries of a killed save cleared once their writer is gone.
#include "engine/storage/safe_file.h"

#include <windows.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "engine/storage/wide_path.h"

namespace reef::files {

namespace {

std::string lastError() { return windowsErrorText(GetLastError()); }

std::string::size_type lastSeparator(const std::string& path) { return path.find_last_of("/\\"); }

std::string folderOf(const std::string& path) {
    const auto slash = lastSeparator(path);
    return slash == std::string::npos ? "." : path.substr(0, slash == 0 ? 1 : slash);
}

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

class Handle {
public:
    explicit Handle(HANDLE h) : h_(h) {}
    ~Handle() { close(); }
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;
    HANDLE get() const { return h_; }
    bool ok() const { return h_ != INVALID_HANDLE_VALUE; }
    bool close() {
        if (!ok()) return true;
        const bool closed = CloseHandle(h_) != 0;
        h_ = INVALID_HANDLE_VALUE;
        return closed;
    }

private:
    HANDLE h_;
};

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

bool replaceAtomically(const std::string& path, std::string_view data, std::string& error) {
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

void removeStaleTemporaries(const std::string& path) {
    const std::string folder = folderOf(path);
    const auto slash = lastSeparator(path);
    const std::string prefix = (slash == std::string::npos ? path : path.substr(slash + 1)) + kTempMark;
    WIN32_FIND_DATAW found;
    HANDLE search = FindFirstFileW(widen(folder + "/" + prefix + "*").c_str(), &found);
    if (search == INVALID_HANDLE_VALUE) return;
    do {
        const std::string name = narrow(found.cFileName);
        if (name.rfind(prefix, 0) != 0) continue;
        const unsigned long pid = std::strtoul(name.c_str() + prefix.size(), nullptr, 10);
        // A live writer's file is not ours to take.
        if (pid == 0 || pid == GetCurrentProcessId() || processRuns(pid)) continue;
        DeleteFileW(widen(folder + "/" + name).c_str());
    } while (FindNextFileW(search, &found));
    FindClose(search);
}

std::string keepAside(const std::string& path) {
    for (int n = 0; n < 1000; ++n) {
        const std::string aside = path + ".unreadable" + (n == 0 ? std::string() : "-" + std::to_string(n));
        // Without MOVEFILE_REPLACE_EXISTING a name that is taken stays as it is.
        if (MoveFileExW(widen(path).c_str(), widen(aside).c_str(), MOVEFILE_WRITE_THROUGH)) return aside;
        if (GetLastError() != ERROR_ALREADY_EXISTS && GetLastError() != ERROR_FILE_EXISTS) return {};
    }
    return {};
}

std::optional<std::string> createPrivateFolder(const std::string& dir) {
    const std::filesystem::path folder(widen(dir));
    std::error_code ec;
    if (std::filesystem::exists(folder, ec))
        return std::filesystem::is_directory(folder, ec) ? std::nullopt : std::optional<std::string>("not a folder");
    // A folder under the user's profile is the user's alone by inheritance.
    std::filesystem::create_directories(folder, ec);
    if (ec) return ec.message();
    return std::nullopt;
}

std::optional<std::string> unsafeFolder(const std::string& dir) {
    const DWORD attributes = GetFileAttributesW(widen(dir).c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) return lastError();
    if (!(attributes & FILE_ATTRIBUTE_DIRECTORY)) return "not a folder";
    // A junction or link planted in the folder's place leads elsewhere.
    if (attributes & FILE_ATTRIBUTE_REPARSE_POINT) return "it is a link to another folder";
    return std::nullopt;
}

}  // namespace reef::files
