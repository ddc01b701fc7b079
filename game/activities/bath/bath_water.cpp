// The bath's water: the tap filling the tub (and the overflow while it runs
// on), the icons sliding in on the first filling, and the shower head with
// its automatic rinse and its free shower.
#include <array>
#include <string>
#include <utility>
#include <vector>

#include "engine/actions/containers.h"
#include "engine/actions/eases.h"
#include "engine/actions/instants.h"
#include "engine/actions/intervals.h"
#include "engine/audio/audio.h"
#include "game/frame/globals.h"
#include "game/frame/scale.h"
#include "game/activities/bath/bath_tools_layout.h"
#include "game/activities/bath/bath_view.h"
#include "game/activities/bath/bath_water_layout.h"
#include "game/common/effects.h"

using namespace reef;
using namespace bath;

namespace {

float mean() { return float(ScaleMean()); }

template <std::size_t N>
std::vector<std::string> fileList(const std::array<const char*, N>& names) {
    return std::vector<std::string>(names.begin(), names.end());
}

}  // namespace

// ---------------------------------------------------------------- tap

void BathView::touchTap() {
    if (!kTapRect.containsPoint(location)) return;
    if (tubFull) closeTap();
    else openTap();
}

void BathView::closeTap() {
    if (waterLoopId != 0) AudioEngine::get().stopEffect(waterLoopId);
    playEffect(kTapSound);
    if (splash) {
        splash->removeFromParent();
        splash = nullptr;
    }
    tapStream->stopAllActions();
    tapStream->setOpacity(0);
    tapStream->setScale(0);
    tubBack->stopAllActions();
    tubFront->stopAllActions();
    // From wherever it is: the calm water creeps up a little each time.
    tubFront->setPosition(tubFront->getPosition() + Vec2(0, kCalmRise));
    tubFront->runAction(RepeatForever::create(Animate::create(fileList(kCalmFrames), kCalmFrameSecs)));
    tubFull = false;
    waterOverFlow();
    closeGate(kGateAfterTapOff);
    if (!generalHintStarted) {
        generalHintStarted = true;
        indication_all();
    }
    hideHintHandFully();
}

void BathView::openTap() {
    playEffect(kTapSound);
    waterLoopId = AudioEngine::get().playEffect(kFillLoop, true, 1.0f, 0.0f, 1.0f);
    hideHintHandFully();
    tapStream->runAction(
        Sequence::create({FadeTo::create(kStreamFadeSecs, 255), ScaleTo::create(kStreamGrowSecs, mean())}));
    const float fullX = float(ScaleX() * kWaterFull), fullY = float(ScaleY() * kWaterFull);
    for (auto [water, to] : {std::pair{tubBack, kWaterBackFull}, std::pair{tubFront, kWaterFrontFull}}) {
        water->runAction(Sequence::create({DelayTime::create(kWaterDelay), FadeTo::create(kWaterFadeSecs, 255),
                                           Spawn::create({ScaleTo::create(kWaterFillSecs, fullX, fullY),
                                                          MoveTo::create(kWaterFillSecs, designPoint(to.x, to.y))})}));
    }
    once("waterFallParticle", kSplashAfter, [this] { waterFallParticle(); });

    if (tubBack->getScaleX() < float(ScaleX())) {
        // The very first filling.
        once("waterTubFull", kTubFullAfter, [this] { waterTubFull(); });
        closeGate(kGateWhileFilling);
    } else {
        tubFull = true;
        once("waterOverFlow", kOverflowAgainAfter, [this] { waterOverFlow(); });
        closeGate(kGateWhileRefilling);
    }
    if (!tapHintDone) {
        hintStep = HintStep::Tap;
        tapHintDone = true;
        once("showIndicator", kTapPromptAfter, [this] { showIndicator(); });
    }
}

void BathView::waterFallParticle() {
    Ptr<ParticleSystem> p = ParticleSystem::create(kSplashParticle);
    p->setPosition(designPoint(kSplashAt.x, kSplashAt.y));
    p->setScale(mean());
    addChild(p.get(), kSplashZ);
    splash = p.get();
}

void BathView::waterTubFull() {
    tubFull = true;
    waterOverFlow();
    playEffect(kBathVoice);
    toolBurst(tubFront->getPosition());
    background->runAction(Sequence::create(
        {DelayTime::create(kIconEntrySoundAfter), CallFunc::create([] { playEffect(kIconEntrySound); })}));
    slideIconsIn();
}

void BathView::slideIconsIn() {
    const float m = mean();
    auto slideTo = [m](Sprite* icon, Vec2 slot) {
        const Vec2 at = designPoint(slot.x, slot.y) + Vec2(float(I5_Width), 0);
        icon->runAction(EaseBackOut(MoveTo::create(kSlideInSecs, at)));
        icon->runAction(RepeatForever::create(
            Sequence::create({ScaleTo::create(kIconPulseStep, m * kIconPulse), ScaleTo::create(kIconPulseStep, m)})));
    };
    for (int i = 0; i < 3; ++i) slideTo(shampooIcons[i], kShampooSlots[i]);
    for (int i = 0; i < 3; ++i) slideTo(flowerIcons[i], kFlowerSlots[i]);
    for (int i = 0; i < 3; ++i) slideTo(soapIcons[i], kSoapSlots[i]);
    for (int i = 0; i < 3; ++i) slideTo(bubbleIcons[i], kBubbleSlots[i]);
}

