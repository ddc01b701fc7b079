#include "engine/actions/action.h"

#include <algorithm>

namespace reef {

namespace {
// Sums of 1/60 steps drift in the last bits; this keeps "due at T" due at T.
constexpr double kEpsilon = 1e-9;
}

void RunningAction::advance(double dt) {
    elapsed += dt;
    const double t = elapsed;
    Action* a = action.get();
    const double d = length;
    if (d == Action::kForever) {
        a->seek(t);
        return;
    }
    if (t + kEpsilon >= d) {
        a->seek(d);
        a->done_ = true;
    } else {
        a->seek(t);
    }
}

}  // namespace reef
