#pragma once
// The bath's insides, for tests: its state and the parts of its scene.
#include "game/activities/bath/bath_view.h"

struct BathInternals {
    static BathView::State& state(BathView& bath) { return bath.s_; }
    static BathView::Parts& parts(BathView& bath) { return bath.p_; }
};
