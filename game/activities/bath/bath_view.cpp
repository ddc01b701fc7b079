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

namespace bath {
int temp = 0;
}  // namespace bath

Ptr<Scene> BathView::createScene() { return createScreenSceneOf<BathView>(ScreenId::Bath); }

namespace {

float mean() { return float(ScaleMean()); }

Row atRaw(const char* image, int z, Vec2 p, float scale, std::uint8_t opacity) {
    return {.file = image, .z = z, .x = p.x, .y = p.y, .pos = Pos::Raw, .scale = Scale::Custom, .k = scale, .ky = scale,
            .opacity = opacity};
}

}  // namespace

// ---------------------------------------------------------------- building

Sprite* BathView::place(const Row& r, const char* image) {
    Node* parent = this;
    if (r.parent == P::Body && body) parent = body;
    if (r.parent == P::Face && face) parent = face;
    if (r.parent == P::ShampooInHand && shampooInHand) parent = shampooInHand;
    return layout::addSprite(r, parent, image);
}

bool BathView::init() {
    if (!begin(ScreenId::Bath)) return false;

    // The key listener is made and left off: the back key does nothing here.
    // The dispatcher's switch is left as it is.
    wireInput();
    demoClass::AISPromotion_HideMoreButton();
    EnableTouch();
    announce();

    voiceReady = true;
    rubSoundReady = true;
    touchGate = kGateReady;
    bodyFoamIndex = 1;
    stageCount = 0;

    toolHand = place(kToolHand);
    background = place(kBackground);
    if (Ptr<SettingPanel> panel = SettingPanel::create()) {
        addChild(panel.get(), kPanelZ);
        settingPanel = panel.get();
    }
    buildCharacter();
    buildPanel();

    circle = place(kCircle);
    circle->runAction(RepeatForever::create(EaseBounceInOut(Sequence::create(
        {ScaleTo::create(kCircleShrinkSecs, kCircleSmall), ScaleTo::create(kCircleGrowSecs, kCircleBig)}))));
    hintHand = place(kHintHand);
    hintHand->setFlippedX(true);

    buildWater();
    buildTools();

    Ptr<ParticleSystem> spray = ParticleSystem::create(kShowerParticle);
    spray->setPosition(designPoint(kShowerAt.x, kShowerAt.y));
    spray->setScale(mean());
    addChild(spray.get(), kShowerZ);
    spray->stopSystem();
    shower = spray.get();

    buildDrops();
    buildProgress();
    towelInHand = place(kTowelInHand);

    once("breath_animation_start", kBreathStartAfter, [this] { breath_animation_start(); });
    schedule("charEyeBlink", [this](float) { charEyeBlink(); }, kBlinkEvery);

    hintStep = HintStep::Tap;
    once("showIndicator", kFirstPromptAfter, [this] { showIndicator(); });
    return true;
}

void BathView::buildCharacter() {
    body = place(kBody);
    // Standing on its feet: centred at the row's y whatever the image's height.
    const float h = body->getContentSize().height;
    body->setPosition(designPoint(kBody.x, kBody.y - h / 2));

    face = place(kFace);
    ear = place(kEar);
    browL = place(kBrowL);
    browR = place(kBrowR);
    hair = place(kHair);
    hair->setScaleX(kHairScaleX);
    eyeBackL = place(kEyeBackL);
    eyeballL = place(kEyeballL);
    eyeBackR = place(kEyeBackR);
    eyeballR = place(kEyeballR);
    lids = place(kLids);
    lips = place(kLips);

    eyes.left = eyeballL;
    eyes.right = eyeballR;
    eyes.saveHomes();
    eyes.factor = kEyeFollowFactor;
}

void BathView::buildPanel() {
    toolPanel = place(kToolPanel);
    for (int i = 0; i < 3; ++i) shampooIcons[i] = place(kShampooIcons[i]);
    for (int i = 0; i < 3; ++i) flowerIcons[i] = place(kFlowerIcons[i]);
    for (int i = 0; i < 3; ++i) soapIcons[i] = place(kSoapIcons[i]);
    for (int i = 0; i < 3; ++i) bubbleIcons[i] = place(kBubbleIcons[i]);
    towelIcon = place(kTowelIcon);
}

