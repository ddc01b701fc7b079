#pragma once
// A GIF's first frame through giflib: its decoder bounds every code it
// reads, where SDL_image's own crashed on crafted data. A stop request ends
// it between rows.
#include <string>
#include <string_view>

#include "engine/resources/image_decoder.h"

namespace reef {

// False with the reason; `pixels` may be null for the size alone.
bool decodeGif(std::string_view file, int& width, int& height, Image* pixels, std::string& problem);

}  // namespace reef
