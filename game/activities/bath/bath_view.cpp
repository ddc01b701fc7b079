// The bath's scene: building it, the princess's face, the touch gate, the
// progress bar and the reward. Tools are in bath_tools.cpp, water and shower
// in bath_water.cpp, hints and voices in bath_hints.cpp.
#include "game/activities/bath/bath_view.h"

#include <cstdio>
#include <string>
#include <vector>

#include "engine/actions/containers.h"
#include "engine/actions/eases.h"
#include "engine/actions/instants.h"
#include "engine/actions/intervals.h"
#include "engine/platform/random.h"
#include "game/frame/globals.h"
#include "game/frame/scale.h"
#include "game/frame/screen_table.h"
#include "game/activities/bath/bath_hints_layout.h"
#include "game/activities/bath/bath_tools_layout.h"
#include "game/activities/bath/bath_water_layout.h"
#include "game/bridge/demo_class.h"
#include "game/common/effects.h"
#include "game/menus/panel/setting_panel.h"

using namespace reef;
using namespace bath;


// Builds the bath's scene and holds the steps its touch handlers share. init makes the nodes from
// layout rows and keeps bare pointers to them in p_, while the scene graph owns them; the running
// state sits in s_. Order matters while building, because a row can only hang from a node that
// already exists. After that, named timers drive the blinking, the hint prompt and the reopening
// of the touch gate, and scheduling a name again replaces the pending one. Finished activities are
// counted through countActivity, which sets off the reward.
Ptr<Scene> BathView::createScene() { return createScreenSceneOf<BathView>(ScreenId::Bath); }

namespace {

float mean() { return float(ScaleMean()); }

// Both scale factors get the same value, so the image keeps its proportions; Pos::Raw passes the
// point on as it is given.
Row atRaw(const char* image, int z, Vec2 p, float scale, std::uint8_t opacity) {
    return {.file = image, .z = z, .x = p.x, .y = p.y, .pos = Pos::Raw, .scale = Scale::Custom, .k = scale, .ky = scale,
            .opacity = opacity};
}

}  // namespace

// ---------------------------------------------------------------- building

std::array<Node*, 4> BathView::parents() { return {this, p_.body, p_.face, p_.shampooInHand}; }

bool BathView::init() {
    // When this fails nothing has been built and every pointer in p_ is still null, so no other
    // method that uses the parts may run.
    if (!begin(ScreenId::Bath)) return false;

    // The key listener is made and left off: the back key does nothing here.
    // The dispatcher's switch is left as it is.
    wireInput();
    demoClass::AISPromotion_HideMoreButton();
    EnableTouch();
    announce();

    // These repeat the defaults in State. The fields not named here, such as tubFull and the hair
    // and body states, rely on those defaults alone.
    s_.voiceReady = true;
    s_.rubSoundReady = true;
    s_.touchGate = kGateReady;
    s_.bodyFoamIndex = 1;
    s_.stageCount = 0;

    // The body, face and shampoo bottle do not exist yet, so parents() holds null in their places.
    // Rows added before buildCharacter must hang from the layer itself.
    p_.toolHand = layout::addSprite(kToolHand, parents());
    p_.background = layout::addSprite(kBackground, parents());
    // The bath also runs without a panel: the pointer then stays null, which is why countActivity
    // tests it before pulsing the button.
    if (Ptr<SettingPanel> panel = SettingPanel::create()) {
        addChild(panel.get(), kPanelZ);
        p_.settingPanel = panel.get();
    }
    buildCharacter();
    buildPanel();

    p_.circle = layout::addSprite(kCircle, parents());
    // The easing wraps the whole shrink-and-grow pair, so the bounce is spread over the full cycle
    // and not over each half.
    p_.circle->runAction(RepeatForever::create(EaseBounceInOut(Sequence::create(
        {ScaleTo::create(kCircleShrinkSecs, kCircleSmall), ScaleTo::create(kCircleGrowSecs, kCircleBig)}))));
    p_.hintHand = layout::addSprite(kHintHand, parents());
    p_.hintHand->setFlippedX(true);

    buildWater();
    buildTools();

    Ptr<ParticleSystem> spray = ParticleSystem::create(kShowerParticle);
    spray->setPosition(designPoint(kShowerAt.x, kShowerAt.y));
    spray->setScale(mean());
    addChild(spray.get(), kShowerZ);
    // The spray is made once and kept idle. touchShower starts it with resetSystem, and stopSystem
    // ends it again without removing the node.
    spray->stopSystem();
    p_.shower = spray.get();

    buildDrops();
    buildProgress();
    p_.towelInHand = layout::addSprite(kTowelInHand, parents());

    once("breath_animation_start", kBreathStartAfter, [this] { breath_animation_start(); });
    schedule("charEyeBlink", [this](float) { charEyeBlink(); }, kBlinkEvery);

    s_.hintStep = HintStep::Tap;
    // The prompt waits under the key "showIndicator". hideHintHandFully drops it by that same key,
    // so an early touch on the tap cancels it.
    once("showIndicator", kFirstPromptAfter, [this] { showIndicator(); });
    return true;
}

