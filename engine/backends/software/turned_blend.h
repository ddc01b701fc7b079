#pragma once
// A turned picture blended OVER the frame in one pass: for every frame
// pixel the nearest source pixel through the frame-to-source map, the
// pixels pixman's nearest filter picks (pixel centres, 16.16 fixed point),
// with pixman's rounding. Its general path fetches each row into a buffer
// and blends it after; here each row visits only the pixels that fall on
// the source, skips clear ones and copies opaque ones.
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

// Blends src over the frame pixels [x0, x1) x [y0, y1), sampled through
// toSource (affine: its last row must be 0 0 1).
void blendTurned(const PixelsView& src, const pixman_transform_t& toSource, FramePixels frame, int x0, int y0, int x1,
                 int y1);

}  // namespace reef
