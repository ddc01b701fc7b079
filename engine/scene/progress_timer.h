#pragma once
#include "engine/scene/sprite.h"

namespace reef {

// A bar that shows part of a sprite's image. The midpoint and the change
// rate say from where it grows; the box is always the whole image.
class ProgressTimer : public Node {
public:
    enum class Type { Radial, Bar };
    static Ptr<ProgressTimer> create(Sprite* sprite);
    NodeKind kind() const override { return NodeKind::Progress; }

    void setType(Type t) { type_ = t; }
    Type getType() const { return type_; }
    void setMidpoint(Vec2 m) { midpoint_ = m; }
    Vec2 getMidpoint() const { return midpoint_; }
    void setBarChangeRate(Vec2 r) { rate_ = r; }
    Vec2 getBarChangeRate() const { return rate_; }
    // Clamped to 0..100.
    void setPercentage(float p);
    float getPercentage() const { return percent_; }
    Sprite* getSprite() const { return sprite_.get(); }
    void setOpacity(std::uint8_t o) override;

    // The shown part of the image in local points (bar type).
    Rect visibleRect() const;
    void draw(Renderer& r, const Affine& world) override;

private:
    Ptr<Sprite> sprite_;
    Type type_ = Type::Radial;
    Vec2 midpoint_{0.5f, 0.5f};
    Vec2 rate_{1, 1};
    float percent_ = 0;
};

}  // namespace reef
