// Builds the title screen from its layout sheet and starts the idle loops.
#include <cstdio>
#include <string>
#include <vector>

#include "engine/actions/containers.h"
#include "engine/actions/eases.h"
#include "engine/actions/instants.h"
#include "engine/actions/intervals.h"
#include "engine/director/director.h"
#include "engine/scene/progress_timer.h"
#include "game/common/file_names.h"
#include "game/frame/globals.h"
#include "game/frame/scale.h"
#include "game/common/effects.h"
#include "game/common/face_rig.h"
#include "game/menus/moreapps/more_app_btn_common.h"
#include "game/menus/title/main_screen.h"
#include "game/menus/title/title_layout.h"

using namespace reef;
using namespace title;

namespace {

Vec2 positionOf(const Row& r) {
    const Size win = Director::getInstance()->getWinSize();
    switch (r.at) {
        case At::S: return designPoint(r.x, r.y);
        case At::Raw: return {r.x, r.y};
        case At::RawLeft: return {r.x - float(I5_Width), r.y};
        case At::SLeft: return {float(r.x * ScaleX() - I5_Width), float(r.y * ScaleY())};
        case At::SRight: return {float(r.x * ScaleX() + I5_Width), float(r.y * ScaleY())};
        case At::TopLeft: return {r.x - float(I5_Width), win.height - r.y};
        case At::Centre: return {win.width / 2, win.height / 2};
    }
    return {r.x, r.y};
}

void fit(Node* n, Fit f) {
    switch (f) {
        case Fit::None: break;
        case Fit::S: n->setScale(float(ScaleX()), float(ScaleY())); break;
        case Fit::M: n->setScale(float(ScaleMean())); break;
        case Fit::ParticleM: n->setScale(float(0.75 * ScaleMean())); break;
    }
}

std::vector<std::string> alternating(const char* const (&pair)[2], int rounds) {
    std::vector<std::string> out;
    for (int i = 0; i < rounds; ++i) out.insert(out.end(), {pair[0], pair[1]});
    return out;
}

ActionPtr forever(std::initializer_list<ActionPtr> steps) { return RepeatForever::create(Sequence::create(steps)); }

}  // namespace

void MainScreen::buildRow(const Row& r) {
    Node* parent = r.in == In::GirlFace ? static_cast<Node*>(girlFace_)
                   : r.in == In::BoyFace ? static_cast<Node*>(boyFace_)
                                         : static_cast<Node*>(this);
    if (!parent) return;

    Ptr<Node> node;
    switch (r.kind) {
        case Kind::Busy:
        case Kind::Sprite: {
            std::string image = r.image;
            if (r.part == Part::Sound) image = music == 1 ? kSoundOn : kSoundOff;
            if (r.part == Part::Voice) image = effects == 1 ? kVocalOn : kVocalOff;
            node = image.empty() ? Sprite::create() : Sprite::create(image);
            node->setPosition(positionOf(r));
            break;
        }
        case Kind::TopChoice:
        case Kind::TableChoice: {
            const int chosen = r.kind == Kind::TopChoice ? topLightNo : tableLightNo;
            if (chosen == 0) return;
            node = Sprite::create(numberedFile(r.image, chosen));
            node->setPosition(positionOf(r));
            break;
        }
        case Kind::Water: {
            Ptr<Sprite> water = Sprite::create(r.image);
            const Vec2 at = positionOf(r);
            water->setPosition(at.x, at.y - water->getContentSize().height / 2);
            water->setAnchorPoint({0.5f, 1.0f});
            water->setScaleY(kWaterScaleY);
            node = water;
            break;
        }
        case Kind::Bar: {
            Ptr<Sprite> image = Sprite::create(r.image);
            Ptr<ProgressTimer> bar = ProgressTimer::create(image.get());
            bar->setType(ProgressTimer::Type::Bar);
            if (r.fillFromBottom) {
                bar->setMidpoint({0.5f, 0.0f});
                bar->setBarChangeRate({0.0f, 1.0f});
            }
            bar->setPercentage(100);
            bar->setPosition(positionOf(r));
            node = bar;
            break;
        }
        case Kind::FaceLayer: {
            Ptr<Layer> face = Layer::create();
            if (!face) return;
            face->setPosition(positionOf(r));
            node = face;
            (r.part == Part::GirlFace ? girlFace_ : boyFace_) = face.get();
            break;
        }
        case Kind::Particle: {
            Ptr<ParticleSystem> p = ParticleSystem::create(r.image);
            p->setPosition(positionOf(r));
            radioParticle_ = p.get();
            radioOn_ = true;
            node = p;
            break;
        }
    }
    if (!node) return;

    fit(node.get(), r.fit);
    if (r.hangFromBottom) node->setAnchorPoint({0.5f, 0.0f});
    if (r.transparent) node->setOpacity(0);
    parent->addChild(node.get(), r.z);

    Sprite* sprite = node->kind() == NodeKind::Sprite ? static_cast<Sprite*>(node.get()) : nullptr;
    switch (r.part) {
        case Part::Busy: busy_ = sprite; break;
        case Part::GirlLids: girlLids_ = sprite; break;
        case Part::BoyLids: boyLids_ = sprite; break;
        case Part::Play: play_ = sprite; break;
        case Part::Radio: radio_ = sprite; break;
        case Part::Title: title_ = sprite; dropTitle(); break;
        case Part::Sound: sound_ = sprite; break;
        case Part::Voice: voice_ = sprite; break;
        default: break;
    }
    startIdle(node.get(), r);
}

