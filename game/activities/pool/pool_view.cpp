/*
 * Builds the pool screen and runs its idle loops, hints, touch dispatch and completion count.
 * init() lays the scene down from back to front: sand, sky, clouds, water and mountain, then
 * buildScenery(), then buildGirl(), and last the first hint, which needs the hand sprite made on
 * the way. The nodes go into p_ and the progress into s_, which the girl's and the drinks' methods
 * share. A touch picks a drink or a toy, a drag carries the held drink towards her mouth, and
 * letting go releases it. Each activity reports through countActivity(), and the third different
 * one sets off the reward.
 */
#include "game/activities/pool/pool_view.h"

#include <cstdio>
#include <string>
#include <vector>

#include "engine/actions/containers.h"
#include "engine/actions/eases.h"
#include "engine/actions/instants.h"
#include "engine/actions/intervals.h"
#include "engine/director/director.h"
#include "engine/platform/random.h"
#include "engine/scene/particle_system.h"
#include "game/frame/globals.h"
#include "game/frame/scale.h"
#include "game/frame/screen_table.h"
#include "game/bridge/demo_class.h"
#include "game/common/effects.h"
#include "game/common/file_names.h"
#include "game/menus/panel/setting_panel.h"

using namespace reef;
using namespace pool;

Ptr<Scene> Pool_View::createScene() { return createScreenSceneOf<Pool_View>(ScreenId::Pool); }

namespace {

std::vector<std::string> numbered(const char* pattern, int count) {
    std::vector<std::string> out;
    for (int i = 1; i <= count; ++i) out.push_back(numberedFile(pattern, i));
    return out;
}

// ScaleTo sets an absolute scale, so the loops below multiply their factors by this instead of
// using them bare.
float mean() { return float(ScaleMean()); }

// A layer over the whole screen that the princess's parts hang in.
Layer* addGirlLayer(Node* parent) {
    // The parent's child list keeps the layer alive once the local Ptr is gone, so the raw pointer
    // is good only while the layer stays in the tree.
    Ptr<Layer> l = Layer::create();
    l->setPosition(0, 0);
    l->setAnchorPoint(kGirlLayerAnchor);
    parent->addChild(l.get());
    return l.get();
}

// Three small squeezes of a pulsing prop, after its own pause.
Ptr<Action> squeezeLoop(double delay, float a, float b, float c) {
    // The delay sits inside the repeated sequence, so it comes before every pass. The ball's 0.4 s
    // pause and three 0.2 s steps make a 1 s cycle. The prop rests at c during the pause, so c = 1
    // leaves it at normal size.
    const float m = mean();
    return RepeatForever::create(Sequence::create({DelayTime::create(delay), ScaleTo::create(0.2, a * m),
                                                   ScaleTo::create(0.2, b * m), ScaleTo::create(0.2, c * m)}));
}

// The drinks on the table breathe in, out, and give a little hop.
Ptr<Action> drinkLoop() {
    const float m = mean();
    return RepeatForever::create(Sequence::create({ScaleTo::create(0.2, 0.9f * m), ScaleTo::create(0.2, m),
                                                   ScaleTo::create(0.1, 1.1f * m), ScaleTo::create(0.1, m)}));
}

Ptr<Action> wiggleLoop(double delay, float sign) {
    // A sign of +1 sets off to the right, -1 to the left. The four steps alternate (+4, -4, +4,
    // -4, times ScaleX), so they cancel out and the prop ends each pass where it began. An odd
    // number of entries in kWiggleSecs would make it creep by one step a pass.
    const float step = float(kWiggleStep * ScaleX()) * sign;
    std::vector<ActionPtr> steps{DelayTime::create(delay)};
    float dir = 1;
    for (float secs : kWiggleSecs) {
        steps.push_back(EaseElasticIn(MoveBy::create(secs, {step * dir, 0}), kWigglePeriod));
        dir = -dir;
    }
    return RepeatForever::create(make<Sequence>(std::move(steps)));
}

Ptr<Action> squashLoop(double delay) {
    const float m = mean();
    return RepeatForever::create(Sequence::create({DelayTime::create(delay), ScaleTo::create(0.2, 0.9f * m),
                                                   ScaleTo::create(0.1, m), ScaleTo::create(0.2, 0.95f * m),
                                                   ScaleTo::create(0.1, m)}));
}

}  // namespace

