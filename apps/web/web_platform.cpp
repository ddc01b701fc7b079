// The browser's backend: emscripten's SDL ports decode images and measure
// and render text; the canvas draws, so there is no picture renderer.
#include "apps/platform.h"
#include "engine/backends/sdl/sdl_services.h"

void installPlatform() { reef::installSdlServices(); }

std::unique_ptr<reef::Renderer> makePictureRenderer(int, int) { return nullptr; }