void BathView::waterOverFlow() {
    const float m = mean();
    if (tubFull) {
        overflowBack->runAction(
            Sequence::create({FadeTo::create(kOverflowFadeSecs, 255), ScaleTo::create(kOverflowGrowSecs, m)}));
        overflowSide->runAction(Sequence::create({DelayTime::create(kOverflowSideDelay),
                                                  FadeTo::create(kOverflowFadeSecs, 255),
                                                  Animate::create(fileList(kOverflowFrames), kOverflowFrameSecs)}));
    } else {
        overflowBack->runAction(Sequence::create(
            {FadeTo::create(kOverflowFadeSecs, 0), ScaleTo::create(kOverflowFadeSecs, m * kOverflowRest)}));
        overflowSide->runAction(FadeTo::create(kOverflowFadeSecs, 0));
    }
}

// ---------------------------------------------------------------- shower

void BathView::touchShower() {
    const Rect head(kShowerRect.origin.x * float(ScaleX()), kShowerRect.origin.y * float(ScaleY()),
                    kShowerRect.size.width * float(ScaleX()), kShowerRect.size.height * float(ScaleY()));
    if (!head.containsPoint(location)) return;
    countActivity(showerUsed);
    wipedDrops = 0;

    auto startLoop = [this] {
        playEffect(kButtonSound);
        showerLoopId = AudioEngine::get().playEffect(kShowerLoop, true, 1.0f, 0.0f, 1.0f);
    };
    auto armTowelPrompt = [this] {
        if (hintLevel >= HintLevel::Towel) return;
        hintStep = HintStep::Towel;
        hintLevel = HintLevel::Towel;
        once("showIndicator", kTowelPromptAfter, [this] { showIndicator(); });
    };
    auto soulSoon = [this] {
        unschedule("charSoulExpression");
        once("charSoulExpression", kSoulAfter, [this] { charSoulExpression(); });
    };

    if (hairState == Hair::Foamed && showerMode == Shower::Off) {
        // Rinse the hair.
        soulSoon();
        startLoop();
        hideHintHandFully();
        armTowelPrompt();
        showAllDrops();
        shower->resetSystem();
        hairState = Hair::Rinsing;
        showerMode = Shower::Rinse;
        for (Sprite* part : hairFoam) part->runAction(FadeTo::create(kRinseSecs, 0));
        once("showerDone", kRinseDone, [this] { showerDone(); });
    } else if (bodyState == Body::Foamed && showerMode == Shower::Off) {
        // Rinse the body; the drops show once the water has run down.
        soulSoon();
        hideHintHandFully();
        startLoop();
        armTowelPrompt();
        shower->resetSystem();
        toolPanel->runAction(
            Sequence::create({DelayTime::create(kBodyDropsAfter), CallFunc::create([this] { showAllDrops(); })}));
        bodyState = Body::Rinsing;
        showerMode = Shower::Rinse;
        for (Sprite* foam : bodyFoams) foam->runAction(FadeTo::create(kRinseSecs, 0));
        once("showerDone", kRinseDone, [this] { showerDone(); });
    } else if (showerMode == Shower::Rinse) {
        // A rinse is running.
    } else if (showerMode == Shower::Free) {
        // The free shower goes off; the towel may dry her now.
        if (showerLoopId != 0) AudioEngine::get().stopEffect(showerLoopId);
        towelIcon->setOpacity(255);
        shower->stopSystem();
        showerMode = Shower::Off;
        towelReady = true;
    } else {
        // A free shower, washing away whatever was not rubbed in.
        showerMode = Shower::Free;
        showAllDrops();
        shower->resetSystem();
        resetProgress();
        startLoop();
        hideHintHandFully();
        for (Sprite* foam : bodyFoams) foam->runAction(FadeTo::create(kFreeShowerRinseSecs, 0));
        for (Sprite* part : hairFoam) part->runAction(FadeTo::create(kFreeShowerRinseSecs, 0));
        if (hairState == Hair::Poured) {
            shampooBlob->runAction(FadeTo::create(kFreeShowerRinseSecs, 0));
            hairState = Hair::Clean;
        }
    }
}

void BathView::showerDone() {
    if (hairState == Hair::Rinsing) hairState = Hair::Clean;
    if (bodyState == Body::Rinsing) bodyState = Body::Clean;
    if (showerLoopId != 0) AudioEngine::get().stopEffect(showerLoopId);
    unschedule("charSmileAnim");
    once("charSmileAnim", kSmileAfterRinse, [this] { charSmileAnim(); });
    towelIcon->setOpacity(255);
    shower->stopSystem();
    toolBurst(bodyBurstPoint());
    tapHintDone = true;
    showerMode = Shower::Off;
    towelReady = true;
}
