#pragma once
// An image's size from its header, without decoding a pixel: every image
// is checked against one limit before the decoder may see it, and a
// headless run needs only sizes (decoding every image dominated its time).
// PNG, JPEG, GIF and BMP are known; a PNG must also be whole (end with IEND).
#include <cstdint>
#include <string>
#include <string_view>

namespace reef {

// Past either limit an image is drawn as missing: a few bytes of header
// must not make the decoder ask for gigabytes.
constexpr int kMaxImageSide = 8192;
constexpr std::int64_t kMaxImagePixels = 32'000'000;

struct ImageHeader {
    enum class Result { Ok, Unknown, Broken, TooLarge } result = Result::Unknown;
    const char* format = "";  // "png", "jpeg", "gif", "bmp"
    int width = 0, height = 0;
    std::string problem;  // for anything but Ok
};

// start: the first bytes of the file (as many as are at hand); tail: its
// last 12 bytes.
ImageHeader parseImageHeader(std::string_view start, std::string_view tail);

// Reads the header of a file (only regular files; never blocks).
ImageHeader readImageHeader(const std::string& path);

}  // namespace reef
