#pragma once
// Reading image files. The core asks for sizes (and pixels where something
// draws them); a platform backend does the decoding.
#include <cstdint>
#include <string>
#include <vector>

namespace reef {

// Decoded pixels: 0xAARRGGBB words, straight alpha (premultiplied when
// the flag says so), rows top down.
struct Image {
    int width = 0, height = 0;
    std::vector<std::uint32_t> argb;
    bool premultiplied = false;
};

class ImageDecoder {
public:
    virtual ~ImageDecoder() = default;
    // The file's size, and its pixels when `pixels` is given. False with a
    // reason when the file cannot be read as an image. Called from the
    // image preparer's worker too: it must not touch shared state.
    virtual bool read(const std::string& path, int& width, int& height, Image* pixels, std::string& problem) = 0;
};

// The decoder images are read with (none until a backend installs one;
// it stays the installer's).
void setImageDecoder(ImageDecoder* decoder);
ImageDecoder* imageDecoder();

}  // namespace reef
