#pragma once
// Drawing over a frame: after the director has drawn the frame's tree (and
// the fade), before the renderer ends the frame.
#include <vector>

#include "engine/render/renderer.h"
#include "engine/scene/visit.h"

namespace reef {

class FrameOverlay {
public:
    virtual ~FrameOverlay() = default;
    // `drawn`: the frame's nodes in draw order, with their world transforms.
    virtual void drawOver(Renderer& r, const std::vector<DrawItem>& drawn) = 0;
};

}  // namespace reef
