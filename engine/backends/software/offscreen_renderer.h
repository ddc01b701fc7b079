#pragma once
// The offscreen picture programs draw screenshots and benchmarks into.
#include <memory>

#include "engine/render/renderer.h"

namespace reef {

// Draws frames into a width x height picture with the software renderer
// (pixman). By default it keeps only what each frame asks for and paints
// the picture when a screenshot is taken; `drawEveryFrame` paints every
// frame (what a benchmark of drawing wants). Images and text come from
// the decoder and rasteriser a backend installed.
std::unique_ptr<Renderer> makeOffscreenRenderer(int width, int height, bool drawEveryFrame = false);

}  // namespace reef
