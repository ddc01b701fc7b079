#pragma once
// The spa's insides, for tests: its state and the parts its stages work on.
#include "game/activities/spa/princess_phase3.h"

struct SpaInternals {
    static Princess_Phase3::State& state(Princess_Phase3& spa) { return spa.s_; }
    static Princess_Phase3::Parts& parts(Princess_Phase3& spa) { return spa.p_; }
};
