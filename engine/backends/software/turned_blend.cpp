#include "engine/backends/software/turned_blend.h"

#include <algorithm>
#include <cmath>

namespace reef {

namespace {
// Narrows [first, last] to the steps i where lo <= at + i * step <= hi
// (inverse: 1 / step, for a first guess put right exactly).
void keepWithin(std::int64_t at, std::int64_t step, double inverse, std::int64_t lo, std::int64_t hi,
                std::int64_t& first, std::int64_t& last) {
    if (step == 0) {
        if (at < lo || at > hi) last = first - 1;
        return;
    }
    auto inside = [&](std::int64_t i) {
        const std::int64_t f = at + i * step;
        return f >= lo && f <= hi;
    };
    // The range of steps in reach is an interval; its ends from the guess.
    const double from = double(step > 0 ? lo - at : hi - at) * inverse;
    const double to = double(step > 0 ? hi - at : lo - at) * inverse;
    if (to < double(first) - 1 || from > double(last) + 1) {
        last = first - 1;
        return;
    }
    std::int64_t a = std::max(first, std::int64_t(std::ceil(std::max(from, double(first)))));
    std::int64_t b = std::min(last, std::int64_t(std::floor(std::min(to, double(last)))));
    while (a > first && inside(a - 1)) --a;
    while (a <= b && !inside(a)) ++a;
    while (b < last && inside(b + 1)) ++b;
    while (b >= a && !inside(b)) --b;
    first = a, last = b;
}

// x * m / 255 on all four channels, rounded as pixman rounds.
std::uint32_t scale(std::uint32_t x, std::uint32_t m) {
    std::uint32_t rb = (x & 0x00ff00ffu) * m + 0x00800080u;
    std::uint32_t ag = ((x >> 8) & 0x00ff00ffu) * m + 0x00800080u;
    rb = ((rb + ((rb >> 8) & 0x00ff00ffu)) >> 8) & 0x00ff00ffu;
    ag = (ag + ((ag >> 8) & 0x00ff00ffu)) & 0xff00ff00u;
    return rb | ag;
}
std::uint32_t times(std::uint32_t a, std::uint32_t b) {
    const std::uint32_t t = a * b + 128;
    return (t + (t >> 8)) >> 8;
}
// x * m / 255 channel by channel.
std::uint32_t modulate(std::uint32_t x, std::uint32_t m) {
    return times(x >> 24, m >> 24) << 24 | times((x >> 16) & 255, (m >> 16) & 255) << 16 |
           times((x >> 8) & 255, (m >> 8) & 255) << 8 | times(x & 255, m & 255);
}
// Channel by channel, held at 255.
std::uint32_t addClamped(std::uint32_t a, std::uint32_t b) {
    std::uint32_t out = 0;
    for (int shift = 0; shift < 32; shift += 8)
        out |= std::min(255u, ((a >> shift) & 255) + ((b >> shift) & 255)) << shift;
    return out;
}

// Calls put(frame pixel, source pixel) for every frame pixel of the box
// whose nearest source pixel is not clear.
template <class Put>
void walk(const PixelsView& src, const pixman_transform_t& toSource, FramePixels frame, int x0, int y0, int x1, int y1,
          Put put) {
    const std::int64_t du = toSource.matrix[0][0], dv = toSource.matrix[1][0];
    const double inverseU = du ? 1.0 / double(du) : 0.0, inverseV = dv ? 1.0 / double(dv) : 0.0;
    // A source pixel k is picked for fixed-point positions (k, k + 1]
    // (pixman rounds the centre down, one step below a whole pixel).
    const std::int64_t uMax = std::int64_t(src.width) << 16, vMax = std::int64_t(src.height) << 16;
    pixman_vector_t p{{pixman_int_to_fixed(x0) + pixman_fixed_1 / 2, pixman_int_to_fixed(y0) + pixman_fixed_1 / 2,
                       pixman_fixed_1}};
    if (!pixman_transform_point_3d(&toSource, &p)) return;
    // A row down moves the source point by whole matrix entries, exactly as
    // pixman's rounding of each row's start would.
    std::int64_t rowU = p.vector[0], rowV = p.vector[1];
    for (int y = y0; y < y1; ++y, rowU += toSource.matrix[0][1], rowV += toSource.matrix[1][1]) {
        std::int64_t first = 0, last = x1 - x0 - 1;
        keepWithin(rowU, du, inverseU, 1, uMax, first, last);
        keepWithin(rowV, dv, inverseV, 1, vMax, first, last);
        std::uint32_t* out = frame.bits + std::ptrdiff_t(y) * frame.stride + x0;
        std::int64_t u = rowU + first * du, v = rowV + first * dv;
        for (std::int64_t i = first; i <= last; ++i, u += du, v += dv) {
            const std::uint32_t s = src.bits[std::ptrdiff_t((v - 1) >> 16) * src.stride + ((u - 1) >> 16)];
            if (s != 0) put(out[i], s);
        }
    }
}
}  // namespace

void blendTurned(const PixelsView& src, const pixman_transform_t& toSource, FramePixels frame, int x0, int y0, int x1,
                 int y1, TurnedInk ink) {
    if (!src.bits || src.width <= 0 || src.height <= 0 || x1 <= x0 || y1 <= y0) return;
    const std::uint32_t o = ink.opacity;
    if (ink.kind == TurnedInk::Light) {
        walk(src, toSource, frame, x0, y0, x1, y1, [o, light = ink.light](std::uint32_t& d, std::uint32_t s) {
            d = addClamped(scale(d, 255 - times(s >> 24, o)), modulate(s, light));
        });
    } else if (o == 255) {
        walk(src, toSource, frame, x0, y0, x1, y1, [](std::uint32_t& d, std::uint32_t s) {
            const std::uint32_t a = s >> 24;
            d = a == 255 ? s : s + scale(d, 255 - a);
        });
    } else {
        walk(src, toSource, frame, x0, y0, x1, y1, [o](std::uint32_t& d, std::uint32_t s) {
            const std::uint32_t faded = scale(s, o);
            d = faded + scale(d, 255 - (faded >> 24));
        });
    }
}

}  // namespace reef
