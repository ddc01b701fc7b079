#pragma once
// The "look" column of the manifest: what the generator draws or synthesises.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lagoonetta::assets {

enum class Shape { Rect, RoundRect, Ellipse, Frame, Bar, Text };

struct Colour {
    std::uint8_t r = 0, g = 0, b = 0, a = 255;
};

// Pixel rectangle, top-left origin, inside the image.
struct Box {
    int x = 0, y = 0, w = 0, h = 0;
};

// One drawing step. The first part fills the whole image; later parts name a box.
struct ImagePart {
    Shape shape = Shape::Rect;
    Colour colour;
    std::string label;
    std::optional<Box> box;
};

enum class Spread { Around, Up, Down };

struct ParticleLook {
    bool endless = false;
    double seconds = -1.0;  // emission time; -1 while endless
    Colour colour;
    Spread spread = Spread::Around;
    std::string texture = "particle_dot.png";
};

// Both throw std::invalid_argument with a message fit for "file:line: message".
std::vector<ImagePart> parseImageLook(std::string_view look);
ParticleLook parseParticleLook(std::string_view look);

// Sound looks: music takes a tune file "NAME.abc"; effects take a tune or
// "word" or "word HZ" (a recipe of the sounds' recipes file). Throws
// std::invalid_argument.
void checkSoundRecipe(std::string_view look, bool music);

std::optional<Shape> shapeFromName(std::string_view name);
Colour parseColour(std::string_view text);  // #rrggbb or #rrggbbaa

}  // namespace lagoonetta::assets
