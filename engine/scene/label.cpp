/*
 * Holds a label's text, font, outline and box, and passes changes to them through relayout(),
 * which sets the content size and bumps the revision. The factories fill the fields directly and
 * lay out once at the end.
 */
#include "engine/scene/label.h"

#include "engine/render/renderer.h"
#include "engine/text/fonts.h"

namespace reef {

Label::Label() { setAnchorPoint({0.5f, 0.5f}); }

Ptr<Label> Label::createWithSystemFont(std::string_view text, std::string_view font, float size) {
    Ptr<Label> l = make<Label>();
    l->fontName_ = std::string(font);
    l->fontPath_ = fonts::resolve(font);
    l->size_ = size;
    l->text_ = std::string(text);
    l->relayout();
    return l;
}

Ptr<Label> Label::createWithTTF(std::string_view text, std::string_view fontFile, float size, Size dimensions,
                                TextHAlign h, TextVAlign v) {
    Ptr<Label> l = make<Label>();
    l->fontName_ = std::string(fontFile);
    l->fontPath_ = fonts::resolve(fontFile);
    l->size_ = size;
    l->text_ = std::string(text);
    l->dims_ = dimensions;
    l->h_ = h;
    l->v_ = v;
    l->relayout();
    return l;
}

void Label::setString(std::string_view text) {
    text_ = std::string(text);
    relayout();
}

void Label::enableOutline(Color4B colour, int width) {
    outlineColour_ = colour;
    outline_ = width < 0 ? 0 : width;
    relayout();
}

void Label::setDimensions(Size s) {
    dims_ = s;
    relayout();
}

void Label::relayout() {
    // Bumped before the early return, so new text in a fixed box still counts as a change.
    ++revision_;
    // Both sides must be positive: a box of 200 by 0 is measured as if there were none.
    if (dims_.width > 0 && dims_.height > 0) {
        setContentSize(dims_);
        return;
    }
    // Rounds the size to the nearest whole number: 12.5 is measured as 13, 12.4 as 12.
    setContentSize(fonts::measure(fontPath_, int(size_ + 0.5f), outline_, text_));
}

void Label::draw(Renderer& r, const Affine& world) {
    if (!text_.empty()) r.drawLabel(*this, world);
}

}  // namespace reef
