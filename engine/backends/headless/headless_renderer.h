/*
 * Overrides the drawing calls with counters, open for reading, that cover the time since the last
 * beginFrame.
 */
#pragma once
// Draws nothing; counts what it was asked to draw.
#include <cstddef>

#include "engine/render/renderer.h"

namespace reef {

class HeadlessRenderer : public Renderer {
public:
    void beginFrame() override { quads = particles = labels = fills = 0; }
    void drawQuad(const Texture&, const Rect&, const Rect&, const Affine&, Color4B, bool) override { ++quads; }
    // Adds the number of particles, not of calls, unlike the other counters.
    void drawParticles(const Texture*, const ParticleQuad*, std::size_t n, const Affine&) override { particles += n; }
    void drawLabel(const Label&, const Affine&) override { ++labels; }
    void fillScreen(Color4B) override { ++fills; }
    std::size_t quads = 0, particles = 0, labels = 0, fills = 0;
};

}  // namespace reef
