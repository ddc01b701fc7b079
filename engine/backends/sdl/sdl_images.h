#pragma once
// Image files through SDL_image. Sizes alone come from a PNG's header
// (decoding every image dominated a headless run); other files and pixels
// are decoded.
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
