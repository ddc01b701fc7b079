#pragma once
// A turned picture blended onto the frame in one pass: for every frame
// pixel the nearest source pixel through the frame-to-source map, the
// pixels pixman's nearest filter picks (pixel centres, 16.16 fixed point),
// with pixman's rounding. Its general path fetches each row into a buffer
// and blends it after; here each row visits only the pixels that fall on
// the source and skips clear ones.
#include <cstdint>

#include <pixman.h>

namespace reef {

struct PixelsView {
    const std::uint32_t* bits = nullptr;  // premultiplied a8r8g8b8
    int width = 0, height = 0;
    int stride = 0;  // pixels a row
};

struct FramePixels {
    std::uint32_t* bits = nullptr;
    int stride = 0;  // pixels a row
};

// How a picked source pixel s meets the frame pixel d (o: opacity / 255).
struct TurnedInk {
    // Over:  d = s o + d (1 - a(s) o)
    // Light: d = d (1 - a(s) o) + s light, channel by channel, where light
    //        is a premultiplied a8r8g8b8 colour (a tinted particle: the
    //        frame loses what it covers, then gains its tinted light)
    enum Kind : std::uint8_t { Over, Light } kind = Over;
    std::uint8_t opacity = 255;
    std::uint32_t light = 0;
};

// Blends src onto the frame pixels [x0, x1) x [y0, y1), sampled through
// toSource (affine: its last row must be 0 0 1).
void blendTurned(const PixelsView& src, const pixman_transform_t& toSource, FramePixels frame, int x0, int y0, int x1,
                 int y1, TurnedInk ink = {});

}  // namespace reef