void MainScreen::startIdle(Node* n, const Row& r) {
    const float sx = float(ScaleX()), sy = float(ScaleY());
    switch (r.idle) {
        case Idle::None: break;
        case Idle::Pulse:
            n->runAction(forever({ScaleTo::create(kPulseStep, kPulseScale), ScaleTo::create(kPulseStep, 1.0f)}));
            break;
        case Idle::WaterFrames:
            n->runAction(RepeatForever::create(Animate::create(
                face::frames(kWaterFrames, {1, 2, 3, 4, 5, 6}), kWaterFrameDelay)));
            break;
        case Idle::Drift:
            n->runAction(forever({DelayTime::create(r.wait),
                                  MoveBy::create(kCloudCrossing, Vec2(float(kCloudDistance * ScaleX()), 0)),
                                  Place::create(n->getPosition()), DelayTime::create(kCloudRest)}));
            break;
        case Idle::RoseHand:
            n->runAction(forever({Animate::create(alternating(kRoseFrames, kHandFrameRounds), kHandFrameDelay),
                                  DelayTime::create(kHandRest)}));
            break;
        case Idle::BoyHand:
            n->runAction(forever({Animate::create(alternating(kBoyHandFrames, kHandFrameRounds), kHandFrameDelay),
                                  DelayTime::create(kHandRest)}));
            break;
        case Idle::DecoBreath:
            n->runAction(forever({ScaleTo::create(kDecoBreathStep, kDecoBreathScale * sx, kDecoBreathScale * sy),
                                  ScaleTo::create(kDecoBreathStep, sx, sy)}));
            break;
        case Idle::SwayLeft:
            n->runAction(forever({RotateTo::create(kSwayLeftStep, kSwayLeftAngle), RotateTo::create(kSwayLeftStep, 0)}));
            break;
        case Idle::SwayRight:
            n->runAction(
                forever({RotateTo::create(kSwayRightStep, kSwayRightAngle), RotateTo::create(kSwayRightStep, 0)}));
            break;
        case Idle::Swell:
            n->runAction(forever({ScaleTo::create(kSwellStep, kSwellScale * sx), ScaleTo::create(kSwellStep, sx)}));
            break;
    }
}

void MainScreen::dropTitle() {
    title_->runAction(Sequence::create({EaseBackOut(MoveTo::create(kTitleDrop, Vec2(kTitleLandingX, kTitleLandingY))),
                                        CallFunc::create([this] { titleVoice(); })}));
}

void MainScreen::buildPrivacyAndMoreApps() {
    const Size win = Director::getInstance()->getWinSize();
    privacy_ = createLabelSystem(this, kPrivacyText, kPrivacyFont, kPrivacyX, win.height - kPrivacyFromTop,
                                 kPrivacySize, Color3B::black(), kPrivacyTag);
    privacy_->setAnchorPoint({0.0f, 1.0f});
    privacy_->enableBold(true);
    privacy_->setTextColor({0, 0, 0, 255});
    reorderChild(privacy_, kPrivacyZ);

    Ptr<MoreAppBTNCommon> more = MoreAppBTNCommon::create();
    if (!more) return;
    addChild(more.get(), kMoreAppsZ);
    moreApps_ = more.get();
    if (Sprite* button = more->button()) button->setPosition(designPoint(kMoreAppsX, kMoreAppsY));
}
