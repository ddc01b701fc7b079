/*
 * Holds the installed rasteriser and derives two things from a label's properties: a key for its
 * rendered pixels and the place where they go in its box.
 */
#include "engine/text/text_raster.h"

#include <cstdio>

#include "engine/scene/label.h"

namespace reef {

namespace {
TextRasteriser* g_rasteriser = nullptr;
}

void setTextRasteriser(TextRasteriser* rasteriser) { g_rasteriser = rasteriser; }
TextRasteriser* textRasteriser() { return g_rasteriser; }

// The size is rounded, so 24.6 and 25.4 share a key. The text goes last and outside the fixed
// buffer, so its length cannot truncate the key.
std::string textKey(const Label& l) {
    const Color4B t = l.getTextColor(), o = l.outlineColour();
    char head[160];
    std::snprintf(head, sizeof head, "%d|%d|%u,%u,%u,%u|%u,%u,%u,%u|%d|%g|%d|", int(l.fontSize() + 0.5f),
                  l.outlineWidth(), t.r, t.g, t.b, t.a, o.r, o.g, o.b, o.a, l.isBold() ? 1 : 0,
                  double(l.dimensions().width), int(l.hAlign()));
    std::string key = l.fontPath();
    key += '|';
    key += head;
    key += l.getString();
    return key;
}

Rect textPlacement(const Label& label, float w, float h) {
    const Size box = label.getContentSize();
    // Top left is the default: a 30 high text in a 100 high box gets y = 70.
    float x = 0, y = box.height - h;
    switch (label.hAlign()) {
        case TextHAlign::Center: x = (box.width - w) * 0.5f; break;
        case TextHAlign::Right: x = box.width - w; break;
        default: break;
    }
    switch (label.vAlign()) {
        case TextVAlign::Center: y = (box.height - h) * 0.5f; break;
        case TextVAlign::Bottom: y = 0; break;
        default: break;
    }
    return {x, y, w, h};
}

}  // namespace reef
