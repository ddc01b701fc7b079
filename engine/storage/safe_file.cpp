/*
 * Reads and replaces files with explicit limits, and checks folders. A save writes a temporary
 * file beside the target and renames it over; removeStaleTemporaries relies on the name
 * replaceAtomically builds, with the writer's pid straight after the mark. Functions report a
 * reason as text, so callers can log it.
 */
#include "engine/storage/safe_file.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <filesystem>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

namespace reef::files {

namespace {
// "a.xml" gives ".", "/a.xml" gives "/", "/x/a.xml" gives "/x".
std::string folderOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string errnoText() { return std::strerror(errno); }

// write may take only part of the data, so the loop drops what was taken and goes on; a signal
// before any byte was written just means another try.
bool writeAll(int fd, std::string_view data) {
    while (!data.empty()) {
        const ssize_t n = ::write(fd, data.data(), data.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data.remove_prefix(std::size_t(n));
    }
    return true;
}

// "settings.xml.tmp-PID-N": the pid tells a stale one from a live writer's.
const char* kTempMark = ".tmp-";

// A number that differs between runs and between calls.
unsigned long nextTag() {
    static unsigned long counter = 0;
    // For pid 5 the first tag is 5242880 ^ 1 = 5242881.
    return (static_cast<unsigned long>(::getpid()) << 20) ^ ++counter;
}
}  // namespace

ReadResult readRegular(const std::string& path, std::size_t maxBytes) {
    // Starts out as Failed, so the fstat and read errors below need only add their reason.
    ReadResult r;
    // O_NONBLOCK: opening a FIFO for reading must not wait for a writer.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        // A missing file is an ordinary case for callers and gets no problem text.
        r.status = errno == ENOENT ? ReadResult::Status::Missing : ReadResult::Status::Failed;
        if (r.status == ReadResult::Status::Failed) r.problem = errnoText();
        return r;
    }
    struct stat st{};
    // Asks about the open descriptor, not the path, so the file checked is the file read even if
    // the name is replaced meanwhile.
    if (::fstat(fd, &st) != 0) {
        r.problem = errnoText();
        ::close(fd);
        return r;
    }
    if (!S_ISREG(st.st_mode)) {
        r.status = ReadResult::Status::NotRegular;
        r.problem = S_ISDIR(st.st_mode) ? "a folder, not a file" : "not a regular file";
        ::close(fd);
        return r;
    }
    if (std::uint64_t(st.st_size) > maxBytes) {
        r.status = ReadResult::Status::TooLarge;
        r.problem = "larger than " + std::to_string(maxBytes) + " bytes";
        ::close(fd);
        return r;
    }
    // The file may grow while it is read: never take more than the limit.
    std::string data;
    char buf[65536];
    for (;;) {
        const ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0) {
            if (errno == EINTR) continue;
            r.problem = errnoText();
            ::close(fd);
            return r;
        }
        if (n == 0) break;
        // A file of exactly maxBytes still passes. On any failure the part read so far is dropped
        // and r.data stays empty.
        if (data.size() + std::size_t(n) > maxBytes) {
            r.status = ReadResult::Status::TooLarge;
            r.problem = "larger than " + std::to_string(maxBytes) + " bytes";
            ::close(fd);
            return r;
        }
        data.append(buf, std::size_t(n));
    }
    ::close(fd);
    r.status = ReadResult::Status::Ok;
    r.data = std::move(data);
    return r;
}

