// The browser's backend for the program's common parts: SDL's image
// decoder and font metrics, as the desktop program; pictures come from the
// page's canvas, not from a picture renderer.
#include "apps/platform.h"
#include "engine/backends/sdl/sdl_services.h"

void installPlatform() { reef::installSdlServices(); }

std::unique_ptr<reef::Renderer> makePictureRenderer(int, int) { return nullptr; }
