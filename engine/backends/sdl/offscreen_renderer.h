#pragma once
// Drawing backends the program can pick at run time.
#include <memory>

#include "engine/render/renderer.h"

namespace reef {

// Draws frames into an offscreen picture (for screenshots on the virtual
// clock). By default it keeps only what each frame asks for and paints the
// picture when a screenshot is taken; `drawEveryFrame` paints every frame
// (what a benchmark of drawing wants).
std::unique_ptr<Renderer> makeOffscreenRenderer(int width, int height, bool drawEveryFrame = false);

}  // namespace reef
