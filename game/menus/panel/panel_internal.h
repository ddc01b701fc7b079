#pragma once
// The settings panel's insides, for tests: the parts of its scene.
#include "game/menus/panel/setting_panel.h"

struct PanelInternals {
    static SettingPanel::Parts& parts(SettingPanel& panel) { return panel.p_; }
};
