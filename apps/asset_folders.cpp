/*
 * Looks for the art pack and the host jar in fixed places relative to the program's folder, and
 * compares an overlay folder with the pack by relative path. Each lookup tries the build-folder
 * place first, then the installed one, and returns the first hit. Failures reach the code through
 * error codes, so a path that cannot be examined counts as absent.
 */
#include "apps/asset_folders.h"

#include <system_error>

namespace fs = std::filesystem;

namespace {
// A folder of art is a few hundred files; a mistaken --assets / must not
// walk the whole disk.
constexpr std::size_t kWalkLimit = 20000;

bool isDir(const fs::path& p) {
    std::error_code ec;
    return fs::is_directory(p, ec);
}
}  // namespace

std::string findBuiltInPack(const fs::path& programDir) {
    for (const fs::path& p : {programDir / "assets", programDir / ".." / "share" / "lagoonetta"})
        if (isDir(p)) return p.lexically_normal().string();
    return {};
}

std::string findHostJar(const fs::path& programDir) {
    for (const fs::path& dir : {programDir / "java", programDir / ".." / "share" / "lagoonetta" / "java"}) {
        std::error_code ec;
        const fs::path jar = dir / "lagoonetta-host.jar";
        if (fs::is_regular_file(jar, ec)) return jar.lexically_normal().string();
    }
    return {};
}

OverlayCount countOverlay(const fs::path& overlay, const fs::path& pack) {
    OverlayCount count;
    std::error_code ec;
    fs::recursive_directory_iterator it(overlay, fs::directory_options::skip_permission_denied, ec), end;
    for (std::size_t seen = 0; !ec && it != end; it.increment(ec)) {
        // Directories count towards the limit too, as this comes before the file test; entry 20001
        // sets truncated.
        if (++seen > kWalkLimit) {
            count.truncated = true;
            break;
        }
        std::error_code fileEc;
        if (!it->is_regular_file(fileEc)) continue;
        const fs::path rel = it->path().lexically_relative(overlay);
        if (!pack.empty() && fs::is_regular_file(pack / rel, fileEc)) {
            ++count.overrides;
        } else {
            // The test sees the count before it grows, so just the first miss is named, in
            // directory order, which is unspecified.
            if (count.unmatched++ == 0) count.firstUnmatched = rel.string();
        }
    }
    return count;
}
