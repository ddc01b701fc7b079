/*
 * Turns an SVG into a PNG by running rsvg-convert and then, if it was found, pngquant, each into a
 * temporary file. Only a finished result is moved to the target. The two free functions find an
 * entry's drawing and hash its bytes, so that an edited drawing can be noticed.
 */
#include "svg_rasteriser.h"

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include "output_file.h"
#include "run_tool.h"

namespace lagoonetta::assets {
namespace fs = std::filesystem;

namespace {
// pngquant's statuses for "the result would look worse or be no smaller".
constexpr int kQualityTooLow = 99, kNotSmaller = 98;
}  // namespace

SvgRasteriser::SvgRasteriser() : rsvg_(findInPath("rsvg-convert")), pngquant_(findInPath("pngquant")) {}

void SvgRasteriser::render(const Entry& entry, const fs::path& svg, const fs::path& target) const {
    if (!usable()) throw std::runtime_error("rsvg-convert not found");
    TempFile raw(target, ".raw.png");
    const int drawn = runTool(rsvg_, {"--width", std::to_string(entry.width), "--height", std::to_string(entry.height),
                                      "--format", "png", "--output", raw.path().string(), svg.string()});
    if (drawn != 0) throw std::runtime_error("rsvg-convert failed on " + svg.string());
    if (quantises()) {
        TempFile small(target, ".png");
        const int q = runTool(pngquant_, {"--quality", "70-95", "--speed", "3", "--strip", "--force", "--output",
                                          small.path().string(), "--", raw.path().string()});
        if (q == 0) {
            small.moveTo(target);
            return;
        }
        // The two expected refusals fall through and the full-colour image is used; any other
        // status is an error.
        if (q != kQualityTooLow && q != kNotSmaller)
            throw std::runtime_error("pngquant failed on " + svg.string() + " (status " + std::to_string(q) + ")");
    }
    raw.moveTo(target);
}

// For a manifest file with stem "ui" and the name "star.png" this gives artDir/ui/star.svg.
fs::path svgSourceFor(const fs::path& artDir, const Entry& entry) {
    fs::path name = entry.name;
    return artDir / entry.file.stem() / name.replace_extension(".svg");
}

// An empty file still gives 16 digits, so it can be told from an unreadable one.
std::string fileDigest(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return {};
    std::uint64_t h = 1469598103934665603ull;
    for (std::istreambuf_iterator<char> it(in), end; it != end; ++it) {
        h ^= static_cast<unsigned char>(*it);
        h *= 1099511628211ull;
    }
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(h));
    return text;
}

}  // namespace lagoonetta::assets
