/*
 * Builds a PixmanRenderer and returns it as a plain Renderer, which keeps pixman out of the
 * callers' includes.
 */
#include "engine/backends/software/offscreen_renderer.h"

#include "engine/backends/software/pixman_renderer.h"

namespace reef {

std::unique_ptr<Renderer> makeOffscreenRenderer(int width, int height, bool drawEveryFrame) {
    auto r = std::make_unique<PixmanRenderer>(width, height);
    r->setDrawEveryFrame(drawEveryFrame);
    return r;
}

}  // namespace reef
