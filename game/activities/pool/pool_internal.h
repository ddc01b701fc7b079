#pragma once
// The pool's insides, for tests: its state and the parts of its scene.
#include "game/activities/pool/pool_view.h"

struct PoolInternals {
    static Pool_View::State& state(Pool_View& pool) { return pool.s_; }
    static Pool_View::Parts& parts(Pool_View& pool) { return pool.p_; }
};
