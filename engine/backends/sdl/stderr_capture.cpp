/*
 * Points the process's standard error at an in-memory file for the object's lifetime, then
 * restores it and logs what was caught. The redirection covers the whole process, so nested
 * captures must end in reverse order.
 */
#include "engine/backends/sdl/stderr_capture.h"

#include <cstdio>
#include <fcntl.h>
#include <string_view>
#include <sys/mman.h>
#include <unistd.h>

#include "engine/platform/log.h"

namespace reef {

namespace {
// What a library may say in one call that is passed on; the rest is cut.
constexpr std::size_t kMostBytes = 4096;
constexpr int kMostLines = 8;
}  // namespace

StderrCapture::StderrCapture(std::string about) : about_(std::move(about)) {
    // Text buffered earlier must reach the real standard error before the switch.
    std::fflush(stderr);
    // A browser's console is the log there: nothing to catch.
#ifndef __EMSCRIPTEN__
    file_ = ::memfd_create("lagoonetta-stderr", MFD_CLOEXEC);
#endif
    if (file_ < 0) return;
    saved_ = ::fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 3);
    // If either step fails, both descriptors are reset to -1 and the destructor does nothing.
    if (saved_ < 0 || ::dup2(file_, STDERR_FILENO) < 0) {
        if (saved_ >= 0) ::close(saved_);
        ::close(file_);
        saved_ = file_ = -1;
    }
}

StderrCapture::~StderrCapture() {
    if (file_ < 0) return;
    // Flushed while still redirected, so the library's last buffered text is caught too.
    std::fflush(stderr);
    ::dup2(saved_, STDERR_FILENO);
    ::close(saved_);
    std::string text(kMostBytes, '\0');
    // Reads from offset 0, since writing left the file's own position at its end.
    const ssize_t n = ::pread(file_, text.data(), text.size(), 0);
    ::close(file_);
    text.resize(n > 0 ? std::size_t(n) : 0);
    int lines = 0;
    for (std::string_view rest = text; !rest.empty() && lines < kMostLines;) {
        const std::size_t end = rest.find('\n');
        const std::string_view line = rest.substr(0, end);
        if (!line.empty()) {
            log::printf("engine", "%s: %.*s", about_.c_str(), int(line.size()), line.data());
            ++lines;
        }
        if (end == std::string_view::npos) break;
        rest.remove_prefix(end + 1);
    }
}

}  // namespace reef
