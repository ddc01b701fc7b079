#pragma once
// Image files through SDL_image (the core reads a PNG's size from its
// header itself where only the size counts).
#include <string_view>

#include "engine/resources/image_decoder.h"

struct SDL_Surface;

namespace reef {

// Copies a surface's pixels (any format) into an image; false on failure.
bool copyToImage(SDL_Surface* surface, Image& out);

// A whole file's bytes decoded after they are looked over (the fuzzers
// come in here); `name` is for log lines.
bool decodeImageBytes(std::string_view file, const std::string& name, int& width, int& height, Image* pixels,
                      std::string& problem);

// Files read within the pictures' budget, regular files only.
class SdlImageDecoder : public ImageDecoder {
public:
    bool read(const std::string& path, int& width, int& height, Image* pixels, std::string& problem) override;
};

}  // namespace reef
