/*
 * Looks up the design size through the director and its view, and falls back when either is
 * missing or no design resolution is set.
 */
#include "engine/render/quad_corners.h"

#include "engine/director/director.h"
#include "engine/director/glview.h"

namespace reef {

Size frameDesignSize(Size fallback) {
    if (Director* d = Director::peek())
        if (GLView* v = d->getOpenGLView(); v && v->hasDesignResolution()) return v->getDesignResolutionSize();
    return fallback;
}

}  // namespace reef