void BathView::buildWater() {
    tubBack = place(kTubBack);
    tubFront = place(kTubFront);
    overflowBack = place(kOverflowBack);
    overflowSide = place(kOverflowSide);
    tapStream = place(kTapStream);
}

void BathView::buildTools() {
    floatingFlowers = place(kFloatingFlowers);
    const Vec2 drift = designPoint(kFlowerDrift.x, kFlowerDrift.y);
    floatingFlowers->runAction(RepeatForever::create(Sequence::create(
        {MoveBy::create(kFlowerDriftSecs, drift), MoveBy::create(kFlowerDriftSecs, Vec2(-drift.x, -drift.y))})));

    for (int c = 0; c < 3; ++c) {
        Ptr<ParticleSystem> p = ParticleSystem::create(kBubbleParticles[c]);
        p->setPosition(designPoint(kBubbleParticlesAt.x, kBubbleParticlesAt.y));
        p->setScale(mean());
        p->setVisible(false);
        addChild(p.get(), kBubbleParticlesZ);
        bubbleParticles[c] = p.get();
    }

    bathFoam = place(kBathFoam);
    const Vec2 sway = designPoint(kFoamDrift.x, kFoamDrift.y);
    bathFoam->runAction(RepeatForever::create(Sequence::create(
        {MoveBy::create(kFoamDriftSecs, sway), MoveBy::create(kFoamDriftSecs, Vec2(-sway.x, -sway.y))})));

    soapInHand = place(kSoapInHand);
    for (int i = 0; i < kBodyFoams; ++i) {
        char name[64];
        std::snprintf(name, sizeof name, kBodyFoamPattern, i + 1);
        bodyFoams[i] = place(kBodyFoam, name);
    }

    shampooInHand = place(kShampooInHand);
    shampooCap = place(kShampooCap);
    shampooStream = place(kShampooStream);
    shampooStream->setRotation(kShampooStreamRotation);
    shampooBlob = place(kShampooBlob);

    const float m = mean();
    for (std::size_t i = 0; i < kHairFoam.size(); ++i) {
        const Row r{.file = kFoamPartImage, .z = kFoamPartZ, .x = kHairFoam[i].x, .y = kHairFoam[i].y,
                    .scale = Scale::Mean, .k = kFoamPartScale, .opacity = 0};
        Sprite* part = place(r);
        part->runAction(RepeatForever::create(Sequence::create(
            {ScaleTo::create(kFoamPartStep, m * kFoamPartSwell), ScaleTo::create(kFoamPartStep, m * kFoamPartScale)})));
        // Neighbours turn against each other.
        const float turn = (i % 2 == 1) ? -kFoamPartTurn : kFoamPartTurn;
        part->runAction(RepeatForever::create(
            Sequence::create({RotateBy::create(kFoamPartStep, turn), RotateBy::create(kFoamPartStep, -turn)})));
        hairFoam[i] = part;
    }
}

void BathView::buildDrops() {
    for (std::size_t i = 0; i < kDrops.size(); ++i) {
        Sprite* d = place(atRaw(kDropImage, kDropZ, kDrops[i], kDropScale, kDropOpacity));
        d->setVisible(false);
        // Each drop keeps its own pace; they drip from the start, shown or not.
        const float secs = float(random::range(kDripLo, kDripHi, "drip pace") / kDripDivisor);
        const int faded = random::range(kDripFadeLo, kDripFadeHi, "drip fade");
        d->runAction(RepeatForever::create(Sequence::create({
            Spawn::create({MoveBy::create(secs, {0, -kDripFall}), FadeTo::create(secs, faded)}),
            CallFunc::create([d] {
                d->setPosition(d->getPosition() + Vec2(0, kDripFall));
                d->setOpacity(kDropOpacity);
            }),
        })));
        drops[i] = d;
    }
}

