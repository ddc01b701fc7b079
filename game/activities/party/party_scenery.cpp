// Builds the party's scenery from its table, row by row.
#include <cstdio>
#include <string>

#include "engine/actions/containers.h"
#include "engine/actions/instants.h"
#include "engine/actions/intervals.h"
#include "engine/director/director.h"
#include "engine/scene/progress_timer.h"
#include "engine/scene/scene.h"
#include "game/frame/globals.h"
#include "game/frame/scale.h"
#include "game/common/face_rig.h"
#include "game/menus/panel/setting_panel.h"
#include "game/activities/party/dance_party.h"
#include "game/activities/party/party_loops.h"

using namespace reef;
using namespace party;

Ptr<Action> party::idleLoop(const IdleLoop& l, Node* n) {
    const double sx = ScaleX(), sy = ScaleY(), m = ScaleMean();
    auto forever = [](ActionPtr a, ActionPtr b) -> Ptr<Action> {
        return RepeatForever::create(Sequence::create({std::move(a), std::move(b)}));
    };
    switch (l.loop) {
        case Loop::None:
            return nullptr;
        case Loop::WaterFrames: {
            std::vector<std::string> files;
            for (int i = 1; i <= kWaterFrameCount; ++i) files.push_back(face::frames(kWaterFrames, {i}).front());
            return RepeatForever::create(Animate::create(std::move(files), l.d));
        }
        case Loop::CloudDrift:
            if (!n) return nullptr;
            // Drifts across, then jumps back to where it was built.
            return RepeatForever::create(Sequence::create({DelayTime::create(l.b),
                                                           MoveBy::create(l.d, Vec2(float(l.a * sx), 0)),
                                                           Place::create(n->getPosition()), DelayTime::create(0.01)}));
        case Loop::ScaleXY:
            return forever(ScaleTo::create(l.d, float(l.a * sx), float(l.a * sy)),
                           ScaleTo::create(l.d, float(l.b * sx), float(l.b * sy)));
        case Loop::ScaleMean:
            return forever(ScaleTo::create(l.d, float(l.a * m)), ScaleTo::create(l.d, float(l.b * m)));
        case Loop::ScaleUniformX:
            return forever(ScaleTo::create(l.d, float(l.a * sx)), ScaleTo::create(l.d, float(l.b * sx)));
        case Loop::RotateTo:
            return forever(RotateTo::create(l.d, l.a), RotateTo::create(l.d, l.b));
        case Loop::RotateBy:
            return forever(RotateBy::create(l.d, l.a), RotateBy::create(l.d, l.b));
    }
    return nullptr;
}

namespace {

float insetOf(Inset i) {
    switch (i) {
        case Inset::None: return 0;
        case Inset::MinusI5Height: return float(-I5_Height);
        case Inset::MinusI5Width: return float(-I5_Width);
        case Inset::PlusI5Height: return float(I5_Height);
    }
    return 0;
}

}  // namespace

void DanceParty::buildScenery(int fromRow, int toRow) {
    for (const Element& e : kScenery)
        if (e.row >= fromRow && e.row <= toRow) buildElement(e);
}

void DanceParty::buildElement(const Element& e) {
    std::string file = e.file ? e.file : "";
    if (e.chosen != Chosen::Always) {
        const int chosen = e.chosen == Chosen::TopLight ? topLightNo : tableLightNo;
        if (chosen == 0) return;
        char buf[64];
        std::snprintf(buf, sizeof buf, e.file, chosen);
        file = buf;
    }

    Ptr<Node> n;
    switch (e.kind) {
        case Kind::Sprite: n = Sprite::create(file); break;
        case Kind::EmptySprite: n = Sprite::create(); break;
        case Kind::Bar:
        case Kind::FillBar: {
            Ptr<ProgressTimer> bar = ProgressTimer::create(Sprite::create(file).get());
            bar->setType(ProgressTimer::Type::Bar);
            if (e.kind == Kind::FillBar) {
                bar->setMidpoint({0.5f, 0.0f});
                bar->setBarChangeRate({0.0f, 1.0f});
            }
            bar->setPercentage(100);
            n = bar;
            break;
        }
        case Kind::FaceLayer: n = Layer::create(); break;
        case Kind::Particles: n = ParticleSystem::create(file); break;
        case Kind::Panel: n = SettingPanel::create(); break;
    }
    if (!n) return;

    if (e.kind != Kind::Panel) {
        if (e.anchored) n->setAnchorPoint({e.ax, e.ay});
        Vec2 p;
        switch (e.pos) {
            case Pos::Design: p = designPoint(e.x, e.y); break;
            case Pos::Raw: p = {e.x, e.y}; break;
            case Pos::WindowCentre: {
                const Size w = Director::getInstance()->getWinSize();
                p = {w.width / 2, w.height / 2};
                break;
            }
            case Pos::HangFrom: p = {e.x, e.y - n->getContentSize().height / 2}; break;
        }
        p.x += insetOf(e.inset);
        n->setPosition(p);
        switch (e.scale) {
            case Scale::One: break;
            case Scale::XY: n->setScale(float(ScaleX()), float(ScaleY())); break;
            case Scale::Mean: n->setScale(float(e.k * ScaleMean())); break;
            case Scale::Custom: n->setScale(e.k, e.ky); break;
        }
        if (e.opacity >= 0) n->setOpacity(static_cast<std::uint8_t>(e.opacity));
        if (e.rotation != 0) n->setRotation(e.rotation);
        if (e.hidden) n->setVisible(false);
    }

    Node* parent = this;
    if (e.parent == Parent::GirlFace) parent = node(Handle::GirlFace);
    if (e.parent == Parent::BoyFace) parent = node(Handle::BoyFace);
    if (!parent) return;
    parent->addChild(n.get(), e.z);

    if (Ptr<Action> idle = idleLoop(e.idle, n.get())) n->runAction(idle.get());
    if (e.handle != Handle::None) handles_[static_cast<std::size_t>(e.handle)] = n.get();
}
