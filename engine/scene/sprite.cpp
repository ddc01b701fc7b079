/*
 * Draws one image as a quad tinted with the node's colour and opacity. Setting the texture also
 * resets the content size to the image's pixels.
 */
#include "engine/scene/sprite.h"

#include "engine/render/renderer.h"
#include "engine/resources/texture_cache.h"

namespace reef {

Ptr<Sprite> Sprite::create() { return make<Sprite>(); }

Ptr<Sprite> Sprite::create(std::string_view file) {
    Ptr<Sprite> s = make<Sprite>();
    s->setTexture(file);
    return s;
}

Sprite::Sprite() { setAnchorPoint({0.5f, 0.5f}); }

void Sprite::setTexture(std::string_view file) {
    file_.assign(file.data(), file.size());  // keeps its buffer: no allocation per frame swap
    texture_ = TextureCache::get().texture(file);
    setContentSize(Size(float(texture_->width), float(texture_->height)));
}

void Sprite::draw(Renderer& r, const Affine& world) {
    if (!texture_ || !texture_->ok) return;
    const Color3B c = getColor();
    const Size s = getContentSize();
    // The source is the whole texture, the target the content size, so a size set after setTexture
    // stretches the image.
    r.drawQuad(*texture_, Rect(0, 0, float(texture_->width), float(texture_->height)), Rect(0, 0, s.width, s.height), world,
               {c.r, c.g, c.b, getOpacity()}, flipX_);
}

}  // namespace reef
