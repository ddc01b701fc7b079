#pragma once
// Drawing backends the program can pick at run time.
#include <memory>

#include "engine/render/renderer.h"

namespace reef {

// Draws frames into an offscreen picture (for screenshots on the virtual
// clock); nullptr when no such backend is built.
std::unique_ptr<Renderer> makeOffscreenRenderer(int width, int height);

}  // namespace reef
