#pragma once
// Rasterises the due drawings on several threads: each is its own tool run,
// so they go as fast as the cores allow.

#include <filesystem>
#include <string>
#include <vector>

#include "manifest.h"
#include "stamps.h"
#include "svg_rasteriser.h"

namespace lagoonetta::assets {

struct DrawingJob {
    const Entry* entry = nullptr;
    std::filesystem::path svg, target;
    std::string source;  // what the stamp records beside the manifest line
    int number = 0;      // for the progress line
};

struct BatchResult {
    int made = 0, failed = 0;
};

// Threads: the cores this process may run on.
BatchResult renderDrawings(const std::vector<DrawingJob>& jobs, const SvgRasteriser& rasteriser, Stamps& stamps,
                           int total);

}  // namespace lagoonetta::assets
