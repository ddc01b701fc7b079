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

// Animates the girl and moves her between the chair and the water. chooseToy() shuts off input,
// starts the swim and sets a timer for body_pos1(), which settles her with the toy, swaps the
// chair chatter for the water chatter and opens the toys again; the end of the swim action
// separately counts the activity. The pending toy in s_ carries the choice from the tap to the
// settling. fade_on_chair() hides her parts and fade_on_chair1() shows them again, seated.
void inputOn(bool on) { Director::getInstance()->dispatcher().setEnabled(on); }


}  // namespace

template <class F>
void Pool_View::forEachGirlPart(F&& f) {
    for (Sprite* s : {p_.browL, p_.browR, p_.bodySprite, p_.faceSprite, p_.eyeBackL, p_.eyeBackR, p_.eyeBallL, p_.eyeBallR, p_.lipsSprite,
                      p_.blinkSprite, p_.hairSprite})
        if (s) f(s);
}

// ---------------------------------------------------------------- face

void Pool_View::Character_Breathing() {
    face::poolBreathing(p_.chairLayer);
    face::poolBreathing(p_.faceLayer);
}

void Pool_View::eye_animation_girl() {
    // Static, so the frame list is built on the first blink and reused by later ones.
    static const auto frames = face::blinkFrames(kBlinkFrames, face::kBlinkHoldingShut);
    face::playFrames(p_.blinkSprite, frames, kBlinkFrameSecs);
}

void Pool_View::fun_eyeRotateStart(Vec2 point) { eyes_.follow(point); }

void Pool_View::fun_eyeRotateStop() { eyes_.goHome(); }

void Pool_View::smile() {
    face::playFrames(p_.lipsSprite, {kSmileFrames.begin(), kSmileFrames.end()}, kSmileFrameSecs);
}

void Pool_View::floatLoop(Node* n) {
    const Vec2 up{0, float(kFloatRise * ScaleY())};
    // The second half reverses the move and returns the scale to 1, so a lap ends where it began
    // and the loop doesn't drift.
    n->runAction(RepeatForever::create(Sequence::create({
        Spawn::create({MoveBy::create(kFloatUpSecs, up), ScaleTo::create(kFloatUpSecs, kFloatScaleX, kFloatScaleY)}),
        Spawn::create({MoveBy::create(kFloatDownSecs, {-up.x, -up.y}), ScaleTo::create(kFloatDownSecs, 1.0f, 1.0f)}),
    })));
}

// ---------------------------------------------------------------- idle voices

void Pool_View::scheduleChairVoices() {
    // The random part is drawn once per scheduling, so the interval stays the same until the
    // chatter is scheduled again.
    const float every = kVoiceBase + kVoiceSpread * random::unit("chair voice interval");
    schedule("on_chair_sound", [this](float) { on_chair_sound(); }, every);
}

void Pool_View::scheduleWaterVoices() {
    const float every = kVoiceBase + kVoiceSpread * random::unit("water voice interval");
    schedule("in_water_sound", [this](float) { in_water_sound(); }, every);
}

void Pool_View::on_chair_sound() {
    // The timer keeps running while touch is off; only this turn is silent.
    if (!touchListener_ || !touchListener_->isEnabled()) return;
    playEffect(kChairVoices[random::pick(kChairVoices.size(), "chair voice")]);
}

void Pool_View::in_water_sound() {
    if (!touchListener_ || !touchListener_->isEnabled()) return;
    playEffect(kWaterVoices[random::pick(kWaterVoices.size(), "water voice")]);
}

// ---------------------------------------------------------------- swimming

