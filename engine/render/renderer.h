#pragma once
// What a drawing backend must do. The engine walks the tree in draw order
// and hands each node's pieces to it with the node's world transform.
#include <cstddef>
#include <string>

#include "engine/core/math.h"

namespace reef {

struct Texture;
class Label;

struct ParticleQuad {
    Vec2 pos;  // in the system's own space
    float size;
    float rotation;
    Color4B colour;
};

class Renderer {
public:
    virtual ~Renderer() = default;
    virtual void beginFrame() {}
    // Draws the part `src` (texture pixels, origin top left) of a texture
    // into the local rectangle `dst` (origin bottom left).
    virtual void drawQuad(const Texture& tex, const Rect& src, const Rect& dst, const Affine& world, Color4B colour,
                          bool flipX) = 0;
    virtual void drawParticles(const Texture* tex, const ParticleQuad* quads, std::size_t n, const Affine& world) = 0;
    virtual void drawLabel(const Label& label, const Affine& world) = 0;
    // Covers the whole design area (fades between scenes).
    virtual void fillScreen(Color4B colour) = 0;
    virtual void endFrame() {}
    // A new scene is on: the last one's resources may go.
    virtual void screenChanged() {}
    // Writes what the frame shows as a PNG; false when this backend cannot.
    virtual bool saveScreenshot(const std::string& path) { (void)path; return false; }
};

}  // namespace reef
