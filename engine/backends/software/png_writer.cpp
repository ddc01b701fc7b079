/*
 * Packs a strided buffer of 32-bit pixels into a tight array of three bytes a pixel, then has
 * libpng write it in one call. False comes with a reason in problem.
 */
#include "engine/backends/software/png_writer.h"

#include <png.h>

#include <vector>

namespace reef {

bool writeRgbPng(const std::string& path, const std::uint32_t* pixels, int width, int height, int strideBytes,
                 std::string& problem) {
    if (!pixels || width <= 0 || height <= 0) {
        problem = "empty picture";
        return false;
    }
    std::vector<png_byte> rgb(std::size_t(width) * std::size_t(height) * 3);
    for (int y = 0; y < height; ++y) {
        // The stride counts bytes, so the row is found through a byte pointer before going back to
        // 32-bit words.
        const auto* row = reinterpret_cast<const std::uint32_t*>(reinterpret_cast<const std::uint8_t*>(pixels) +
                                                                 std::size_t(y) * std::size_t(strideBytes));
        png_byte* out = rgb.data() + std::size_t(y) * std::size_t(width) * 3;
        for (int x = 0; x < width; ++x) {
            // 0xFF102030 gives 0x10, 0x20, 0x30; the top byte is dropped and the colours are not
            // divided by it.
            out[3 * x] = png_byte(row[x] >> 16);
            out[3 * x + 1] = png_byte(row[x] >> 8);
            out[3 * x + 2] = png_byte(row[x]);
        }
    }
    png_image img{};
    img.version = PNG_IMAGE_VERSION;
    img.width = png_uint_32(width);
    img.height = png_uint_32(height);
    img.format = PNG_FORMAT_RGB;
    if (png_image_write_to_file(&img, path.c_str(), 0, rgb.data(), 0, nullptr)) return true;
    problem = img.message[0] ? img.message : "write failed";
    png_image_free(&img);
    return false;
}

}  // namespace reef
