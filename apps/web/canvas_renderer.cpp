/*
 * Passes drawing calls on unchanged to the SDL renderer, but turns a screenshot request into a
 * call of the hook instead of writing a file.
 */
#include "apps/web/canvas_renderer.h"

#include <filesystem>

#include "engine/backends/sdl/sdl_renderer.h"

using namespace reef;

void CanvasRenderer::beginFrame() { inner_.beginFrame(); }

void CanvasRenderer::drawQuad(const Texture& tex, const Rect& src, const Rect& dst, const Affine& world, Color4B colour,
                              bool flipX) {
    inner_.drawQuad(tex, src, dst, world, colour, flipX);
}

void CanvasRenderer::drawParticles(const Texture* tex, const ParticleQuad* quads, std::size_t n, const Affine& world) {
    inner_.drawParticles(tex, quads, n, world);
}

void CanvasRenderer::drawLabel(const Label& label, const Affine& world) { inner_.drawLabel(label, world); }

void CanvasRenderer::fillScreen(Color4B colour) { inner_.fillScreen(colour); }

void CanvasRenderer::endFrame() { inner_.endFrame(); }

// For "shots/bath.png" the hook gets "bath". The result is true in every case, so
// Session::screenshot records no failure with this renderer.
bool CanvasRenderer::saveScreenshot(const std::string& path) {
    if (hook_) hook_(std::filesystem::path(path).stem().string());
    return true;
}
