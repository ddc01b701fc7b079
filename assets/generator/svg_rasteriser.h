#pragma once
// Drawn images: the SVG source of an image, rasterised at exactly the size
// the manifest gives, then quantised where it does not show.

#include <filesystem>
#include <string>

#include "manifest.h"

namespace lagoonetta::assets {

class SvgRasteriser {
public:
    // Finds rsvg-convert and pngquant on PATH; without pngquant images stay
    // full colour.
    SvgRasteriser();

    bool usable() const { return !rsvg_.empty(); }
    bool quantises() const { return !pngquant_.empty(); }

    // Writes the PNG at target; throws std::runtime_error.
    void render(const Entry& entry, const std::filesystem::path& svg, const std::filesystem::path& target) const;

private:
    std::string rsvg_, pngquant_;
};

// Where an image's source lives: ART/<manifest file's stem>/<name without .png>.svg.
std::filesystem::path svgSourceFor(const std::filesystem::path& artDir, const Entry& entry);

// A short hash of a file's bytes, for the stamps; empty when unreadable.
std::string fileDigest(const std::filesystem::path& file);

}  // namespace lagoonetta::assets
