/*
 * Scales each colour channel by its pixel's alpha, in place for whole images.
 */
#include "engine/resources/premultiply.h"

#include <algorithm>

namespace reef {

std::uint32_t premultiply(std::uint32_t argb) {
    const std::uint32_t a = argb >> 24;
    if (a == 255) return argb;
    if (a == 0) return 0;
    // Adding 127 rounds to nearest: 200 at alpha 128 gives 25727 / 255 = 100.
    auto mul = [a](std::uint32_t c) { return (c * a + 127) / 255; };
    return a << 24 | mul((argb >> 16) & 255) << 16 | mul((argb >> 8) & 255) << 8 | mul(argb & 255);
}

void premultiplyAll(std::vector<std::uint32_t>& argb) { std::transform(argb.begin(), argb.end(), argb.begin(), premultiply); }

}  // namespace reef
