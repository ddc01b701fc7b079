#pragma once
// Installs the SDL backend's image decoder and font metrics in the core.
namespace reef {

void installSdlServices();

}  // namespace reef
