#pragma once
// Installs the SDL backend's image decoder, font metrics and text
// rasteriser in the core.
namespace reef {

void installSdlServices();

}  // namespace reef
