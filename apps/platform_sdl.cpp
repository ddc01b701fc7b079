// The desktop program's backend: SDL for images, fonts, pictures and the window.
#include "apps/platform.h"
#include "engine/backends/software/offscreen_renderer.h"
#include "engine/backends/sdl/sdl_services.h"

void installPlatform() { reef::installSdlServices(); }

std::unique_ptr<reef::Renderer> makePictureRenderer(int width, int height) {
    return reef::makeOffscreenRenderer(width, height);
}

std::unique_ptr<reef::Renderer> makeWindowLikeRenderer(int width, int height) {
    return reef::makeOffscreenRenderer(width, height, /*drawEveryFrame=*/true);
}