// ---------------------------------------------------------------- building

std::array<Node*, 3> Pool_View::parents() { return {this, p_.chairLayer, p_.faceLayer}; }

void Pool_View::buildClouds() {
    // Each cloud keeps its own crossing time and its own wait before every
    // crossing; the waits stagger them 2 to 5 s apart.
    double wait = 0;
    for (std::size_t i = 0; i < kCloudStarts.size(); ++i) {
        const Vec2 start = designPoint(kCloudStarts[i].x, kCloudStarts[i].y);
        Sprite* cloud = createSprite(this, kCloudImage, start, 0);
        cloud->setScale(float(ScaleMean() / 3));
        const int secs = random::range(kCloudSecsLo, kCloudSecsHi, "cloud crossing");
        // The waits add up: gaps of 3 and 4 s give the three clouds waits of 0, 3 and 7 s.
        if (i > 0) wait += random::range(kCloudGapLo, kCloudGapHi, "cloud gap");
        // MoveBy is relative, so without the Place each crossing would begin where the last one
        // ended. A cloud with a 3 s wait and a 20 s crossing repeats every 23 s.
        cloud->runAction(RepeatForever::create(Sequence::create(
            {DelayTime::create(wait), MoveBy::create(secs, {float(kCloudTravel * ScaleX()), 0}), Place::create(start)})));
    }
}

