/*
 * Computes the fade colour's opacity as a triangle over the duration: with 2 seconds, 0.5 gives
 * 127, 1 gives 255 and 1.5 gives 127 again.
 */
#include "engine/director/fade_transition.h"

#include <algorithm>

namespace reef {

std::uint8_t FadeTransition::overlayOpacity() const {
    if (duration_ <= 0) return 0;
    const double half = duration_ / 2;
    const double f = elapsed_ < half ? elapsed_ / half : 1.0 - (elapsed_ - half) / half;
    return std::uint8_t(std::clamp(f, 0.0, 1.0) * 255.0);
}

}  // namespace reef
