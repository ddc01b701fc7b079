#pragma once
// A folder to keep our own files in, held open: what was checked is what is
// written in, whatever is renamed or linked at its name afterwards. POSIX
// descriptors; another system keeps its own file beside this one.
#include <optional>
#include <string>

struct stat;

namespace reef::files {

// An open folder descriptor, closed with its owner.
class Folder {
public:
    Folder() = default;
    Folder(int fd, std::string path) : fd_(fd), path_(std::move(path)) {}
    Folder(Folder&& o) noexcept : fd_(o.fd_), path_(std::move(o.path_)) { o.fd_ = -1; }
    Folder& operator=(Folder&& o) noexcept;
    Folder(const Folder&) = delete;
    Folder& operator=(const Folder&) = delete;
    ~Folder();
    bool isOpen() const { return fd_ >= 0; }
    int fd() const { return fd_; }
    const std::string& path() const { return path_; }

private:
    int fd_ = -1;
    std::string path_;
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
// by others nor by a group not ours, unless sticky.
OpenedFolder openPrivateFolder(const std::string& dir, Links links);

// Why a folder with this status is not safe to keep files in, if so.
std::optional<std::string> unsafeFolder(const struct stat& st);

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
    int fd_;
    bool held_ = false;
};

}  // namespace reef::files