// Siblings of equal z draw in the order they are added, so moving a line here changes what covers
// what. The rows placed here name no parent; one that names ChairLayer or FaceLayer would find a
// null entry in parents() until that layer is made.
void Pool_View::buildScenery() {
    const float m = mean();
    p_.handIndicator = layout::addSprite(kHand, parents());
    p_.handIndicator->setRotation(kHandBuildRotation);
    layout::addSprite(kRock, parents());
    layout::addSprite(kHome, parents());
    layout::addSprite(kTree, parents());
    layout::addSprite(kLeftTree1, parents());
    layout::addSprite(kLeftTree2, parents());
    layout::addSprite(kRightTree, parents());

    Sprite* umbrella = layout::addSprite(kUmbrella, parents());
    // The anchor is the bottom centre, so this point is also the pivot of the sway below.
    umbrella->setPositionY(float(kUmbrella.y * ScaleY()) - umbrella->getContentSize().height / 2);
    // Both halves of each Spawn last equally long (0.6 + 0.6 = 1.2 s, 1.1 + 1.1 = 2.2 s). The
    // cycle ends at angle 0 and scale m, so it repeats without a jump.
    umbrella->runAction(RepeatForever::create(Sequence::create({
        Spawn::create({RotateTo::create(1.2, -5),
                       Sequence::create({ScaleTo::create(0.6, 0.98f * m), ScaleTo::create(0.6, m)})}),
        Spawn::create({RotateTo::create(2.2, 0),
                       Sequence::create({ScaleTo::create(1.1, 0.98f * m), ScaleTo::create(1.1, m)})}),
    })));

    layout::addSprite(kChair, parents());
    for (std::size_t i = 0; i < kObjects.size(); ++i) {
        const PoolObject& o = kObjects[i];
        char image[64];
        // The place in kObjects picks the image: index 0 is obj01, index 7 is obj08. Reordering
        // rows therefore swaps pictures as well as drawing order.
        std::snprintf(image, sizeof image, kObjectPattern, int(i + 1));
        Vec2 p = designPoint(o.x, o.y);
        if (o.addInset) p.x += float(I5_Width);
        Sprite* s = createSprite(this, image, p, 0);
        // Drawn once per prop and kept for every pass, so props sharing a loop drift out of step.
        const double delay = random::real(o.delayLo, o.delayHi, "object idle delay");
        switch (o.idle) {
            case Idle::WiggleRight: s->runAction(wiggleLoop(delay, +1)); break;
            case Idle::WiggleLeft: s->runAction(wiggleLoop(delay, -1)); break;
            case Idle::Squash: s->runAction(squashLoop(delay)); break;
        }
    }
    layout::addSprite(kDeck, parents());

    p_.poolWater = layout::addSprite(kPoolWater, parents());
    // water_ani() uses p_.poolWater, so the sprite has to be stored before this timer fires.
    scheduleOnce("water_ani", [this](float) { water_ani(); }, kFrameLoopStart);

    p_.ball = layout::addSprite(kBall, parents());
    p_.ball->runAction(squeezeLoop(kBallPulseDelay, 1.1f, 0.9f, 1.0f));
    p_.tube = layout::addSprite(kTube, parents());
    p_.tube->runAction(squeezeLoop(random::real(kTubePulseDelayLo, kTubePulseDelayHi, "tube pulse delay"), 1.1f, 0.9f, 1.0f));

    // The duck paddles left, turns, paddles back, turns; twice a cycle.
    Sprite* duck = layout::addSprite(kDuck, parents());
    // The same distance is used both ways, so the duck returns to its start; a window 2048 wide
    // gives 1960.
    const float travel = kDuckTravel * Director::getInstance()->getWinSize().width / 1024.0f;
    const float sx = float(ScaleX()), sy = float(ScaleY());
    // The negative x scale mirrors the duck for the way back. The turns use sx and sy, not the
    // mean, to keep the size its row gave it.
    duck->runAction(RepeatForever::create(Repeat::create(
        Sequence::create({MoveBy::create(kDuckLeftSecs, {-travel, 0}), ScaleTo::create(kDuckFlipSecs, -sx, sy),
                          MoveBy::create(kDuckRightSecs, {travel, 0}), ScaleTo::create(kDuckFlipSecs, sx, sy)}),
        2)));

    layout::addSprite(kTable, parents());
    p_.tableDrinkA = layout::addSprite(kTableDrinkA, parents());
    p_.tableDrinkA->setOpacity(255);
    p_.tableDrinkA->runAction(drinkLoop());
    p_.tableDrinkB = layout::addSprite(kTableDrinkB, parents());
    p_.tableDrinkB->runAction(drinkLoop());
    p_.heldDrink = layout::addSprite(kHeldDrink, parents());
    // The held copy is in the scene from the start, but fully transparent.
    p_.heldDrink->setOpacity(0);

    // Added after the table and before the chair handle, so her body, which hangs in this layer,
    // is drawn behind the handle.
    p_.chairLayer = addGirlLayer(this);
    layout::addSprite(kChairHandle, parents());
}

void Pool_View::buildGirl() {
    // Must come before the first FaceLayer row, since parents() reads this pointer.
    // Character_Breathing() then runs while bodySprite and the face parts are still null.
    p_.faceLayer = addGirlLayer(this);
    Character_Breathing();

    p_.bodySprite = layout::addSprite(kBody, parents());
    p_.browL = layout::addSprite(kBrowL, parents());
    p_.browR = layout::addSprite(kBrowR, parents());
    p_.eyeBackL = layout::addSprite(kEyeBackL, parents());
    p_.eyeBackR = layout::addSprite(kEyeBackR, parents());
    p_.eyeBallL = layout::addSprite(kEyeBallL, parents());
    p_.eyeBallR = layout::addSprite(kEyeBallR, parents());
    // Added after the eye whites and eyeballs, so the face is drawn over them; the brows and lips
    // stay on top through their z of 1 and 2.
    p_.faceSprite = layout::addSprite(kFace, parents());
    p_.hairSprite = layout::addSprite(kHair, parents());
    layout::addSprite(kEar, parents());
    p_.lipsSprite = layout::addSprite(kLips, parents());
    p_.blinkSprite = layout::addSprite(kBlink, parents());

    schedule("eye_animation_girl", [this](float) { eye_animation_girl(); }, kBlinkEvery);
    // Read after layout has placed the eyeballs, because these positions become the home that the
    // eye rig is given.
    s_.eyeRestLeft = p_.eyeBallL->getPosition();
    s_.eyeRestRight = p_.eyeBallR->getPosition();
    eyes_.left = p_.eyeBallL;
    eyes_.right = p_.eyeBallR;
    eyes_.homeLeft = s_.eyeRestLeft;
    eyes_.homeRight = s_.eyeRestRight;
    // A copy, not a link: init() has to set s_.eyeFollowFactor before buildGirl(), or the rig
    // would get the default 0.
    eyes_.factor = s_.eyeFollowFactor;

    scheduleChairVoices();
    p_.drinkHand = layout::addSprite(kDrinkHand, parents());
    p_.drinkHand->setVisible(true);
}

