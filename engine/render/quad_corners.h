#pragma once
// Where a renderer's quads land: the four corners (bottom left, bottom
// right, top right, top left) in the design space, then in a picture's
// pixels. The GPU path and the software renderer both place what they draw
// with these, so their pictures agree.
#include <cmath>
#include <numbers>

#include "engine/core/math.h"
#include "engine/render/renderer.h"

namespace reef {

inline void quadCorners(const Rect& r, const Affine& world, Vec2 out[4]) {
    out[0] = world.apply({r.minX(), r.minY()});
    out[1] = world.apply({r.maxX(), r.minY()});
    out[2] = world.apply({r.maxX(), r.maxY()});
    out[3] = world.apply({r.minX(), r.maxY()});
}

// A particle: a square of its size about its position, turned clockwise by
// its rotation in degrees (y up).
inline void particleCorners(const ParticleQuad& q, const Affine& world, Vec2 out[4]) {
    const float h = q.size * 0.5f;
    const float rad = q.rotation * std::numbers::pi_v<float> / 180.0f;
    const float cs = std::cos(rad), sn = std::sin(rad);
    const Vec2 local[4] = {{-h, -h}, {h, -h}, {h, h}, {-h, h}};
    for (int k = 0; k < 4; ++k) {
        const Vec2 r{local[k].x * cs + local[k].y * sn, -local[k].x * sn + local[k].y * cs};
        out[k] = world.apply(q.pos + r);
    }
}

// A design point (origin bottom left, y up) in the pixels of a picture
// showing the whole design area (origin top left): stretched by picture /
// design in x and y, flipped in y.
inline Vec2 designToPixels(Vec2 p, Size design, Size picture) {
    return {p.x * picture.width / design.width, (design.height - p.y) * picture.height / design.height};
}

// The design area a frame is drawn for: the director's design resolution
// when one is set, else `fallback`.
Size frameDesignSize(Size fallback);

}  // namespace reef
