#pragma once
// A folder to keep our own files in, held open: what was checked is what is
// written in, whatever is renamed or linked at its name afterwards. POSIX
// descriptors here (private_folder.cpp); Windows holds a folder handle that
// keeps the folder from being moved or removed (private_folder_win32.cpp).
#include <optional>
#include <string>

struct stat;

namespace reef::files {

// An open folder, closed with its owner.
class Folder {
public:
#ifdef _WIN32
    using Native = void*;  // a HANDLE
    static constexpr Native kNone = nullptr;
#else
    using Native = int;
    static constexpr Native kNone = -1;
#endif
    Folder() = default;
    Folder(Native handle, std::string path, std::string real = {})
        : handle_(handle), path_(std::move(path)), real_(real.empty() ? path_ : std::move(real)) {}
    Folder(Folder&& o) noexcept : handle_(o.handle_), path_(std::move(o.path_)), real_(std::move(o.real_)) {
        o.handle_ = kNone;
    }
    Folder& operator=(Folder&& o) noexcept {
        if (this != &o) {
            close();
            handle_ = o.handle_;
            path_ = std::move(o.path_);
            real_ = std::move(o.real_);
            o.handle_ = kNone;
        }
        return *this;
    }
    Folder(const Folder&) = delete;
    Folder& operator=(const Folder&) = delete;
    ~Folder() { close(); }
    bool isOpen() const { return handle_ != kNone; }
    Native native() const { return handle_; }
#ifndef _WIN32
    int fd() const { return handle_; }
#endif
    // The name it was opened by, as logs show it.
    const std::string& path() const { return path_; }
    // Where its files are reached on a system without calls relative to an
    // open folder: the held folder's own path, with no link in it.
    const std::string& real() const { return real_; }

private:
    void close();
    Native handle_ = kNone;
    std::string path_;
    std::string real_;
};

// Opens a folder as it stands (links followed); the reason when it cannot.
Folder openFolder(const std::string& dir, std::string& problem);

enum class Links { Follow, Refuse };

struct OpenedFolder {
    Folder folder;       // open when the folder may hold our files
    std::string failed;  // it could not be made or opened
    std::string unsafe;  // it is there, but others could plant files in it
};

// Opens dir, creating it (mode 0700, its parents as needed) when missing.
// With Links::Refuse a link at dir itself is refused, never followed. The
// checks are made on what was opened: a folder of ours, writable neither
// by others nor by a group not ours, unless sticky (Windows: the same told
// from its owner and access list, and no sticky bit).
OpenedFolder openPrivateFolder(const std::string& dir, Links links);

#ifndef _WIN32
// Why a folder with this status is not safe to keep files in, if so.
std::optional<std::string> unsafeFolder(const struct stat& st);
#endif

// Holds an exclusive lock on an open folder while a save reads and
// replaces a file in it, so two copies never lose each other's entries.
// Waits at most about three seconds for another holder, then goes on unlocked.
class FolderLock {
public:
    explicit FolderLock(const Folder& folder);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    bool held() const { return held_; }

private:
    Folder::Native handle_;  // POSIX: the folder's own; Windows: a lock file's
    bool held_ = false;
};

}  // namespace reef::files
