/*
 * Answers the program's questions about its surroundings with POSIX calls: its own folder, the
 * settings folder, the trace file, usable folders and peak memory. Failures come back as text or a
 * fallback value for the caller to report. Folder checks try the real operation, since the
 * system's own answer covers permissions and file system state together.
 */
#include "apps/program_paths.h"

#include "engine/platform/utf8.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

// Reads the link Linux keeps to the running executable, so the result does not depend on the
// current folder or on argv[0].
std::string programDir() {
    std::error_code ec;
    fs::path p = fs::read_symlink("/proc/self/exe", ec);
    return ec ? std::string(".") : p.parent_path().string();
}

DataDir defaultDataDir() {
    // An unset, empty or relative value falls through to the next choice, so settings never land
    // in a folder relative to where the program was started.
    if (const char* x = std::getenv("XDG_DATA_HOME"); x && *x == '/') return {std::string(x) + "/lagoonetta", false, {}};
    if (const char* h = std::getenv("HOME"); h && *h == '/') return {std::string(h) + "/.local/share/lagoonetta", false, {}};
    // A shared folder: one name per user, opened without following links.
    const char* t = std::getenv("TMPDIR");
    const std::string tmp = t && *t ? t : "/tmp";
    struct stat st{};
    // Stays empty when the folder is usable; otherwise it holds the reason for the message below.
    std::string why = ::stat(tmp.c_str(), &st) != 0 ? std::strerror(errno) : !S_ISDIR(st.st_mode) ? "not a folder" : "";
    if (!why.empty())
        return {{}, true, "HOME and XDG_DATA_HOME are unset, and the temporary folder " + reef::utf8::quotedPath(tmp) +
                              " is not usable (" + why + ")"};
    // With TMPDIR=/tmp and user 1000 this gives "/tmp/lagoonetta-1000". The true marks it shared,
    // which makes the Session refuse links when opening it.
    return {tmp + (tmp.back() == '/' ? "" : "/") + "lagoonetta-" + std::to_string(::geteuid()), true, {}};
}

std::FILE* openTrace(const std::string& path, std::string& error) {
    // O_NONBLOCK makes opening a FIFO without a reader fail at once with ENXIO, where a plain open
    // would hang.
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0666);
    if (fd < 0) {
        error = errno == ENXIO ? "a FIFO no process reads" : std::strerror(errno);
        return nullptr;
    }
    // Writes wait for a slow reader as they would on a pipe.
    if (const int flags = ::fcntl(fd, F_GETFL); flags >= 0) ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
    std::FILE* f = ::fdopen(fd, "w");
    if (!f) {
        // Saved before close, which may change errno.
        error = std::strerror(errno);
        ::close(fd);
    }
    return f;
}

std::optional<std::string> writableFolder(const std::string& dir) {
    std::error_code ec;
    fs::create_directories(dir, ec);
    if (ec) return ec.message();
    if (!fs::is_directory(dir, ec)) return "not a folder";
    // Only a real file tells: permissions, a read-only disk, a full one.
    const std::string probe = dir + "/.lagoonetta-probe-" + std::to_string(::getpid());
    // O_EXCL and O_NOFOLLOW make the probe a new file or a failure, so an existing file or link of
    // that name is never written through.
    const int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) return std::string(std::strerror(errno));
    ::close(fd);
    ::unlink(probe.c_str());
    return std::nullopt;
}

std::optional<std::string> assetFolderProblem(const std::string& dir) {
    // One open tests existence, kind and read permission together.
    const int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::close(fd);
        return std::nullopt;
    }
    // Kept aside because building the message may overwrite errno.
    const int e = errno;
    if (e == ENOENT) return "asset folder not found: " + reef::utf8::quotedPath(dir);
    return "cannot use asset folder " + reef::utf8::quotedPath(dir) + ": " +
           (e == ENOTDIR ? std::string("not a folder") : std::strerror(e));
}

long peakMemoryKb() {
    rusage ru{};
    getrusage(RUSAGE_SELF, &ru);
    // Linux gives this figure in KiB already. It stays 0 from the initializer if the call fails.
    return ru.ru_maxrss;
}
