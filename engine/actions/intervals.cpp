/*
 * Turns elapsed time into writes on a node for the actions that have a length. start reads the
 * node's current value, seek divides time by the duration to get p, and update writes the value
 * for p, so start must come before the first seek. Moves and jumps follow a node that something
 * else shifts meanwhile, while the others interpolate between ends fixed at start. The static
 * apply functions touch only the state passed in, which lets a steady plan run them on a copy.
 */
#include "engine/actions/intervals.h"

#include <cmath>
#include <functional>
#include <mutex>
#include <unordered_map>

#include "engine/scene/node.h"
#include "engine/scene/progress_timer.h"
#include "engine/scene/sprite.h"

namespace reef {

void Interval::seek(double t) { update(progress(t)); }

// ---- moves: each adds the change of its own path since its last write
void MoveBy::start(Node* target) {
    Interval::start(target);
    s_.base = s_.last = target->getPosition();
}

void MoveBy::apply(MoveState& s, Node* target, double p) {
    Vec2 cur = target->getPosition();
    // Whatever moved the node since the last write is added to the base. With delta 100, p = 0.1
    // writes 10; if another action then makes it 15, base becomes 5 and p = 0.2 writes 25.
    s.base += cur - s.last;
    Vec2 next{float(s.base.x + s.delta.x * p), float(s.base.y + s.delta.y * p)};
    target->setPosition(next);
    s.last = next;
}

void MoveTo::start(Node* target) {
    MoveBy::start(target);
    // The delta is measured from where the node stands now, so a shift by another action during
    // the move also shifts the end point.
    s_.delta = to_ - target->getPosition();
}

void JumpBy::start(Node* target) {
    Interval::start(target);
    base_ = last_ = target->getPosition();
}

void JumpBy::update(double p) {
    Vec2 cur = target_->getPosition();
    base_ += cur - last_;
    // f is the position within the current hop, a parabola peaking at height_ when f = 0.5. With 2
    // jumps, p = 0.375 gives f = 0.75 and a hop of 0.75 * height_; p = 1 gives f = 0, so the node
    // lands.
    double f = std::fmod(p * jumps_, 1.0);
    // Overshooting eases can pass a negative p, for which fmod is negative too.
    if (f < 0) f += 1.0;
    double hop = height_ * 4.0 * f * (1.0 - f);
    Vec2 next{float(base_.x + delta_.x * p), float(base_.y + delta_.y * p + hop)};
    target_->setPosition(next);
    last_ = next;
}

void JumpTo::start(Node* target) {
    JumpBy::start(target);
    delta_ = to_ - target->getPosition();
}

// ---- scale, rotation, opacity, colour: absolute writes
void ScaleTo::start(Node* target) {
    Interval::start(target);
    s_.fromX = target->getScaleX();
    s_.fromY = target->getScaleY();
}

void ScaleTo::apply(ScaleState& s, Node* target, double p) {
    // Writes the exact target at the end, free of rounding.
    if (p == 1.0) {
        target->setScale(s.toX, s.toY);
        return;
    }
    target->setScale(float(s.fromX + (double(s.toX) - s.fromX) * p), float(s.fromY + (double(s.toY) - s.fromY) * p));
}

void ScaleBy::start(Node* target) {
    ScaleTo::start(target);
    // Needs the from values ScaleTo::start has just read: scale 2 by 1.5 ends at 3.
    s_.toX = s_.fromX * byX_;
    s_.toY = s_.fromY * byY_;
}

void RotateTo::start(Node* target) {
    Interval::start(target);
    s_.from = target->getRotation();
}

void RotateTo::apply(RotateState& s, Node* target, double p) {
    target->setRotation(p == 1.0 ? s.to : float(s.from + (double(s.to) - s.from) * p));
}

void RotateBy::start(Node* target) {
    RotateTo::start(target);
    s_.to = s_.from + by_;
}

void FadeTo::start(Node* target) {
    Interval::start(target);
    s_.from = target->getOpacity();
}

void FadeTo::apply(FadeState& s, Node* target, double p) {
    double v = p == 1.0 ? s.to : s.from + (s.to - s.from) * p;
    if (!(v >= 0)) v = 0;  // also catches NaN
    // An overshoot such as 0 to 255 at p = 1.1 gives 280.5, which must be cut before the cast to a
    // byte.
    if (v > 255) v = 255;
    target->setOpacity(static_cast<std::uint8_t>(v));
}

void TintTo::start(Node* target) {
    Interval::start(target);
    from_ = target->getColor();
}

void TintTo::update(double p) {
    auto mix = [p](std::uint8_t a, std::uint8_t b) {
        double v = a + (double(b) - a) * p;
        return static_cast<std::uint8_t>(v < 0 ? 0 : v > 255 ? 255 : v);
    };
    target_->setColor({mix(from_.r, to_.r), mix(from_.g, to_.g), mix(from_.b, to_.b)});
}

void ProgressTo::start(Node* target) {
    Interval::start(target);
    if (target->kind() == NodeKind::Progress) from_ = static_cast<ProgressTimer*>(target)->getPercentage();
}

void ProgressTo::update(double p) {
    if (target_->kind() != NodeKind::Progress) return;
    static_cast<ProgressTimer*>(target_)->setPercentage(p == 1.0 ? to_ : float(from_ + (double(to_) - from_) * p));
}

namespace {
// Lists are never erased, so an Animate can hold a bare pointer. Whole lists are compared because
// different ones may share a hash.
const std::vector<std::string>* keptFrames(const std::vector<std::string>& frames) {
    static std::mutex lock;
    // Node-based: a kept list never moves.
    static auto* lists = new std::unordered_multimap<std::size_t, std::vector<std::string>>;
    std::size_t h = frames.size();
    for (const auto& f : frames) h = h * 1000003u ^ std::hash<std::string>{}(f);
    std::lock_guard<std::mutex> guard(lock);
    auto [it, end] = lists->equal_range(h);
    for (; it != end; ++it)
        if (it->second == frames) return &it->second;
    return &lists->emplace(h, frames)->second;
}
}  // namespace

Animate::Animate(const std::vector<std::string>& frames, double delay)
    : Interval(delay * double(frames.size())), frames_(keptFrames(frames)), delay_(delay) {}

void Animate::start(Node* target) {
    Interval::start(target);
    // -1 matches no frame, so the first update after a start sets the texture.
    shown_ = -1;
}

void Animate::update(double p) {
    const std::vector<std::string>& frames = *frames_;
    if (frames.empty() || target_->kind() != NodeKind::Sprite) return;
    double t = p * d_;
    // The slack keeps a time that rounding left just short of a frame boundary from showing the
    // old frame. At p = 1 the index equals the frame count and is cut to the last frame; a zero
    // delay goes there directly.
    int i = delay_ > 0 ? int(std::floor(t / delay_ + kClockSlack)) : int(frames.size()) - 1;
    if (i < 0) i = 0;
    if (i >= int(frames.size())) i = int(frames.size()) - 1;
    if (i != shown_) {
        shown_ = i;
        static_cast<Sprite*>(target_)->setTexture(frames[std::size_t(i)]);
    }
}

}  // namespace reef
