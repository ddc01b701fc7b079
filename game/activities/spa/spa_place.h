#pragma once
// How the spa's tables write a place and a scale, and the helpers that turn
// them into layer values (with the device's insets and scale factors read at
// the moment of use).
#include <cstdint>

#include "engine/core/math.h"

namespace spa {

// Design points are multiplied by ScaleX/ScaleY; layer points are used as
// they stand. `inset` adds that many I5_Width to x (-1 left, +1 right).
enum class Form : std::uint8_t { Design, Layer };

struct Spot {
    float x = 0, y = 0;
    Form form = Form::Design;
    int inset = 0;
};

constexpr Spot design(float x, float y) { return {x, y, Form::Design, 0}; }
constexpr Spot layer(float x, float y) { return {x, y, Form::Layer, 0}; }
// (x * ScaleX - I5_Width, y * ScaleY): things anchored to the left edge.
constexpr Spot leftEdge(float x, float y) { return {x, y, Form::Design, -1}; }
// (x * ScaleX + I5_Width, y * ScaleY): things anchored to the right edge.
constexpr Spot rightEdge(float x, float y) { return {x, y, Form::Design, +1}; }

reef::Vec2 at(const Spot& s);
// A design offset (dx * ScaleX, dy * ScaleY), no inset.
reef::Vec2 offset(float dx, float dy);

// A scale: plain numbers, or numbers times (ScaleX, ScaleY), or times ScaleMean.
enum class By : std::uint8_t { None, Design, Mean };

struct Scale {
    float x = 1, y = 1;
    By by = By::None;
};

constexpr Scale plain(float x, float y) { return {x, y, By::None}; }
constexpr Scale plain(float s) { return {s, s, By::None}; }
constexpr Scale byDesign(float k = 1) { return {k, k, By::Design}; }
constexpr Scale byDesign(float kx, float ky) { return {kx, ky, By::Design}; }
constexpr Scale byMean(float k = 1) { return {k, k, By::Mean}; }

reef::Vec2 factors(const Scale& s);

}  // namespace spa