// The order matters: write, sync, close, rename, sync the folder. A failure up to the rename
// leaves the old file as it was. The new file has mode 0600 whatever the old one had, and a link
// at path is itself replaced, not its target.
bool replaceAtomically(const std::string& path, std::string_view data, std::string& error) {
    std::string tmp;
    int fd = -1;
    // O_EXCL with O_CREAT never follows a link at that name; a name taken
    // by someone else is skipped for the next.
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        tmp = path + kTempMark + std::to_string(::getpid()) + "-" + std::to_string(nextTag());
        fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        // Only a taken name is worth another try; a full disk or a missing folder would fail each
        // time.
        if (fd < 0 && errno != EEXIST) break;
    }
    if (fd < 0) {
        error = "cannot create a temporary file beside it: " + errnoText();
        return false;
    }
    // Synced before the rename, or a crash could leave the final name on a file whose data never
    // reached the disk.
    bool ok = writeAll(fd, data) && ::fsync(fd) == 0;
    if (!ok) error = errnoText();
    // close can report a late write error, so it counts too, but it does not overwrite an earlier
    // reason.
    if (::close(fd) != 0 && ok) {
        ok = false;
        error = errnoText();
    }
    if (ok && std::rename(tmp.c_str(), path.c_str()) != 0) {
        ok = false;
        error = errnoText();
    }
    if (!ok) {
        ::unlink(tmp.c_str());
        return false;
    }
    // The rename lives in the folder: sync it too, or a power cut may undo it.
    const int dir = ::open(folderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // The new file is already in place here, so a folder that cannot be opened or synced does not
    // turn the save into a failure.
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return true;
}

void removeStaleTemporaries(const std::string& path) {
    const std::string folder = folderOf(path);
    const std::size_t slash = path.rfind('/');
    const std::string prefix = (slash == std::string::npos ? path : path.substr(slash + 1)) + kTempMark;
    DIR* d = ::opendir(folder.c_str());
    if (!d) return;
    while (const dirent* e = ::readdir(d)) {
        const std::string_view name(e->d_name);
        if (name.substr(0, prefix.size()) != prefix) continue;
        // strtol stops at the dash: "settings.xml.tmp-4711-9" gives 4711, and text without a
        // number gives 0. Signal 0 only asks whether the process exists; just ESRCH proves it
        // gone, while EPERM means it runs under another user.
        const long pid = std::strtol(e->d_name + prefix.size(), nullptr, 10);
        // A live writer's file is not ours to take.
        if (pid <= 0 || pid == ::getpid() || ::kill(pid_t(pid), 0) == 0 || errno != ESRCH) continue;
        ::unlinkat(::dirfd(d), e->d_name, 0);
    }
    ::closedir(d);
}

// Tries "x.unreadable", then "x.unreadable-1" up to "-999", so earlier kept files are not
// overwritten.
std::string keepAside(const std::string& path) {
    for (int n = 0; n < 1000; ++n) {
        const std::string aside = path + ".unreadable" + (n == 0 ? std::string() : "-" + std::to_string(n));
        struct stat st{};
        // lstat also sees a dangling link, which stat would report as a free name.
        if (::lstat(aside.c_str(), &st) == 0) continue;
        if (std::rename(path.c_str(), aside.c_str()) == 0) return aside;
        return {};
    }
    return {};
}

// An existing folder is accepted with the mode it has; unsafeFolder is the one that judges owner
// and mode.
std::optional<std::string> createPrivateFolder(const std::string& dir) {
    struct stat st{};
    if (::stat(dir.c_str(), &st) == 0) return S_ISDIR(st.st_mode) ? std::nullopt : std::optional<std::string>("not a folder");
    std::error_code ec;
    const std::filesystem::path parent = std::filesystem::path(dir).parent_path();
    // Its error is not looked at: if a parent is still missing, the mkdir below fails and gives
    // the reason.
    if (!parent.empty()) std::filesystem::create_directories(parent, ec);
    // EEXIST is fine, as another process may have made it since the stat above.
    if (::mkdir(dir.c_str(), 0700) != 0 && errno != EEXIST) return errnoText();
    return std::nullopt;
}

std::optional<std::string> unsafeFolder(const std::string& dir) {
    struct stat st{};
    if (::stat(dir.c_str(), &st) != 0) return errnoText();
    if (!S_ISDIR(st.st_mode)) return "not a folder";
    if (st.st_uid != ::geteuid()) return "it belongs to another user (uid " + std::to_string(st.st_uid) + ")";
    // With the sticky bit, as on /tmp, others can add files but not remove or rename ours.
    if ((st.st_mode & S_IWOTH) && !(st.st_mode & S_ISVTX)) return "anyone may write in it";
    return std::nullopt;
}

}  // namespace reef::files
