/*
 * Puts the SDL offscreen renderer behind the Renderer interface, so callers need not include it.
 */
#include "engine/render/renderer_factory.h"

#include "engine/sdl/sdl_renderer.h"

namespace reef {

std::unique_ptr<Renderer> makeOffscreenRenderer(int width, int height) { return SdlRenderer::offscreen(width, height); }

}  // namespace reef