void BathView::buildProgress() {
    progressBack = place(kProgressBack);
    Ptr<Node> n = layout::make(kProgressBar);
    auto* bar = static_cast<ProgressTimer*>(n.get());
    bar->setBarChangeRate(kProgressRate);
    bar->setMidpoint(kProgressMidpoint);
    bar->setPercentage(0);
    layout::place(kProgressBar, bar, this);
    progress = bar;
}

// ---------------------------------------------------------------- face rig

void BathView::breath_animation_start() { face::bathBreathing(body); }

void BathView::charEyeBlink() {
    static const auto files = face::blinkFrames(kLidFrames);
    face::playFrames(lids, files, kBlinkFrameSecs);
}

void BathView::charEyeRotateStart(Vec2 pointInFace) { eyes.follow(pointInFace); }

void BathView::charEyeRotateStop() { eyes.goHome(); }

void BathView::expression(const Expression& e) {
    lips->stopAllActions();
    face::showFrame(lips, e.lips, kExpressionFrameSecs);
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
    lids->stopAllActions();
    unschedule("charEyeBlink");
    face::showFrame(lids, kLidsClosed, kExpressionFrameSecs);
    schedule("charEyeBlink", [this](float) { charEyeBlink(); }, kBlinkEvery);
    expression(kSoul);
}

// ---------------------------------------------------------------- shared steps

void BathView::SetTouchON() { touchGate = kGateReady; }

void BathView::closeGate(float reopenAfter) {
    touchGate = kGateClosed;
    unschedule("SetTouchON");
    once("SetTouchON", reopenAfter, [this] { SetTouchON(); });
}

void BathView::countActivity(bool& done) {
    if (done) return;
    done = true;
    ++stageCount;
    if (stageCount != kActivities) return;
    background->runAction(Sequence::create({DelayTime::create(kRewardDelay), CallFunc::create([this] {
                                                AddPhaseCompletedParticle(this);
                                                if (settingPanel) settingPanel->pulseLevelButton();
                                            })}));
}

void BathView::toolBurst(Vec2 at) {
    // Finished bursts take themselves away, so taps do not pile them up.
    AddParticle(this, at);
}

Vec2 BathView::bodyBurstPoint() const { return body->getPosition() + kBodyBurstOffset; }

void BathView::hideHand(Node* hand) {
    hand->stopAllActions();
    hand->setPosition(kParkedFar);
}

void BathView::hideHintHandFully(bool dropPendingPrompt) {
    hintHand->setPosition(designPoint(kHintHandAway.x, kHintHandAway.y));
    hintHand->setRotation(0);
    hintHand->setOpacity(0);
    hintHand->stopAllActions();
    if (dropPendingPrompt) unschedule("showIndicator");
}

void BathView::showAllDrops() {
    for (Sprite* d : drops) d->setVisible(true);
}

void BathView::showProgress() {
    if (progress->getPercentage() < kProgressFullMark) {
        progress->setOpacity(255);
        progress->setPercentage(progress->getPercentage() + kProgressStep);
    } else {
        progressBack->setOpacity(0);
        progress->setPercentage(0);
        progress->setOpacity(0);
    }
}

void BathView::resetProgress() {
    progress->setPercentage(100);
    showProgress();
}

void BathView::startRubSound(unsigned& id, const char* file, float every) {
    if (!rubSoundReady) return;
    rubSoundReady = false;
    once("soundSFX_ON", every, [this] { soundSFX_ON(); });
    id = playEffect(file);
}

std::string BathView::invariantProblem() const {
    for (std::string p : {outOfRange("stageCount", stageCount, 0, kActivities),
                          outOfRange("wipedDrops", wipedDrops, 0, int(kDrops.size())),
                          outOfRange("hairState", int(hairState), 0, 3), outOfRange("bodyState", int(bodyState), 0, 2),
                          outOfRange("showerMode", int(showerMode), 0, 2)})
        if (!p.empty()) return p;
    return {};
}
