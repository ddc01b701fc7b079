#pragma once
// The title's insides, for tests: the parts of its scene and its switches.
#include "game/menus/title/main_screen.h"

struct TitleInternals {
    static MainScreen::Parts& parts(MainScreen& title) { return title.p_; }
    static MainScreen::State& state(MainScreen& title) { return title.s_; }
};
