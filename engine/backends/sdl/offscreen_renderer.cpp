// The offscreen picture behind makeOffscreenRenderer (screenshots on the
// virtual clock).
#include "engine/backends/sdl/offscreen_renderer.h"
#include "engine/backends/sdl/sdl_renderer.h"

namespace reef {

std::unique_ptr<Renderer> makeOffscreenRenderer(int width, int height, bool drawEveryFrame) {
    auto r = SdlRenderer::offscreen(width, height);
    if (r) r->setDrawEveryFrame(drawEveryFrame);
    return r;
}

}  // namespace reef