void BathView::buildCharacter() {
    p_.body = layout::addSprite(kBody, parents());
    // Standing on its feet: centred at the row's y whatever the image's height.
    const float h = p_.body->getContentSize().height;
    // This replaces the position the row gave. The height is the unscaled image height in design
    // units: with a row y of 300 and a height of 200, designPoint is given a y of 200.
    p_.body->setPosition(designPoint(kBody.x, kBody.y - h / 2));

    // The face comes before its features because parents() reads p_.face at each call; a row that
    // hangs from the face would otherwise get null.
    p_.face = layout::addSprite(kFace, parents());
    p_.ear = layout::addSprite(kEar, parents());
    p_.browL = layout::addSprite(kBrowL, parents());
    p_.browR = layout::addSprite(kBrowR, parents());
    p_.hair = layout::addSprite(kHair, parents());
    p_.hair->setScaleX(kHairScaleX);
    p_.eyeBackL = layout::addSprite(kEyeBackL, parents());
    p_.eyeballL = layout::addSprite(kEyeballL, parents());
    p_.eyeBackR = layout::addSprite(kEyeBackR, parents());
    p_.eyeballR = layout::addSprite(kEyeballR, parents());
    p_.lids = layout::addSprite(kLids, parents());
    p_.lips = layout::addSprite(kLips, parents());

    s_.eyes.left = p_.eyeballL;
    s_.eyes.right = p_.eyeballR;
    // The home positions can only be taken once both eyeballs are set and still at rest;
    // charEyeRotateStop sends the eyes back there.
    s_.eyes.saveHomes();
    s_.eyes.factor = kEyeFollowFactor;
}

void BathView::buildPanel() {
    p_.toolPanel = layout::addSprite(kToolPanel, parents());
    // The index in each icon group is also the index of its slot: slideIconsIn sends icon i to
    // slot i, so the tables must keep the same order.
    for (int i = 0; i < 3; ++i) p_.shampooIcons[i] = layout::addSprite(kShampooIcons[i], parents());
    for (int i = 0; i < 3; ++i) p_.flowerIcons[i] = layout::addSprite(kFlowerIcons[i], parents());
    for (int i = 0; i < 3; ++i) p_.soapIcons[i] = layout::addSprite(kSoapIcons[i], parents());
    for (int i = 0; i < 3; ++i) p_.bubbleIcons[i] = layout::addSprite(kBubbleIcons[i], parents());
    p_.towelIcon = layout::addSprite(kTowelIcon, parents());
}

