// The data folder on Windows: a handle held on the folder, shared for
// reading and writing but not for deleting, so the folder cannot be moved,
// removed or replaced by a link while the game runs; its files are reached
// through the held folder's own path, every link in it resolved. The checks
// are the POSIX ones as Windows has them: a folder, not a link where links
// are refused, owned by us, and not open to everyone to write in.
#include "engine/storage/private_folder.h"

#include <windows.h>

#include <aclapi.h>
#include <sddl.h>

#include <filesystem>
#include <vector>

#include "engine/storage/handle_win32.h"
#include "engine/storage/wide_path.h"

namespace reef::files {

namespace {

std::string lastError() { return windowsErrorText(GetLastError()); }

// The token's user and its default owner (an elevated administrator's
// new files belong to the Administrators group).
std::vector<char> tokenInfo(TOKEN_INFORMATION_CLASS what) {
    HANDLE token = nullptr;
    if (!OpenProcessToken(GetCurrentProcess(), TOKEN_QUERY, &token)) return {};
    Handle held(token);
    DWORD size = 0;
    GetTokenInformation(token, what, nullptr, 0, &size);
    std::vector<char> info(size);
    if (size == 0 || !GetTokenInformation(token, what, info.data(), size, &size)) return {};
    return info;
}

PSID tokenUser(const std::vector<char>& info) {
    return info.empty() ? nullptr : reinterpret_cast<const TOKEN_USER*>(info.data())->User.Sid;
}

PSID tokenOwner(const std::vector<char>& info) {
    return info.empty() ? nullptr : reinterpret_cast<const TOKEN_OWNER*>(info.data())->Owner;
}

std::string sidText(PSID sid) {
    char* text = nullptr;
    if (!ConvertSidToStringSidA(sid, &text)) return "unknown";
    std::string out(text);
    LocalFree(text);
    return out;
}

bool isWellKnown(PSID sid, WELL_KNOWN_SID_TYPE type) {
    BYTE buf[SECURITY_MAX_SID_SIZE];
    DWORD size = sizeof buf;
    return CreateWellKnownSid(type, nullptr, buf, &size) && EqualSid(sid, buf);
}

// Why a folder with this owner and access list is not ours alone to plant
// files in, if so. A volume without access lists has nothing to tell.
std::optional<std::string> unsafeFolder(HANDLE folder) {
    PSID owner = nullptr;
    PACL dacl = nullptr;
    PSECURITY_DESCRIPTOR sd = nullptr;
    if (GetSecurityInfo(folder, SE_FILE_OBJECT, OWNER_SECURITY_INFORMATION | DACL_SECURITY_INFORMATION, &owner,
                        nullptr, &dacl, nullptr, &sd) != ERROR_SUCCESS)
        return std::nullopt;
    std::optional<std::string> why;
    const std::vector<char> user = tokenInfo(TokenUser), defaultOwner = tokenInfo(TokenOwner);
    const PSID me = tokenUser(user), mine = tokenOwner(defaultOwner);
    if (owner && me && !EqualSid(owner, me) && !(mine && EqualSid(owner, mine)))
        why = "it belongs to another user (" + sidText(owner) + ")";
    else if (!dacl)
        why = "anyone may write in it";
    for (DWORD i = 0; dacl && !why && i < dacl->AceCount; ++i) {
        ACE_HEADER* ace = nullptr;
        if (!GetAce(dacl, i, reinterpret_cast<void**>(&ace)) || ace->AceType != ACCESS_ALLOWED_ACE_TYPE ||
            (ace->AceFlags & INHERIT_ONLY_ACE))
            continue;
        auto* allowed = reinterpret_cast<ACCESS_ALLOWED_ACE*>(ace);
        const ACCESS_MASK plants = FILE_ADD_FILE | FILE_ADD_SUBDIRECTORY | GENERIC_WRITE | GENERIC_ALL | WRITE_DAC |
                                   WRITE_OWNER;
        if (!(allowed->Mask & plants)) continue;
        const PSID sid = &allowed->SidStart;
        if (isWellKnown(sid, WinWorldSid) || isWellKnown(sid, WinAuthenticatedUserSid) ||
            isWellKnown(sid, WinBuiltinUsersSid) || isWellKnown(sid, WinBuiltinGuestsSid) ||
            isWellKnown(sid, WinAnonymousSid))
            why = "anyone may write in it";
    }
    LocalFree(sd);
    return why;
}

// Creates dir for us alone (and the system), as mode 0700 does; false with
// the error left in GetLastError.
bool makeFolder(const std::wstring& dir) {
    const std::vector<char> user = tokenInfo(TokenUser);
    PSECURITY_DESCRIPTOR sd = nullptr;
    if (const PSID me = tokenUser(user)) {
        const std::wstring sddl = L"D:P(A;OICI;FA;;;" + widen(sidText(me)) + L")(A;OICI;FA;;;SY)";
        ConvertStringSecurityDescriptorToSecurityDescriptorW(sddl.c_str(), SDDL_REVISION_1, &sd, nullptr);
    }
    SECURITY_ATTRIBUTES attributes{sizeof attributes, sd, FALSE};
    const bool made = CreateDirectoryW(dir.c_str(), sd ? &attributes : nullptr) != 0;
    const DWORD error = GetLastError();
    if (sd) LocalFree(sd);
    SetLastError(error);
    return made;
}

// The held folder's own path, links resolved; empty when it cannot be told.
std::string finalPath(HANDLE folder) {
    std::wstring buf(512, L'\0');
    for (int attempt = 0; attempt < 2; ++attempt) {
        const DWORD n = GetFinalPathNameByHandleW(folder, buf.data(), DWORD(buf.size()), FILE_NAME_NORMALIZED);
        if (n == 0) return {};
        if (n < buf.size()) return narrow(std::wstring_view(buf.data(), n));
        buf.resize(n + 1);
    }
    return {};
}

HANDLE openHeld(const std::wstring& dir, DWORD flags) {
    const HANDLE h = CreateFileW(dir.c_str(), FILE_LIST_DIRECTORY | FILE_READ_ATTRIBUTES | READ_CONTROL | SYNCHRONIZE,
                                 FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                                 FILE_FLAG_BACKUP_SEMANTICS | flags, nullptr);
    return h == INVALID_HANDLE_VALUE ? nullptr : h;
}

bool sameName(const std::string& a, const std::string& b) {
    const std::wstring wa = widen(a), wb = widen(b);
    return CompareStringOrdinal(wa.c_str(), int(wa.size()), wb.c_str(), int(wb.size()), TRUE) == CSTR_EQUAL;
}

// Whether the folder held, whose own path is real, is the entry at the
// name asked for and not one a link there leads to: its own path must be
// its parent's and that name. Where a link is no reparse point (Wine shows
// a Unix link as what it leads to) this alone tells them apart.
bool atItsName(const std::wstring& dir, const std::string& real) {
    std::filesystem::path asked(dir);
    while (!asked.has_filename() && asked.has_relative_path()) asked = asked.parent_path();
    const std::filesystem::path up = asked.has_parent_path() ? asked.parent_path() : std::filesystem::path(L".");
    Handle parent(openHeld(up.wstring(), 0));
    if (!parent.ok()) return true;  // nothing to tell by
    std::string expected = finalPath(parent.get());
    if (expected.empty() || real.empty()) return true;
    if (expected.back() != '\\') expected += '\\';
    return sameName(real, expected + narrow(asked.filename().wstring()));
}

std::string openProblem(DWORD error) {
    return error == ERROR_DIRECTORY ? "not a folder" : windowsErrorText(error);
}

}  // namespace

void Folder::close() {
    if (handle_) CloseHandle(handle_);
    handle_ = kNone;
}

Folder openFolder(const std::string& dir, std::string& problem) {
    Handle h(openHeld(widen(dir), 0));
    if (!h.ok()) {
        problem = openProblem(GetLastError());
        return {};
    }
    BY_HANDLE_FILE_INFORMATION info{};
    if (!GetFileInformationByHandle(h.get(), &info) || !(info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) {
        problem = "not a folder";
        return {};
    }
    const std::string real = finalPath(h.get());
    return Folder(h.release(), dir, real);
}

OpenedFolder openPrivateFolder(const std::string& dir, Links links) {
    OpenedFolder r;
    if (dir.empty()) {
        r.failed = "no folder named";
        return r;
    }
    const std::wstring wide = widen(dir);
    std::error_code ec;
    const std::filesystem::path parent = std::filesystem::path(wide).parent_path();
    if (!parent.empty()) std::filesystem::create_directories(parent, ec);  // a failure shows below
    if (!makeFolder(wide) && GetLastError() != ERROR_ALREADY_EXISTS) {
        r.failed = lastError();
        return r;
    }
    Handle h(openHeld(wide, links == Links::Refuse ? FILE_FLAG_OPEN_REPARSE_POINT : 0));
    if (!h.ok()) {
        r.failed = openProblem(GetLastError());
        return r;
    }
    BY_HANDLE_FILE_INFORMATION info{};
    if (!GetFileInformationByHandle(h.get(), &info)) {
        r.failed = lastError();
        return r;
    }
    const std::string real = finalPath(h.get());
    // Opened as it is, a junction or a symbolic link shows as a reparse point.
    if (links == Links::Refuse && ((info.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) || !atItsName(wide, real))) {
        r.unsafe = "a link, not a folder";
        return r;
    }
    if (!(info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) {
        r.failed = "not a folder";
        return r;
    }
    if (auto why = unsafeFolder(h.get())) {
        r.unsafe = *why;
        return r;
    }
    r.folder = Folder(h.release(), dir, real);
    return r;
}

namespace {
// Beside the files it guards; a folder cannot be locked itself.
const char* kLockName = "folder.lock";
}  // namespace

FolderLock::FolderLock(const Folder& folder) : handle_(Folder::kNone) {
    if (!folder.isOpen()) return;
    const HANDLE h = CreateFileW(widen(folder.real() + "\\" + kLockName).c_str(), GENERIC_READ | GENERIC_WRITE,
                                 FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_ALWAYS,
                                 FILE_ATTRIBUTE_HIDDEN | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
    if (h == INVALID_HANDLE_VALUE) return;
    handle_ = h;
    if (GetFileType(h) != FILE_TYPE_DISK) return;
    // Short polls, as on POSIX, for at most three seconds of the clock (a
    // Sleep may take longer than asked).
    const ULONGLONG until = GetTickCount64() + 3000;
    do {
        OVERLAPPED at{};
        if (LockFileEx(h, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0, &at)) {
            held_ = true;
            return;
        }
        if (GetLastError() != ERROR_LOCK_VIOLATION && GetLastError() != ERROR_IO_PENDING) return;
        Sleep(1);
    } while (GetTickCount64() < until);
}

FolderLock::~FolderLock() {
    if (!handle_) return;
    if (held_) {
        OVERLAPPED at{};
        UnlockFileEx(handle_, 0, 1, 0, &at);
    }
    CloseHandle(handle_);
}

}  // namespace reef::files
