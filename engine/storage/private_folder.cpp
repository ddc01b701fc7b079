/*
 * Opens folders as descriptors and hands one out as private only after unsafeFolder has passed the
 * status of the descriptor itself. An early return leaves the result's folder closed, with the
 * reason in failed or unsafe. FolderLock borrows the Folder's descriptor, so that descriptor must
 * stay open for as long as the lock lives.
 */
#include "engine/storage/private_folder.h"

#include <cerrno>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <filesystem>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace reef::files {

void Folder::close() {
    if (handle_ >= 0) ::close(handle_);
    handle_ = kNone;
}

Folder openFolder(const std::string& dir, std::string& problem) {
    const int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        problem = errno == ENOTDIR ? "not a folder" : std::strerror(errno);
        return {};
    }
    return Folder(fd, dir);
}

OpenedFolder openPrivateFolder(const std::string& dir, Links links) {
    OpenedFolder r;
    if (dir.empty()) {
        r.failed = "no folder named";
        return r;
    }
    std::error_code ec;
    const std::filesystem::path parent = std::filesystem::path(dir).parent_path();
    if (!parent.empty()) std::filesystem::create_directories(parent, ec);  // a failure shows below
    // EEXIST covers anything at that name, even a plain file; the open below sorts those out.
    if (::mkdir(dir.c_str(), 0700) != 0 && errno != EEXIST) {
        r.failed = std::strerror(errno);
        return r;
    }
    const int flags = O_RDONLY | O_DIRECTORY | O_CLOEXEC | (links == Links::Refuse ? O_NOFOLLOW : 0);
    const int fd = ::open(dir.c_str(), flags);
    if (fd < 0) {
        // Saved first, since lstat may overwrite errno.
        const int e = errno;
        struct stat st{};
        // The errno of a refused link can be the same as for a plain file, so lstat tells the two
        // apart.
        const bool link = ::lstat(dir.c_str(), &st) == 0 && S_ISLNK(st.st_mode);
        if (links == Links::Refuse && link) r.unsafe = "a link, not a folder";
        else r.failed = e == ENOTDIR ? "not a folder" : std::strerror(e);
        return r;
    }
    struct stat st{};
    if (::fstat(fd, &st) != 0) {
        r.failed = std::strerror(errno);
        ::close(fd);
        return r;
    }
    if (auto why = unsafeFolder(st)) {
        r.unsafe = *why;
        ::close(fd);
        return r;
    }
    r.folder = Folder(fd, dir);
    return r;
}

std::optional<std::string> unsafeFolder(const struct stat& st) {
    if (!S_ISDIR(st.st_mode)) return "not a folder";
    if (st.st_uid != ::geteuid()) return "it belongs to another user (uid " + std::to_string(st.st_uid) + ")";
    // In a sticky folder others may add files but not remove or rename ours. With us as owner,
    // mode 0777 is refused and 01777 passes; 0775 passes only if the group is our effective one.
    const bool sticky = st.st_mode & S_ISVTX;
    if ((st.st_mode & S_IWOTH) && !sticky) return "anyone may write in it";
    if ((st.st_mode & S_IWGRP) && !sticky && st.st_gid != ::getegid())
        return "group " + std::to_string(st.st_gid) + ", not ours, may write in it";
    return std::nullopt;
}

FolderLock::FolderLock(const Folder& folder) : handle_(folder.fd()) {
    if (handle_ < 0) return;
    // flock has no timeout: short polls, so a busy writer that lets go
    // for a moment lets us in, and one that never does costs three seconds.
    for (int attempt = 0; attempt < 3000; ++attempt) {
        if (::flock(handle_, LOCK_EX | LOCK_NB) == 0) {
            held_ = true;
            return;
        }
        // Only a held lock or an interrupting signal is worth another try; other errors leave
        // held_ false at once.
        if (errno != EWOULDBLOCK && errno != EINTR) return;
        // One million nanoseconds is 1 ms, so 3000 rounds make about three seconds.
        const timespec pause{0, 1'000'000};
        ::nanosleep(&pause, nullptr);
    }
}

FolderLock::~FolderLock() {
    // Unlocks explicitly because the descriptor stays open with its Folder.
    if (held_) ::flock(handle_, LOCK_UN);
}

}  // namespace reef::files
