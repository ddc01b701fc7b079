/*
 * Turns the tables' places and scales into layer values; nothing is cached, so a result kept
 * across a change of scale or inset goes stale.
 */
#include "game/activities/spa/spa_place.h"

#include "game/frame/globals.h"
#include "game/frame/scale.h"

namespace spa {

reef::Vec2 at(const Spot& s) {
    const float inset = float(s.inset * I5_Width);
    if (s.form == Form::Layer) return {s.x + inset, s.y};
    // The inset is added unscaled: x 100, ScaleX 2, inset -1 and I5_Width 40 give 160.
    return {float(s.x * ScaleX()) + inset, float(s.y * ScaleY())};
}

reef::Vec2 offset(float dx, float dy) { return {float(dx * ScaleX()), float(dy * ScaleY())}; }

reef::Vec2 factors(const Scale& s) {
    switch (s.by) {
        case By::Design: return {float(s.x * ScaleX()), float(s.y * ScaleY())};
        case By::Mean: return {float(s.x * ScaleMean()), float(s.y * ScaleMean())};
        case By::None: break;
    }
    return {s.x, s.y};
}

}  // namespace spa