void BathView::buildWater() {
    // The scale of the back water doubles as a memory: openTap compares it with ScaleX to tell the
    // first filling from a refill.
    p_.tubBack = layout::addSprite(kTubBack, parents());
    p_.tubFront = layout::addSprite(kTubFront, parents());
    p_.overflowBack = layout::addSprite(kOverflowBack, parents());
    p_.overflowSide = layout::addSprite(kOverflowSide, parents());
    p_.tapStream = layout::addSprite(kTapStream, parents());
}

void BathView::buildTools() {
    p_.floatingFlowers = layout::addSprite(kFloatingFlowers, parents());
    const Vec2 drift = designPoint(kFlowerDrift.x, kFlowerDrift.y);
    // The second move is the exact opposite of the first, so the flowers end each cycle where they
    // began and do not wander off. The loop runs from the start, whether they show or not.
    p_.floatingFlowers->runAction(RepeatForever::create(Sequence::create(
        {MoveBy::create(kFlowerDriftSecs, drift), MoveBy::create(kFlowerDriftSecs, Vec2(-drift.x, -drift.y))})));

    for (int c = 0; c < 3; ++c) {
        // The header lists these as blue, pink, yellow but the bubble icons as pink, yellow, blue,
        // so an icon's index cannot be used here directly.
        Ptr<ParticleSystem> p = ParticleSystem::create(kBubbleParticles[c]);
        p->setPosition(designPoint(kBubbleParticlesAt.x, kBubbleParticlesAt.y));
        p->setScale(mean());
        p->setVisible(false);
        addChild(p.get(), kBubbleParticlesZ);
        p_.bubbleParticles[c] = p.get();
    }

    p_.bathFoam = layout::addSprite(kBathFoam, parents());
    const Vec2 sway = designPoint(kFoamDrift.x, kFoamDrift.y);
    p_.bathFoam->runAction(RepeatForever::create(Sequence::create(
        {MoveBy::create(kFoamDriftSecs, sway), MoveBy::create(kFoamDriftSecs, Vec2(-sway.x, -sway.y))})));

    p_.soapInHand = layout::addSprite(kSoapInHand, parents());
    for (int i = 0; i < kBodyFoams; ++i) {
        char name[64];
        // File numbers start at 1 and the array at 0, so bodyFoams[0] gets the image numbered 1. A
        // name longer than 63 characters would be cut off.
        std::snprintf(name, sizeof name, kBodyFoamPattern, i + 1);
        p_.bodyFoams[i] = layout::addSprite(kBodyFoam, parents(), name);
    }

    p_.shampooInHand = layout::addSprite(kShampooInHand, parents());
    p_.shampooCap = layout::addSprite(kShampooCap, parents());
    p_.shampooStream = layout::addSprite(kShampooStream, parents());
    p_.shampooStream->setRotation(kShampooStreamRotation);
    p_.shampooBlob = layout::addSprite(kShampooBlob, parents());

    const float m = mean();
    // p_.hairFoam has a fixed 50 places and touchShower uses every one without a null test. The
    // table must therefore have exactly as many entries as the array.
    for (std::size_t i = 0; i < kHairFoam.size(); ++i) {
        const Row r{.file = kFoamPartImage, .z = kFoamPartZ, .x = kHairFoam[i].x, .y = kHairFoam[i].y,
                    .scale = Scale::Mean, .k = kFoamPartScale, .opacity = 0};
        Sprite* part = layout::addSprite(r, parents());
        // ScaleTo sets an absolute scale, so the screen's mean scale has to be multiplied in; the
        // bare factors would give the wrong size on other screens.
        part->runAction(RepeatForever::create(Sequence::create(
            {ScaleTo::create(kFoamPartStep, m * kFoamPartSwell), ScaleTo::create(kFoamPartStep, m * kFoamPartScale)})));
        // Neighbours turn against each other.
        const float turn = (i % 2 == 1) ? -kFoamPartTurn : kFoamPartTurn;
        // This runs beside the swelling, which touches only the scale. The two turns cancel out,
        // so the part does not slowly rotate away.
        part->runAction(RepeatForever::create(
            Sequence::create({RotateBy::create(kFoamPartStep, turn), RotateBy::create(kFoamPartStep, -turn)})));
        p_.hairFoam[i] = part;
    }
}