void Pool_View::startFirstHint() {
    // The hand slides from the table to her mouth: drag a drink there.
    const Vec2 from = designPoint(kFirstHintFrom.x, kFirstHintFrom.y);
    p_.handIndicator->setVisible(true);
    p_.handIndicator->setOpacity(255);
    // Ends any earlier loop, which would otherwise fight this one over the hand's position. The
    // turn given at build is undone as well.
    p_.handIndicator->stopAllActions();
    p_.handIndicator->setRotation(0);
    p_.handIndicator->setPosition(from);
    p_.handIndicator->runAction(RepeatForever::create(
        Sequence::create({MoveTo::create(kFirstHintSlide, designPoint(kFirstHintTo.x, kFirstHintTo.y)),
                          DelayTime::create(kFirstHintRest), Place::create(from)})));
}

bool Pool_View::init() {
    if (!begin(ScreenId::Pool)) return false;
    wireInput();

    demoClass::AISPromotion_HideMoreButton();

    layout::addSprite(kSand, parents());
    layout::addSprite(kSky, parents());
    buildClouds();

    // Set ahead of buildGirl(), which copies it into the eye rig.
    s_.eyeFollowFactor = kEyeFollowFactor;
    // Stays 0 for the rest of the process: the bath and the party read it.
    I5_Height = 0;

    p_.waterSurface = layout::addSprite(kWaterSurface, parents());
    s_.toysOpen = true;
    scheduleOnce("bg_anim", [this](float) { bg_anim(); }, kFrameLoopStart);

    layout::addSprite(kMountain, parents());
    scheduleOnce("indicationAction", [this](float) { indicationAction(); }, kWelcomeDelay);

    Ptr<SettingPanel> panel = SettingPanel::create();
    // Without a panel the screen still works: p_.settingPanel stays null and completionReward()
    // checks for that.
    if (panel) {
        addChild(panel.get(), kPanelZ);
        p_.settingPanel = panel.get();
    }
    s_.drinkState = DrinkState::Idle;
    buildScenery();
    buildGirl();
    startFirstHint();

    announce();
    return true;
}

// ---------------------------------------------------------------- idle loops

void Pool_View::bg_anim() {
    // Six frames of 0.7 s make a 4.2 s loop. countActivity() runs the reward's delay on this same
    // sprite, so stopping all its actions would cancel a pending reward too.
    p_.waterSurface->runAction(
        RepeatForever::create(Animate::create(numbered(kSurfaceFrames, kSurfaceFrameCount), kSurfaceFrameSecs)));
}

void Pool_View::water_ani() {
    p_.poolWater->runAction(
        RepeatForever::create(Animate::create(numbered(kWaterFrames, kWaterFrameCount), kWaterFrameSecs)));
}

// Plays the welcome line and nothing else; the hand is not touched here.
void Pool_View::indicationAction() { playEffect(kWelcomeVoice); }

// ---------------------------------------------------------------- hints and completion

void Pool_View::parkHand() {
    // The actions stop first, or a running slide would pull the hand back into view. It is moved
    // far off the screen, with its visibility and opacity left alone.
    p_.handIndicator->stopAllActions();
    p_.handIndicator->setPosition(kParked);
}

