#pragma once
// Where the more-apps button waits and how it sits in its layer. The host
// screen adds the layer and places the button itself.
#include "engine/core/math.h"

namespace moreapps {

// Parked far off screen until the host's image is there.
inline constexpr reef::Vec2 kParked{100000.0f, 100000.0f};
inline constexpr int kButtonZ = 20;
// The z the host screens add the layer at.
inline constexpr int kLayerZ = 100;

}  // namespace moreapps