void Pool_View::chooseToy(const ToyRow& toy) {
    s_.selectedItem = toy.selectedItem;
    parkHand();
    playEffect(kClick);
    playEffect(kSwimSound);
    // Nothing in the app takes input until she has settled in the water.
    inputOn(false);
    p_.faceLayer->setVisible(false);
    p_.bodySprite->setPosition(designPoint(kSwimStart.x, kSwimStart.y));

    std::vector<std::string> frames;
    // Two laps plus the toy's own last frame: a list of four swim frames would play as nine.
    for (int lap = 0; lap < 2; ++lap) frames.insert(frames.end(), kSwimFrames.begin(), kSwimFrames.end());
    frames.emplace_back(toy.lastSwimFrame);

    Sprite* target = toy.toy == Toy::Ball ? p_.ball : p_.tube;
    // She stops kSwimLeadIn to the left of the toy, at its height.
    const Vec2 to{target->getPositionX() - kSwimLeadIn, target->getPositionY()};
    const bool withBall = toy.toy == Toy::Ball;
    p_.bodySprite->runAction(Sequence::create({
        Spawn::create({MoveTo::create(kSwimSecs, to), Animate::create(std::move(frames), kSwimFrameSecs)}),
        CallFunc::create([this, withBall] { withBall ? ballSwimEnd() : tubeSwimEnd(); }),
    }));
    // Settling runs on its own timer, not at the end of the swim action, so a change to kSwimSecs
    // has to be weighed against kSettleAfter.
    scheduleOnce("body_pos1", [this](float) { body_pos1(); }, kSettleAfter);

    s_.toysOpen = false;
    s_.pendingToy = toy.toy;
    // The toy she is not swimming to is offered again.
    if (withBall) {
        // settle() turns a held toy transparent and can also move it to kTubeAway, so the tube
        // needs both its opacity and its home position back.
        p_.tube->setOpacity(255);
        p_.tube->setPosition(designPoint(kTubeHome.x, kTubeHome.y));
    } else {
        p_.ball->setOpacity(255);
    }
}

void Pool_View::body_pos1() {
    playEffect(kGlares);
    playEffect(kToyPick);
    unschedule("on_chair_sound");
    scheduleWaterVoices();

    // Read the toy's position before settle(), which may move the toy away; the burst belongs
    // where she reached it.
    Vec2 at;
    if (s_.selectedItem == kBallRow.selectedItem)
        at = p_.ball->getPosition();
    else if (s_.selectedItem == kTubeRow.selectedItem)
        at = p_.tube->getPosition();
    burstAt(at);

    s_.girlPlace = GirlPlace::Water;
    if (s_.pendingToy == Toy::Ball)
        settle(kBallRow);
    else if (s_.pendingToy == Toy::Tube)
        settle(kTubeRow);
    // Cleared once used, so the choice is settled only once.
    s_.pendingToy = Toy::None;
    s_.toysOpen = true;
    smile();
}

void Pool_View::settle(const ToyRow& toy) {
    p_.bodySprite->setPosition(designPoint(toy.bodySettled.x, toy.bodySettled.y));
    p_.faceLayer->setVisible(true);
    inputOn(true);
    p_.bodySprite->setScale(float(ScaleX()), float(kSettledScaleY * ScaleY()));
    p_.drinkHand->setVisible(false);

    // Old actions must stop before the position is set, and the position must be set before
    // floatLoop(), whose moves are relative to it.
    p_.chairLayer->stopAllActions();
    p_.chairLayer->setPosition(0, 0);
    floatLoop(p_.chairLayer);
    p_.faceLayer->stopAllActions();
    // Only the table position is scaled; the addend is in final points. With fx 100, ScaleX 1.5
    // and fxAdd 10, x is 160.
    p_.faceLayer->setPosition(float(toy.fx * ScaleX() + toy.fxAdd), float(toy.fy * ScaleY() + toy.fyAdd));
    floatLoop(p_.faceLayer);

    Sprite* held = toy.toy == Toy::Ball ? p_.ball : p_.tube;
    held->setOpacity(0);
    if (toy.movedAway) held->setPosition(kTubeAway);
}

void Pool_View::ballSwimEnd() {
    countActivity(s_.ballDone);
    // The flag lets the hand point at the tube only after the first swim to the ball.
    if (!s_.tubeHintShown) {
        s_.tubeHintShown = true;
        pulseHandUnder(p_.tube);
    }
}

void Pool_View::tubeSwimEnd() { countActivity(s_.tubeDone); }

// ---------------------------------------------------------------- back to the chair

void Pool_View::fade_on_chair() {
    forEachGirlPart([](Sprite* s) { s->runAction(FadeTo::create(0, 0)); });
}

void Pool_View::fade_on_chair1() {
    unschedule("in_water_sound");
    scheduleChairVoices();
    forEachGirlPart([](Sprite* s) { s->runAction(FadeTo::create(0, 255)); });
    face::showFrame(p_.bodySprite, kSeatedImage, kSeatedFrameSecs);
    // Ends the float loop begun in settle(), which would otherwise keep moving the face off its
    // seated position.
    p_.faceLayer->stopAllActions();
    p_.faceLayer->setPosition(0, 0);
    p_.drinkHand->setVisible(true);
    p_.bodySprite->setPosition(designPoint(kBodyOnChair.x, kBodyOnChair.y));
    p_.bodySprite->setScale(1.0f);

    // The drink tapped in the water is in her hand now.
    drinkInHand();
    playEffect(kGlares);
    burstAt(p_.bodySprite->getPosition());
    Character_Breathing();
}