void Pool_View::pulseHandUnder(Sprite* toy) {
    // Earlier actions are not stopped here, so a slide still running from the first hint would
    // carry the hand away from the toy; park the hand first.
    p_.handIndicator->setVisible(true);
    p_.handIndicator->setOpacity(255);
    p_.handIndicator->setPosition(toy->getPositionX(), toy->getPositionY() - kToyHintBelow);
    p_.handIndicator->runAction(RepeatForever::create(
        Sequence::create({ScaleTo::create(kToyHintStep, kToyHintSmall), ScaleTo::create(kToyHintStep, kToyHintBig)})));
}

void Pool_View::countActivity(bool& done) {
    // The caller's own flag makes a repeat of the same activity count for nothing.
    if (done) return;
    done = true;
    // Tested before the increment: with kActivities at 3, a count of 2 on entry means this is the
    // third activity. The reward follows 1 s later.
    if (s_.doneCount == kActivities - 1)
        p_.waterSurface->runAction(
            Sequence::create({DelayTime::create(kRewardDelay), CallFunc::create([this] { completionReward(); })}));
    ++s_.doneCount;
}

void Pool_View::completionReward() {
    AddPhaseCompletedParticle(this);
    if (p_.settingPanel) p_.settingPanel->pulseLevelButton();
}

void Pool_View::burstAt(Vec2 position) {
    Ptr<ParticleSystem> p = ParticleSystem::create(kBurst);
    p->setScale(float(ScaleX()), float(ScaleY()));
    p->setPosition(position);
    addChild(p.get(), kBurstZ);
    // Finite bursts go once played out, so taps do not pile them up.
    if (p->getDuration() >= 0) p->setAutoRemoveOnFinish(true);
}

// ---------------------------------------------------------------- touches

bool Pool_View::onTouchBegan(Touch* t, Event*) {
    const Vec2 p = touchPoint(t);
    // Where the two drinks' boxes overlap, drink A wins; the ball likewise goes before the tube.
    if (p_.tableDrinkA->getBoundingBox().containsPoint(p))
        pickDrinkA();
    else if (p_.tableDrinkB->getBoundingBox().containsPoint(p))
        pickDrinkB();
    // The toys are tested whatever the drinks did: one tap may do both.
    if (s_.toysOpen) {
        if (p_.ball->getBoundingBox().containsPoint(p))
            chooseToy(kBallRow);
        else if (p_.tube->getBoundingBox().containsPoint(p))
            chooseToy(kTubeRow);
    }
    // Claiming the touch even when it hits nothing lets the move and end events arrive, which the
    // eyes need to follow the finger.
    return true;
}

void Pool_View::onTouchMoved(Touch* t, Event*) {
    const Vec2 p = touchPoint(t);
    fun_eyeRotateStart(p);
    if (s_.drinkState != DrinkState::Held) return;
    holdAboveFinger();
    // The probe lies above the finger, where the drink is seen. A finger at (870, 530) gives x 860
    // to 880 and y 550 to 570, which meets the mouth zone starting at y 561.71; at (870, 500) the
    // probe ends at y 540 and misses.
    const Rect probe{p.x - kProbeLeft, p.y + kProbeAbove, kProbeSide, kProbeSide};
    if (probe.intersectsRect(kMouthZone)) startDrinking();
}

void Pool_View::onTouchEnded(Touch* t, Event*) {
    // The result is dropped; the call is made to record the last touch point.
    touchPoint(t);
    fun_eyeRotateStop();
    if (s_.drinkState == DrinkState::Held) releaseDrink();
}

std::string Pool_View::invariantProblem() const {
    // Reports the first problem found, or an empty string if both values are in range. The upper
    // bound 3 is DrinkState::LetGo, so a state added after it needs a higher bound.
    std::string p = outOfRange("doneCount", s_.doneCount, 0, kActivities);
    return p.empty() ? outOfRange("drinkState", int(s_.drinkState), 0, 3) : p;
}
