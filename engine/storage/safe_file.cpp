#include "engine/storage/safe_file.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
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

// Renames from to to in dir, never over a name taken since the look
// (where the system can promise that).
bool renameNoReplace(int dir, const std::string& from, const std::string& to) {
#ifdef RENAME_NOREPLACE
    if (::renameat2(dir, from.c_str(), dir, to.c_str(), RENAME_NOREPLACE) == 0) return true;
    if (errno != EINVAL && errno != ENOSYS) return false;
#endif
    return ::renameat(dir, from.c_str(), dir, to.c_str()) == 0;
}

// A number that differs between runs and between calls.
unsigned long nextTag() {
    static unsigned long counter = 0;
    return (static_cast<unsigned long>(::getpid()) << 20) ^ ++counter;
}

ReadResult readIn(int dir, const std::string& path, std::size_t maxBytes) {
    ReadResult r;
    // O_NONBLOCK: opening a FIFO for reading must not wait for a writer.
    const int fd = ::openat(dir, path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        r.status = errno == ENOENT ? ReadResult::Status::Missing : ReadResult::Status::Failed;
        if (r.status == ReadResult::Status::Failed) r.problem = errnoText();
        return r;
    }
    struct stat st{};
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
}  // namespace

ReadResult readRegular(const std::string& path, std::size_t maxBytes) { return readIn(AT_FDCWD, path, maxBytes); }

ReadResult readRegularAt(const Folder& dir, const std::string& name, std::size_t maxBytes) {
    return readIn(dir.fd(), name, maxBytes);
}

bool existsAt(const Folder& dir, const std::string& name) {
    return ::faccessat(dir.fd(), name.c_str(), F_OK, AT_SYMLINK_NOFOLLOW) == 0;
}

bool replaceAtomicallyAt(const Folder& folder, const std::string& path, std::string_view data, std::string& error) {
    const int dir = folder.fd();
    std::string tmp;
    int fd = -1;
    // O_EXCL with O_CREAT never follows a link at that name; a name taken
    // by someone else is skipped for the next.
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        tmp = path + kTempMark + std::to_string(::getpid()) + "-" + std::to_string(nextTag());
        fd = ::openat(dir, tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd < 0 && errno != EEXIST) break;
    }
    if (fd < 0) {
        error = "cannot create a temporary file beside it: " + errnoText();
        return false;
    }
    bool ok = writeAll(fd, data) && ::fsync(fd) == 0;
    if (!ok) error = errnoText();
    if (::close(fd) != 0 && ok) {
        ok = false;
        error = errnoText();
    }
    if (ok && ::renameat(dir, tmp.c_str(), dir, path.c_str()) != 0) {
        ok = false;
        error = errnoText();
    }
    if (!ok) {
        ::unlinkat(dir, tmp.c_str(), 0);
        return false;
    }
    // The rename lives in the folder: sync it too, or a power cut may undo it.
    ::fsync(dir);
    return true;
}

void removeStaleTemporariesAt(const Folder& folder, const std::string& path) {
    const int dir = folder.fd();
    const std::size_t slash = path.rfind('/');
    const std::string prefix = (slash == std::string::npos ? path : path.substr(slash + 1)) + kTempMark;
    // A copy of the descriptor: closedir closes the one it reads.
    const int fd = ::openat(dir, folderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    DIR* d = ::fdopendir(fd);
    if (!d) {
        ::close(fd);
        return;
    }
    while (const dirent* e = ::readdir(d)) {
        const std::string_view name(e->d_name);
        if (name.substr(0, prefix.size()) != prefix) continue;
        const long pid = std::strtol(e->d_name + prefix.size(), nullptr, 10);
        // A live writer's file is not ours to take.
        if (pid <= 0 || pid == ::getpid() || ::kill(pid_t(pid), 0) == 0 || errno != ESRCH) continue;
        ::unlinkat(::dirfd(d), e->d_name, 0);
    }
    ::closedir(d);
}

std::string keepAsideAt(const Folder& folder, const std::string& path) {
    const int dir = folder.fd();
    for (int n = 0; n < 1000; ++n) {
        const std::string aside = path + ".unreadable" + (n == 0 ? std::string() : "-" + std::to_string(n));
        struct stat st{};
        if (::fstatat(dir, aside.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0) continue;
        if (renameNoReplace(dir, path, aside)) return aside;
        if (errno == EEXIST) continue;
        return {};
    }
    return {};
}

}  // namespace reef::files