void BathView::buildDrops() {
    // As with the hair foam, the table must fill p_.drops completely, since showAllDrops goes
    // through the whole array without a null test.
    for (std::size_t i = 0; i < kDrops.size(); ++i) {
        Sprite* d = layout::addSprite(atRaw(kDropImage, kDropZ, kDrops[i], kDropScale, kDropOpacity), parents());
        d->setVisible(false);
        // Each drop keeps its own pace; they drip from the start, shown or not.
        const float secs = float(random::range(kDripLo, kDripHi, "drip pace") / kDripDivisor);
        // Drawn once per drop, outside the loop, so a drop fades to the same level on every fall
        // while its neighbours differ.
        const int faded = random::range(kDripFadeLo, kDripFadeHi, "drip fade");
        d->runAction(RepeatForever::create(Sequence::create({
            Spawn::create({MoveBy::create(secs, {0, -kDripFall}), FadeTo::create(secs, faded)}),
            CallFunc::create([d] {
                // Adds back exactly what MoveBy took away: a drop at 300 with a fall of 20 reaches
                // 280 and is put back at 300. Changing one distance without the other would make
                // the drops creep.
                d->setPosition(d->getPosition() + Vec2(0, kDripFall));
                d->setOpacity(kDropOpacity);
            }),
        })));
        p_.drops[i] = d;
    }
}

void BathView::buildProgress() {
    p_.progressBack = layout::addSprite(kProgressBack, parents());
    p_.progress = layout::addBar(kProgressBar, this, 0);
    p_.progress->setBarChangeRate(kProgressRate);
    p_.progress->setMidpoint(kProgressMidpoint);
}

// ---------------------------------------------------------------- face rig

void BathView::breath_animation_start() { face::bathBreathing(p_.body); }

void BathView::charEyeBlink() {
    // The list is built on the first blink and then shared by all later ones, also on later visits
    // to the bath.
    static const auto files = face::blinkFrames(kLidFrames);
    face::playFrames(p_.lids, files, kBlinkFrameSecs);
}

void BathView::charEyeRotateStart(Vec2 pointInFace) { s_.eyes.follow(pointInFace); }

void BathView::charEyeRotateStop() { s_.eyes.goHome(); }

// Shows one lip frame and, if the expression has a return time, schedules the smile. With a time
// of zero nothing is unscheduled, so a return left by an earlier expression still comes.
void BathView::expression(const Expression& e) {
    p_.lips->stopAllActions();
    face::showFrame(p_.lips, e.lips, kExpressionFrameSecs);
    if (e.backToSmileAfter > 0) {
        // Only the latest expression's return counts.
        unschedule("charSmileAnim");
        once("charSmileAnim", e.backToSmileAfter, [this] { charSmileAnim(); });
    }
}

void BathView::charSmileAnim() { expression(kSmile); }
void BathView::charSadAnim() { expression(kSad); }
void BathView::charIritateExpression() { expression(kIrritated); }

void BathView::charSoulExpression() {
    // Eyes closed until the next blink, a whole interval away.
    p_.lids->stopAllActions();
    // Taking the timer off and setting it again starts a fresh interval; otherwise a blink that
    // was nearly due would open the eyes at once.
    unschedule("charEyeBlink");
    face::showFrame(p_.lids, kLidsClosed, kExpressionFrameSecs);
    schedule("charEyeBlink", [this](float) { charEyeBlink(); }, kBlinkEvery);
    expression(kSoul);
}

// ---------------------------------------------------------------- shared steps

void BathView::SetTouchON() { s_.touchGate = kGateReady; }

