#pragma once
// Design points to layer points: products with ScaleX, ScaleY, ScaleMean,
// taken from the window size at the moment of the call.
#include "engine/core/math.h"

struct DesignScale {
    double x, y, mean;
};

// The rule for a given window: the longer side is measured against 1024,
// the shorter against 768 (a square counts both sides against 1024).
DesignScale designScaleFor(reef::Size window);

// A screen's layer x-scale on a tall screen.
inline constexpr float kTallScreenSqueeze = 0.8f;

double ScaleX();
double ScaleY();
double ScaleMean();

// (x * ScaleX, y * ScaleY)
reef::Vec2 designPoint(double x, double y);
// (kx * ScaleX, ky * ScaleY) as a scale: a size that follows the design.
inline reef::Vec2 designScale(double kx, double ky) { return designPoint(kx, ky); }
inline reef::Vec2 designScale(double k = 1) { return designPoint(k, k); }
