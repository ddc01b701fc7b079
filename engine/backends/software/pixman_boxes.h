#pragma once
// Box arithmetic shared by the damage and the painting.
#include <algorithm>

#include "engine/backends/software/pixman_renderer.h"

namespace reef {

inline long long area(const PixmanRenderer::Box& b) { return (long long)(b.x1 - b.x0) * (b.y1 - b.y0); }
inline PixmanRenderer::Box around(const PixmanRenderer::Box& a, const PixmanRenderer::Box& b) {
    return {std::min(a.x0, b.x0), std::min(a.y0, b.y0), std::max(a.x1, b.x1), std::max(a.y1, b.y1)};
}
// What one box around both would paint that neither needs.
inline long long waste(const PixmanRenderer::Box& a, const PixmanRenderer::Box& b) {
    const long long ox = std::max(0, std::min(a.x1, b.x1) - std::max(a.x0, b.x0));
    const long long oy = std::max(0, std::min(a.y1, b.y1) - std::max(a.y0, b.y0));
    return area(around(a, b)) - area(a) - area(b) + ox * oy;
}

}  // namespace reef