// Shuts the gate and starts the reopening time afresh, so the last call decides. Closed for 5
// seconds and closed again for 1 second at second 2, it opens at second 3.
void BathView::closeGate(float reopenAfter) {
    s_.touchGate = kGateClosed;
    unschedule("SetTouchON");
    once("SetTouchON", reopenAfter, [this] { SetTouchON(); });
}

// The caller passes the flag of its own activity, so repeating the same one adds nothing. Because
// the count moves only on a new flag, it meets kActivities once and the reward cannot come twice.
void BathView::countActivity(bool& done) {
    if (done) return;
    done = true;
    ++s_.stageCount;
    if (s_.stageCount != kActivities) return;
    // The background only serves to run the delay, so stopping its actions during the wait would
    // also cancel the reward.
    p_.background->runAction(Sequence::create({DelayTime::create(kRewardDelay), CallFunc::create([this] {
                                                AddPhaseCompletedParticle(this);
                                                if (p_.settingPanel) p_.settingPanel->pulseLevelButton();
                                            })}));
}

void BathView::toolBurst(Vec2 at) {
    // Finished bursts take themselves away, so taps do not pile them up.
    AddParticle(this, at);
}

// The offset is added as it stands, without going through designPoint, and the point follows the
// body wherever it is.
Vec2 BathView::bodyBurstPoint() const { return p_.body->getPosition() + kBodyBurstOffset; }

void BathView::hideHand(Node* hand) {
    // Stopped before parking, so that a movement still running cannot pull the hand back into
    // view.
    hand->stopAllActions();
    hand->setPosition(kParkedFar);
}

void BathView::hideHintHandFully(bool dropPendingPrompt) {
    p_.hintHand->setPosition(designPoint(kHintHandAway.x, kHintHandAway.y));
    p_.hintHand->setRotation(0);
    p_.hintHand->setOpacity(0);
    p_.hintHand->stopAllActions();
    // A caller that wants a new prompt must schedule it after this call, as openTap and
    // touchShower do, or it is dropped here.
    if (dropPendingPrompt) unschedule("showIndicator");
}

void BathView::showAllDrops() {
    for (Sprite* d : p_.drops) d->setVisible(true);
}

// Each call adds one step until the bar has reached the mark; the call after that hides and
// empties it. With a mark of 100 and a step of 5, the call at 95 draws 100 and the next one
// clears. Only the bar is made visible here, not its back.
void BathView::showProgress() {
    if (p_.progress->getPercentage() < kProgressFullMark) {
        p_.progress->setOpacity(255);
        p_.progress->setPercentage(p_.progress->getPercentage() + kProgressStep);
    } else {
        p_.progressBack->setOpacity(0);
        p_.progress->setPercentage(0);
        p_.progress->setOpacity(0);
    }
}

void BathView::resetProgress() {
    // Filling the bar first makes showProgress take its clearing branch, so the hiding is written
    // in one place. This needs a full mark of 100 or less.
    p_.progress->setPercentage(100);
    showProgress();
}

void BathView::startRubSound(unsigned& id, const char* file, float every) {
    // One flag serves all rub sounds, so a sound for one tool also holds back another's. A refused
    // call leaves id as it was, still naming the last sound played.
    if (!s_.rubSoundReady) return;
    s_.rubSoundReady = false;
    once("soundSFX_ON", every, [this] { soundSFX_ON(); });
    id = playEffect(file);
}

std::string BathView::invariantProblem() const {
    // Gives the first problem found, or an empty string when all ranges hold. The upper bounds of
    // the enums are written as numbers, so a new state needs its bound raised here too.
    for (std::string p : {outOfRange("stageCount", s_.stageCount, 0, kActivities),
                          outOfRange("wipedDrops", s_.wipedDrops, 0, int(kDrops.size())),
                          outOfRange("hairState", int(s_.hairState), 0, 3), outOfRange("bodyState", int(s_.bodyState), 0, 2),
                          outOfRange("showerMode", int(s_.showerMode), 0, 2)})
        if (!p.empty()) return p;
    return {};
}
