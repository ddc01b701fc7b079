#include "engine/actions/action.h"

#include <algorithm>

namespace reef {

namespace {
// Sums of 1/60 steps drift in the last bits; this keeps "due at T" due at T.
constexpr double kEpsilon = 1e-9;
}

void Action::advance(double dt) {
    elapsed_ += dt;
    double d = duration();
    if (d == kForever) {
        seek(elapsed_);
        return;
    }
    if (elapsed_ + kEpsilon >= d) {
        seek(d);
        done_ = true;
    } else {
        seek(elapsed_);
    }
}

}  // namespace reef
