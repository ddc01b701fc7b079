/*
 * Shows part of a sprite's image according to a percentage. The sprite supplies texture and colour
 * and is not drawn itself: draw works out the visible box, maps it to texture pixels and sends one
 * quad with the timer's own opacity.
 */
#include "engine/scene/progress_timer.h"

#include <algorithm>

#include "engine/render/renderer.h"
#include "engine/resources/texture_cache.h"

namespace reef {

Ptr<ProgressTimer> ProgressTimer::create(Sprite* sprite) {
    Ptr<ProgressTimer> p = make<ProgressTimer>();
    p->sprite_ = sprite ? Ptr<Sprite>(sprite) : Sprite::create();
    p->setAnchorPoint({0.5f, 0.5f});
    // The size is taken once; a texture set on the sprite later is fitted to this box.
    p->setContentSize(p->sprite_->getContentSize());
    return p;
}

void ProgressTimer::setPercentage(float p) {
    // Written as a negated test because every comparison with NaN is false.
    if (!(p >= 0)) p = 0;  // NaN too
    percent_ = std::min(p, 100.0f);
}

void ProgressTimer::setOpacity(std::uint8_t o) {
    Node::setOpacity(o);
    if (sprite_) sprite_->setOpacity(o);
}

Rect ProgressTimer::visibleRect() const {
    const Size s = getContentSize();
    const float f = percent_ / 100.0f;
    // Along an axis with rate r the shown fraction is (1 - r) + r * f, placed
    // so that it grows away from the midpoint.
    const float fx = (1 - rate_.x) + rate_.x * f;
    // At size 100 x 20, rate (1, 0), midpoint (0, 0.5) and 25 percent, fx is 0.25 and fy is 1: the
    // box is 25 x 20 at (0, 0). With midpoint x = 1 it starts at 75.
    const float fy = (1 - rate_.y) + rate_.y * f;
    const float w = s.width * fx, h = s.height * fy;
    const float x = midpoint_.x * (s.width - w);
    const float y = midpoint_.y * (s.height - h);
    return {x, y, w, h};
}

void ProgressTimer::draw(Renderer& r, const Affine& world) {
    const Texture* t = sprite_ ? sprite_->getTexture() : nullptr;
    if (!t || !t->ok || percent_ <= 0) return;
    const Size s = getContentSize();
    Rect vis = type_ == Type::Bar ? visibleRect() : Rect(0, 0, s.width, s.height);
    if (vis.size.width <= 0 || vis.size.height <= 0) return;
    // Texture rows run top down.
    const float sx = t->width / std::max(1.0f, s.width), sy = t->height / std::max(1.0f, s.height);
    Rect src(vis.minX() * sx, (s.height - vis.maxY()) * sy, vis.size.width * sx, vis.size.height * sy);
    const Color3B c = sprite_->getColor();
    r.drawQuad(*t, src, vis, world, {c.r, c.g, c.b, getOpacity()}, false);
}

}  // namespace reef
