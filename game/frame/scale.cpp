/*
 * Measures the current window against the 1024 by 768 design.
 */
#include "game/frame/scale.h"

#include "engine/director/director.h"

// A 2048 by 1152 window gives x 2.0, y 1.5 and mean 1.75. In portrait the two divisors swap.
DesignScale designScaleFor(reef::Size w) {
    DesignScale s{};
    s.x = double(w.width) / (w.width < w.height ? 768.0 : 1024.0);
    s.y = double(w.height) / (w.width > w.height ? 768.0 : 1024.0);
    s.mean = (s.x + s.y) / 2.0;
    return s;
}

static DesignScale current() { return designScaleFor(reef::Director::getInstance()->getWinSize()); }

double ScaleX() { return current().x; }
double ScaleY() { return current().y; }
double ScaleMean() { return current().mean; }

reef::Vec2 designPoint(double x, double y) {
    DesignScale s = current();
    return {float(x * s.x), float(y * s.y)};
}
