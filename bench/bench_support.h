#pragma once
// A quiet headless game for measurements.
#include "engine/scene/scene.h"
#include "game/frame/screen_table.h"

namespace bench {
// Fresh engine, no trace, quiet log, the generated asset pack.
void freshEngine();
// Builds a screen, runs it for `warmup` seconds; null when it does not exist.
reef::Scene* startScreen(ScreenId id, double warmup);
void frames(int n);
}  // namespace bench
