#pragma once
// The exit popup's insides, for tests: the parts of its scene and its state.
#include "game/menus/popup/yes_no_popup.h"

struct PopupInternals {
    static YES_NO_Popup::Parts& parts(YES_NO_Popup& popup) { return popup.p_; }
    static YES_NO_Popup::State& state(YES_NO_Popup& popup) { return popup.s_; }
};
