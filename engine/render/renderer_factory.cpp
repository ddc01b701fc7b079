#include "engine/render/renderer_factory.h"

namespace reef {

std::unique_ptr<Renderer> makeOffscreenRenderer(int, int) { return nullptr; }

}  // namespace reef
