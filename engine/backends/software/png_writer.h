#pragma once
// Writes a picture of 0xAARRGGBB words as an RGB PNG (libpng).
#include <cstdint>
#include <string>

namespace reef {

bool writeRgbPng(const std::string& path, const std::uint32_t* pixels, int width, int height, int strideBytes,
                 std::string& problem);

}  // namespace reef
