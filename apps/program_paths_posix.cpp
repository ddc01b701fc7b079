#include "apps/program_paths.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <sys/resource.h>
#include <unistd.h>

namespace fs = std::filesystem;

const char* const kTraceOpenMode = "we";

std::string programDir() {
    std::error_code ec;
    fs::path p = fs::read_symlink("/proc/self/exe", ec);
    return ec ? std::string(".") : p.parent_path().string();
}

std::string defaultDataDir() {
    if (const char* x = std::getenv("XDG_DATA_HOME"); x && *x == '/') return std::string(x) + "/lagoonetta";
    if (const char* h = std::getenv("HOME"); h && *h == '/') return std::string(h) + "/.local/share/lagoonetta";
    // A shared folder: one name per user, and checked before use.
    return (fs::temp_directory_path() / ("lagoonetta-" + std::to_string(::geteuid()))).string();
}

std::optional<std::string> writableFolder(const std::string& dir) {
    std::error_code ec;
    fs::create_directories(dir, ec);
    if (ec) return ec.message();
    if (!fs::is_directory(dir, ec)) return "not a folder";
    // Only a real file tells: permissions, a read-only disk, a full one.
    const std::string probe = dir + "/.lagoonetta-probe-" + std::to_string(::getpid());
    const int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) return std::string(std::strerror(errno));
    ::close(fd);
    ::unlink(probe.c_str());
    return std::nullopt;
}

long peakMemoryKb() {
    rusage ru{};
    getrusage(RUSAGE_SELF, &ru);
    return ru.ru_maxrss;
}
