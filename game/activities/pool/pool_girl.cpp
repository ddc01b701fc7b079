// The girl: breathing, blinking, eyes on the finger, swims to a toy,
// floating with it, back to the chair, and her idle chatter.
#include <cstdio>
#include <string>
#include <vector>

#include "engine/actions/containers.h"
#include "engine/actions/instants.h"
#include "engine/actions/intervals.h"
#include "engine/director/director.h"
#include "engine/input/event_dispatcher.h"
#include "engine/platform/random.h"
#include "game/frame/scale.h"
#include "game/common/effects.h"
#include "game/activities/pool/pool_view.h"

using namespace reef;
using namespace pool;

namespace {

void inputOn(bool on) { Director::getInstance()->dispatcher().setEnabled(on); }


}  // namespace

template <class F>
void Pool_View::forEachGirlPart(F&& f) {
    for (Sprite* s : {browL, browR, bodySprite, faceSprite, eyeBackL, eyeBackR, eyeBallL, eyeBallR, lipsSprite,
                      blinkSprite, hairSprite})
        if (s) f(s);
}

// ---------------------------------------------------------------- face

void Pool_View::Character_Breathing() {
    face::poolBreathing(chairLayer);
    face::poolBreathing(faceLayer);
}

void Pool_View::eye_animation_girl() {
    static const auto frames = face::blinkFrames(kBlinkFrames, face::kBlinkHoldingShut);
    face::playFrames(blinkSprite, frames, kBlinkFrameSecs);
}

void Pool_View::fun_eyeRotateStart(Vec2 point) { eyes_.follow(point); }

void Pool_View::fun_eyeRotateStop() { eyes_.goHome(); }

void Pool_View::smile() {
    face::playFrames(lipsSprite, {kSmileFrames.begin(), kSmileFrames.end()}, kSmileFrameSecs);
}

void Pool_View::floatLoop(Node* n) {
    const Vec2 up{0, float(kFloatRise * ScaleY())};
    n->runAction(RepeatForever::create(Sequence::create({
        Spawn::create({MoveBy::create(kFloatUpSecs, up), ScaleTo::create(kFloatUpSecs, kFloatScaleX, kFloatScaleY)}),
        Spawn::create({MoveBy::create(kFloatDownSecs, {-up.x, -up.y}), ScaleTo::create(kFloatDownSecs, 1.0f, 1.0f)}),
    })));
}

// ---------------------------------------------------------------- idle voices

void Pool_View::scheduleChairVoices() {
    const float every = kVoiceBase + kVoiceSpread * random::unit("chair voice interval");
    schedule("on_chair_sound", [this](float) { on_chair_sound(); }, every);
}

void Pool_View::scheduleWaterVoices() {
    const float every = kVoiceBase + kVoiceSpread * random::unit("water voice interval");
    schedule("in_water_sound", [this](float) { in_water_sound(); }, every);
}

void Pool_View::on_chair_sound() {
    if (!touchListener_ || !touchListener_->isEnabled()) return;
    playEffect(kChairVoices[random::pick(kChairVoices.size(), "chair voice")]);
}

void Pool_View::in_water_sound() {
    if (!touchListener_ || !touchListener_->isEnabled()) return;
    playEffect(kWaterVoices[random::pick(kWaterVoices.size(), "water voice")]);
}

// ---------------------------------------------------------------- swimming

void Pool_View::chooseToy(const ToyRow& toy) {
    selectedItem = toy.selectedItem;
    parkHand();
    playEffect(kClick);
    playEffect(kSwimSound);
    // Nothing in the app takes input until she has settled in the water.
    inputOn(false);
    faceLayer->setVisible(false);
    bodySprite->setPosition(designPoint(kSwimStart.x, kSwimStart.y));

    std::vector<std::string> frames;
    for (int lap = 0; lap < 2; ++lap) frames.insert(frames.end(), kSwimFrames.begin(), kSwimFrames.end());
    frames.emplace_back(toy.lastSwimFrame);

    Sprite* target = toy.toy == Toy::Ball ? ball : tube;
    const Vec2 to{target->getPositionX() - kSwimLeadIn, target->getPositionY()};
    const bool withBall = toy.toy == Toy::Ball;
    bodySprite->runAction(Sequence::create({
        Spawn::create({MoveTo::create(kSwimSecs, to), Animate::create(std::move(frames), kSwimFrameSecs)}),
        CallFunc::create([this, withBall] { withBall ? ballSwimEnd() : tubeSwimEnd(); }),
    }));
    scheduleOnce("body_pos1", [this](float) { body_pos1(); }, kSettleAfter);

    toysOpen = 0;
    pendingToy = toy.toy;
    // The toy she is not swimming to is offered again.
    if (withBall) {
        tube->setOpacity(255);
        tube->setPosition(designPoint(kTubeHome.x, kTubeHome.y));
    } else {
        ball->setOpacity(255);
    }
}

void Pool_View::body_pos1() {
    playEffect(kGlares);
    playEffect(kToyPick);
    unschedule("on_chair_sound");
    scheduleWaterVoices();

    Vec2 at;
    if (selectedItem == kBallRow.selectedItem)
        at = ball->getPosition();
    else if (selectedItem == kTubeRow.selectedItem)
        at = tube->getPosition();
    burstAt(at);

    girlPlace = GirlPlace::Water;
    if (pendingToy == Toy::Ball)
        settle(kBallRow);
    else if (pendingToy == Toy::Tube)
        settle(kTubeRow);
    pendingToy = Toy::None;
    toysOpen = 1;
    smile();
}

void Pool_View::settle(const ToyRow& toy) {
    bodySprite->setPosition(designPoint(toy.bodySettled.x, toy.bodySettled.y));
    faceLayer->setVisible(true);
    inputOn(true);
    bodySprite->setScale(float(ScaleX()), float(kSettledScaleY * ScaleY()));
    drinkHand->setVisible(false);

    chairLayer->stopAllActions();
    chairLayer->setPosition(0, 0);
    floatLoop(chairLayer);
    faceLayer->stopAllActions();
    faceLayer->setPosition(float(toy.fx * ScaleX() + toy.fxAdd), float(toy.fy * ScaleY() + toy.fyAdd));
    floatLoop(faceLayer);

    Sprite* held = toy.toy == Toy::Ball ? ball : tube;
    held->setOpacity(0);
    if (toy.movedAway) held->setPosition(kTubeAway);
}

void Pool_View::ballSwimEnd() {
    countActivity(ballDone);
    if (!tubeHintShown) {
        tubeHintShown = true;
        pulseHandUnder(tube);
    }
}

void Pool_View::tubeSwimEnd() { countActivity(tubeDone); }

// ---------------------------------------------------------------- back to the chair

void Pool_View::fade_on_chair() {
    forEachGirlPart([](Sprite* s) { s->runAction(FadeTo::create(0, 0)); });
}

void Pool_View::fade_on_chair1() {
    unschedule("in_water_sound");
    scheduleChairVoices();
    forEachGirlPart([](Sprite* s) { s->runAction(FadeTo::create(0, 255)); });
    face::showFrame(bodySprite, kSeatedImage, kSeatedFrameSecs);
    faceLayer->stopAllActions();
    faceLayer->setPosition(0, 0);
    drinkHand->setVisible(true);
    bodySprite->setPosition(designPoint(kBodyOnChair.x, kBodyOnChair.y));
    bodySprite->setScale(1.0f);

    // The drink tapped in the water is in her hand now.
    drinkInHand();
    playEffect(kGlares);
    burstAt(bodySprite->getPosition());
    Character_Breathing();
}
