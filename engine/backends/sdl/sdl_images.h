#pragma once
// Image files through SDL_image (the core reads a PNG's size from its
// header itself where only the size counts).
#include "engine/resources/image_decoder.h"

struct SDL_Surface;

namespace reef {

// Copies a surface's pixels (any format) into an image; false on failure.
bool copyToImage(SDL_Surface* surface, Image& out);

class SdlImageDecoder : public ImageDecoder {
public:
    bool read(const std::string& path, int& width, int& height, Image* pixels, std::string& problem) override;
};

}  // namespace reef
