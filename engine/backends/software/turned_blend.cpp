#include "engine/backends/software/turned_blend.h"

#include <algorithm>
#include <cmath>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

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

// Calls row(out, n, u, v) for each row's run of n frame pixels from out
// that fall on the source, (u, v) the 16.16 source point of the first.
template <class Row>
void walk(const PixelsView& src, const pixman_transform_t& toSource, FramePixels frame, int x0, int y0, int x1, int y1,
          Row row) {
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
        if (last < first) continue;
        row(frame.bits + std::ptrdiff_t(y) * frame.stride + x0 + first, last - first + 1, rowU + first * du,
            rowV + first * dv);
    }
}

// The source pixel under the 16.16 point (u, v), which lies on it.
struct Sampler {
    const PixelsView& src;
    std::int64_t du, dv;
    std::uint32_t at(std::int64_t u, std::int64_t v) const {
        return src.bits[std::ptrdiff_t((v - 1) >> 16) * src.stride + ((u - 1) >> 16)];
    }
};

#if defined(__SSE2__)
// x * m / 255 on 16-bit lanes, rounded as pixman rounds.
__m128i times8(__m128i x, __m128i m) {
    const __m128i t = _mm_add_epi16(_mm_mullo_epi16(x, m), _mm_set1_epi16(0x0080));
    return _mm_mulhi_epu16(t, _mm_set1_epi16(0x0101));
}
__m128i alphas(__m128i lanes) {
    return _mm_shufflehi_epi16(_mm_shufflelo_epi16(lanes, _MM_SHUFFLE(3, 3, 3, 3)), _MM_SHUFFLE(3, 3, 3, 3));
}
// Four pixels of s (faded by o) over d; exact for clear and opaque s too.
__m128i over4(__m128i s, __m128i d, __m128i o, bool faded) {
    const __m128i zero = _mm_setzero_si128(), full = _mm_set1_epi16(0x00ff);
    __m128i slo = _mm_unpacklo_epi8(s, zero), shi = _mm_unpackhi_epi8(s, zero);
    if (faded) slo = times8(slo, o), shi = times8(shi, o);
    const __m128i dlo = times8(_mm_unpacklo_epi8(d, zero), _mm_xor_si128(alphas(slo), full));
    const __m128i dhi = times8(_mm_unpackhi_epi8(d, zero), _mm_xor_si128(alphas(shi), full));
    return _mm_adds_epu8(_mm_packus_epi16(slo, shi), _mm_packus_epi16(dlo, dhi));
}
#endif

// s faded by o (out of 255) over a run of frame pixels.
void overRow(const Sampler& at, std::uint32_t* out, std::int64_t n, std::int64_t u, std::int64_t v, std::uint32_t o) {
    std::int64_t i = 0;
#if defined(__SSE2__)
    const __m128i opacity = _mm_set1_epi16(std::int16_t(o));
    for (; i + 4 <= n; i += 4) {
        std::uint32_t p[4];
        for (std::uint32_t& px : p) px = at.at(u, v), u += at.du, v += at.dv;
        if ((p[0] | p[1] | p[2] | p[3]) == 0) continue;
        const __m128i s = _mm_set_epi32(int(p[3]), int(p[2]), int(p[1]), int(p[0]));
        auto* where = reinterpret_cast<__m128i*>(out + i);
        _mm_storeu_si128(where, over4(s, _mm_loadu_si128(where), opacity, o != 255));
    }
#endif
    for (; i < n; ++i, u += at.du, v += at.dv) {
        std::uint32_t s = at.at(u, v);
        if (s == 0) continue;
        if (o != 255) s = scale(s, o);
        out[i] = s + scale(out[i], 255 - (s >> 24));
    }
}
}  // namespace

void blendTurned(const PixelsView& src, const pixman_transform_t& toSource, FramePixels frame, int x0, int y0, int x1,
                 int y1, TurnedInk ink) {
    if (!src.bits || src.width <= 0 || src.height <= 0 || x1 <= x0 || y1 <= y0) return;
    const Sampler at{src, toSource.matrix[0][0], toSource.matrix[1][0]};
    const std::uint32_t o = ink.opacity;
    if (ink.kind == TurnedInk::Light) {
        walk(src, toSource, frame, x0, y0, x1, y1, [&](std::uint32_t* out, std::int64_t n, std::int64_t u, std::int64_t v) {
            for (std::int64_t i = 0; i < n; ++i, u += at.du, v += at.dv)
                if (const std::uint32_t s = at.at(u, v); s != 0)
                    out[i] = addClamped(scale(out[i], 255 - times(s >> 24, o)), modulate(s, ink.light));
        });
    } else {
        walk(src, toSource, frame, x0, y0, x1, y1,
             [&](std::uint32_t* out, std::int64_t n, std::int64_t u, std::int64_t v) { overRow(at, out, n, u, v, o); });
    }
}

}  // namespace reef
