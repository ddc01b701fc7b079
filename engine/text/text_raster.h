#pragma once
// Turning a label's text into pixels: the core asks, a platform backend
// renders (with the label's font, size, outline, colours and box).
#include <string>

#include "engine/core/math.h"
#include "engine/resources/image_decoder.h"

namespace reef {

class Label;

class TextRasteriser {
public:
    virtual ~TextRasteriser() = default;
    // The label's text (outline under the fill, wrapped inside a fixed box
    // that is too narrow); false when nothing can be drawn (no font).
    virtual bool render(const Label& label, Image& out) = 0;
};

// The rasteriser software drawing uses (none until a backend installs one;
// it stays the installer's).
void setTextRasteriser(TextRasteriser* rasteriser);
TextRasteriser* textRasteriser();

// Names everything that changes a label's rendered pixels (font, size,
// outline, colours, bold, box width, alignment, text): a cache key.
std::string textKey(const Label& label);

// Where a w x h rendering of the text sits in the label's own space
// (origin bottom left), by the label's alignment in its box.
Rect textPlacement(const Label& label, float w, float h);

}  // namespace reef
