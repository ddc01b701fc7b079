#pragma once
// PNG pixels through libpng, for a hold SDL_image does not give: libpng's
// warnings go to the log, decoding stops once the rows are read (data
// after them is never inflated), and a stop request ends it between rows.
#include <string>
#include <string_view>

#include "engine/resources/image_decoder.h"

namespace reef {

// False with the reason; `pixels` may be null for the size alone.
bool decodePng(std::string_view file, const std::string& name, int& width, int& height, Image* pixels,
               std::string& problem);

}  // namespace reef
