/*
 * Turns the rows of a screen's layout table into live nodes. The templates in the header call in
 * here in a fixed order: fileOf() settles the image name, makeNode() builds the node, dress()
 * gives it position, scale and look, and startIdle() runs its endless motion once it hangs on its
 * parent. The order matters because some motions read the position that dress() set. Spa choices,
 * insets and scale factors are read at each call, so nodes already built don't follow later
 * changes.
 */
#include "game/common/layout.h"

#include <vector>

#include "engine/actions/containers.h"
#include "engine/actions/instants.h"
#include "engine/actions/intervals.h"
#include "engine/director/director.h"
#include "engine/platform/log.h"
#include "engine/scene/particle_system.h"
#include "engine/scene/progress_timer.h"
#include "engine/scene/scene.h"
#include "engine/scene/sprite.h"
#include "game/common/face_rig.h"
#include "game/common/file_names.h"
#include "game/frame/globals.h"
#include "game/frame/scale.h"

using namespace reef;

namespace layout {

namespace {

constexpr const char* kWaterFrames = "phase3_bg_water_%d.png";
constexpr int kWaterFrameCount = 6;
constexpr double kCloudRest = 0.01;

// Both callers, at() and dress(), add the result to x, even for the insets taken from I5_Height; y
// is never inset.
float insetOf(Inset i) {
    switch (i) {
        case Inset::None: return 0;
        case Inset::MinusI5Height: return float(-I5_Height);
        case Inset::MinusI5Width: return float(-I5_Width);
        case Inset::PlusI5Height: return float(I5_Height);
        case Inset::PlusI5Width: return float(I5_Width);
        case Inset::PlusI5WidthOffPanel: return float(I5_Width) + 500.0f;
    }
    return 0;
}

// (x, y) as `pos` says, before the inset; `height` is the node's, for HangFrom.
Vec2 placed(Pos pos, float x, float y, float height) {
    const Size win = Director::getInstance()->getWinSize();
    switch (pos) {
        case Pos::Design: return designPoint(x, y);
        case Pos::Raw: return {x, y};
        case Pos::WindowCentre: return {win.width / 2, win.height / 2};
        case Pos::HangFrom: return {x, y - height / 2};
        case Pos::FromTop: return {x, win.height - y};
    }
    return {x, y};
}

Ptr<Action> forever(ActionPtr a, ActionPtr b) { return RepeatForever::create(Sequence::create({std::move(a), std::move(b)})); }

}  // namespace

// With tableLightNo at 3, "usedBottomDeco%d.png" becomes "usedBottomDeco3.png". A null file on an
// Always row becomes an empty name, which makeNode() turns into a sprite without an image.
std::optional<std::string> fileOf(const char* file, Chosen chosen) {
    if (chosen == Chosen::Always) return std::string(file ? file : "");
    const int n = chosen == Chosen::TopLight ? topLightNo : tableLightNo;
    if (n == 0) return std::nullopt;
    return numberedFile(file, n);
}

Vec2 at(const Point& p) {
    Vec2 v = placed(p.pos, p.x, p.y, 0);
    v.x += insetOf(p.inset);
    return v;
}

Ptr<Node> makeNode(Kind kind, const std::string& file) {
    switch (kind) {
        case Kind::Sprite: return file.empty() ? Sprite::create() : Sprite::create(file);
        case Kind::EmptySprite: return Sprite::create();
        case Kind::Bar:
        case Kind::FillBar: {
            Ptr<ProgressTimer> bar = ProgressTimer::create(Sprite::create(file).get());
            bar->setType(ProgressTimer::Type::Bar);
            if (kind == Kind::FillBar) {
                // Midpoint at the bottom and no change along x: at 25 percent the lowest quarter
                // shows in full width.
                bar->setMidpoint({0.5f, 0.0f});
                bar->setBarChangeRate({0.0f, 1.0f});
            }
            bar->setPercentage(100);
            return bar;
        }
        case Kind::FaceLayer: return Layer::create();
        case Kind::Particles: return ParticleSystem::create(file);
        case Kind::Panel: return nullptr;
    }
    return nullptr;
}

void dress(Node* n, const Dress& d) {
    if (d.anchored) n->setAnchorPoint({d.ax, d.ay});
    // The height is read before the scale is set below, so a HangFrom row hangs by half its
    // unscaled height.
    Vec2 p = placed(d.pos, d.x, d.y, n->getContentSize().height);
    p.x += insetOf(d.inset);
    p.x += d.dx;
    p.y += d.dy;
    n->setPosition(p);
    switch (d.scale) {
        case Scale::One: break;
        case Scale::XY: n->setScale(float(d.k * ScaleX()), float(d.ky * ScaleY())); break;
        case Scale::Mean: n->setScale(float(d.k * ScaleMean())); break;
        case Scale::Custom: n->setScale(d.k, d.ky); break;
    }
    // 0 is a real value here (the boy's lids start transparent), so only negatives mean untouched.
    // Keep it within 255: the cast would wrap 256 to 0.
    if (d.opacity >= 0) n->setOpacity(static_cast<std::uint8_t>(d.opacity));
    if (d.rotation != 0) n->setRotation(d.rotation);
    if (d.hidden) n->setVisible(false);
}

// The scale loops set absolute scales, so a row's loop has to carry the same factor as its Scale.
// With ScaleMean() at 0.5, an `a` of 1.03 gives 0.515 under Loop::ScaleMean but 1.03 under
// Loop::ScaleTo.
Ptr<Action> idleMotion(const IdleLoop& l, Node* n) {
    const double sx = ScaleX(), sy = ScaleY(), m = ScaleMean();
    switch (l.loop) {
        case Loop::None:
            return nullptr;
        case Loop::WaterFrames: {
            std::vector<std::string> files;
            for (int i = 1; i <= kWaterFrameCount; ++i) files.push_back(numberedFile(kWaterFrames, i));
            return RepeatForever::create(Animate::create(std::move(files), l.d));
        }
        case Loop::CloudDrift:
            // The return position is taken now, so the node must already be placed. The wait is
            // part of every round: waits of 0, 3 and 6 s with a 12 s crossing give rounds of
            // 12.01, 15.01 and 18.01 s, and the clouds' spacing keeps changing.
            if (!n) return nullptr;
            // Drifts across, then jumps back to where it was built.
            return RepeatForever::create(Sequence::create({DelayTime::create(l.b),
                                                           MoveBy::create(l.d, Vec2(float(l.a * sx), 0)),
                                                           Place::create(n->getPosition()), DelayTime::create(kCloudRest)}));
        case Loop::ScaleTo:
            return forever(ScaleTo::create(l.d, float(l.a)), ScaleTo::create(l.d, float(l.b)));
        case Loop::ScaleXY:
            return forever(ScaleTo::create(l.d, float(l.a * sx), float(l.a * sy)),
                           ScaleTo::create(l.d, float(l.b * sx), float(l.b * sy)));
        case Loop::ScaleMean:
            return forever(ScaleTo::create(l.d, float(l.a * m)), ScaleTo::create(l.d, float(l.b * m)));
        case Loop::ScaleUniformX:
            return forever(ScaleTo::create(l.d, float(l.a * sx)), ScaleTo::create(l.d, float(l.b * sx)));
        case Loop::RotateTo:
            return forever(RotateTo::create(l.d, float(l.a)), RotateTo::create(l.d, float(l.b)));
        // These turns are relative and add up: 5 and -5 swing back to the start, while 5 and -4
        // would creep 1 degree a round.
        case Loop::RotateBy:
            return forever(RotateBy::create(l.d, float(l.a)), RotateBy::create(l.d, float(l.b)));
        case Loop::Wave: {
            std::vector<std::string> files;
            // Three rounds give six frames, 0 1 0 1 0 1. Both frame names must be set, as a string
            // can't be built from null.
            for (int i = 0; i < l.rounds; ++i) files.insert(files.end(), {l.frames[0], l.frames[1]});
            return forever(Animate::create(std::move(files), l.d), DelayTime::create(l.a));
        }
    }
    return nullptr;
}

// Only logs; parentOf() does the falling back to the first parent.
void missingParent(int row, const char* file, int parent) {
    log::printf("layout", "row %d (%s) hangs on parent %d, which is not built yet: it hangs on the screen", row,
                file ? file : "no file", parent);
}

void startIdle(const IdleLoop& loop, Node* n) {
    if (Ptr<Action> idle = idleMotion(loop, n)) n->runAction(idle.get());
}

}  // namespace layout
