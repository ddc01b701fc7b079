#pragma once
// The level selection's insides, for tests: the parts of its scene and its state.
#include "game/menus/levelselection/level_selection.h"

struct LevelSelectionInternals {
    static LevelSelection::Parts& parts(LevelSelection& levels) { return levels.p_; }
    static LevelSelection::State& state(LevelSelection& levels) { return levels.s_; }
};
