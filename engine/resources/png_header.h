#pragma once
// The size of a PNG file from its header, and whether it is whole (its
// last chunk is IEND), without decoding the pixels. A headless run needs
// only sizes, and decoding every image dominated its time.
#include <string>

namespace reef {

struct PngHeader {
    enum class Result { Ok, NotPng, Broken } result = Result::NotPng;
    int width = 0, height = 0;
    std::string problem;  // for Broken
};

PngHeader readPngHeader(const std::string& path);

}  // namespace reef
