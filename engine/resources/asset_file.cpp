/*
 * Maps each asset kind to its byte budget and reads or opens a file within it. readAsset leaves
 * the checks to the storage layer's reader and returns the whole content; openAsset makes them
 * itself on the open descriptor, so the file checked is the one handed over. Both explain a
 * refusal in problem and leave it alone on success.
 */
#include "engine/resources/asset_file.h"

#include <cerrno>
#include <cstring>
#ifndef _WIN32
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

#include "engine/resources/asset_limits.h"
#include "engine/storage/safe_file.h"

namespace reef {

std::size_t assetBudget(AssetKind kind) {
    switch (kind) {
    case AssetKind::Picture: return limits::kPictureFileBytes;
    case AssetKind::Effect: return limits::kEffectFileBytes;
    case AssetKind::Music: return limits::kMusicFileBytes;
    case AssetKind::Particles: return limits::kParticleFileBytes;
    case AssetKind::Font: return limits::kFontFileBytes;
    }
    // Reached when no case matches; a budget of 0 makes openAsset refuse any file that is not
    // empty.
    return 0;
}

std::optional<std::string> readAsset(const std::string& path, AssetKind kind, std::string& problem) {
    files::ReadResult r = files::readRegular(path, assetBudget(kind));
    if (r.status == files::ReadResult::Status::Ok) return std::move(r.data);
    problem = r.status == files::ReadResult::Status::Missing ? "not found" : r.problem;
    return std::nullopt;
}

#ifndef _WIN32
// Windows: asset_file_win32.cpp.
int openAsset(const std::string& path, AssetKind kind, std::string& problem) {
    // Without O_NONBLOCK, opening a FIFO that has no writer would hang here, before the type check
    // can refuse it. O_NOCTTY keeps a terminal device from becoming the controlling terminal.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        problem = std::strerror(errno);
        return -1;
    }
    struct stat st{};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        problem = S_ISDIR(st.st_mode) ? "a folder, not a file" : "not a regular file";
        ::close(fd);
        return -1;
    }
    // A file of exactly the budget passes.
    if (std::uint64_t(st.st_size) > assetBudget(kind)) {
        problem = "larger than " + std::to_string(assetBudget(kind)) + " bytes";
        ::close(fd);
        return -1;
    }
    // Reads as they go from here on may wait for the disk, not a writer.
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    return fd;
}
#endif

}  // namespace reef
