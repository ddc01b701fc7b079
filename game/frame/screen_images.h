#pragma once
// Images decoded ahead of the frame that shows them: when a screen is
// built, the rest of its own images (frames its animations show later)
// and those of the screens it leads to; when a choice is made, the chosen
// screen's. The names come from the pack's "image-sets.tsv" (one set per
// screen of the asset manifest). Nothing happens where nothing decodes
// for drawing (headless runs).
#include "game/frame/screen_table.h"

// After `id` was built.
void prepareImagesAfterBuilding(ScreenId id);
// `next` was chosen and is built after a wait.
void prepareImagesFor(ScreenId next);
