// A browser takes its pictures from the page's canvas: no PNG files here.
#include "engine/backends/software/png_writer.h"

namespace reef {

bool writeRgbPng(const std::string&, const std::uint32_t*, int, int, int, std::string& problem) {
    problem = "no PNG writer in this build";
    return false;
}

}  // namespace reef
