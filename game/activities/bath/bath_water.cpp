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

// Runs the tub's water and the shower, each from a touch that chooses its action by the current
// state. The tap goes by tubFull: the first filling sets it late, through waterTubFull, a refill
// sets it at once, and closing clears it. The shower goes by the hair, body and shower states; a
// rinse ends by timer in showerDone, a free shower by another touch. Both keep the handle of their
// looping sound in s_ so that it can be stopped later.
float mean() { return float(ScaleMean()); }

template <std::size_t N>
std::vector<std::string> fileList(const std::array<const char*, N>& names) {
    return std::vector<std::string>(names.begin(), names.end());
}

}  // namespace

// ---------------------------------------------------------------- tap

void BathView::touchTap() {
    if (!kTapRect.containsPoint(location)) return;
    // tubFull really means that the tub is full and the tap still running. closeTap clears it
    // although the water stays in the tub, so the next touch opens the tap again.
    if (s_.tubFull) closeTap();
    else openTap();
}

void BathView::closeTap() {
    // A handle of zero means no loop was started.
    if (s_.waterLoopId != 0) AudioEngine::get().stopEffect(s_.waterLoopId);
    playEffect(kTapSound);
    // The splash comes from a timer and may not exist. The pointer is cleared because the scene
    // owned the node and may free it on removal.
    if (p_.splash) {
        p_.splash->removeFromParent();
        p_.splash = nullptr;
    }
    // The stream may still be fading in or growing; left running, those actions would overwrite
    // the zero values set next.
    p_.tapStream->stopAllActions();
    p_.tapStream->setOpacity(0);
    p_.tapStream->setScale(0);
    p_.tubBack->stopAllActions();
    p_.tubFront->stopAllActions();
    // From wherever it is: the calm water creeps up a little each time.
    p_.tubFront->setPosition(p_.tubFront->getPosition() + Vec2(0, kCalmRise));
    p_.tubFront->runAction(RepeatForever::create(Animate::create(fileList(kCalmFrames), kCalmFrameSecs)));
    // Must come before waterOverFlow, which reads this flag to choose between starting the
    // overflow and fading it out.
    s_.tubFull = false;
    waterOverFlow();
    closeGate(kGateAfterTapOff);
    // The general hints are started by the first closing only; later closings skip them.
    if (!s_.generalHintStarted) {
        s_.generalHintStarted = true;
        indication_all();
    }
    hideHintHandFully();
}

void BathView::openTap() {
    playEffect(kTapSound);
    s_.waterLoopId = AudioEngine::get().playEffect(kFillLoop, true, 1.0f, 0.0f, 1.0f);
    hideHintHandFully();
    // closeTap leaves the stream at zero opacity and zero scale, so fading and then growing plays
    // the same way at each opening.
    p_.tapStream->runAction(
        Sequence::create({FadeTo::create(kStreamFadeSecs, 255), ScaleTo::create(kStreamGrowSecs, mean())}));
    const float fullX = float(ScaleX() * kWaterFull), fullY = float(ScaleY() * kWaterFull);
    // Both layers share one timing so that they rise together. On a refill they are already full
    // size, and the move brings the front layer back down from the rise closeTap gave it.
    for (auto [water, to] : {std::pair{p_.tubBack, kWaterBackFull}, std::pair{p_.tubFront, kWaterFrontFull}}) {
        water->runAction(Sequence::create({DelayTime::create(kWaterDelay), FadeTo::create(kWaterFadeSecs, 255),
                                           Spawn::create({ScaleTo::create(kWaterFillSecs, fullX, fullY),
                                                          MoveTo::create(kWaterFillSecs, designPoint(to.x, to.y))})}));
    }
    once("waterFallParticle", kSplashAfter, [this] { waterFallParticle(); });

    // The back water starts small and ends at kWaterFull times ScaleX. With a ScaleX of 1, a scale
    // of 0.6 means a first filling and 1 or more means a refill, so kWaterFull must not be below
    // 1.
    if (p_.tubBack->getScaleX() < float(ScaleX())) {
        // The very first filling.
        once("waterTubFull", kTubFullAfter, [this] { waterTubFull(); });
        // tubFull is still false during the filling, so a second touch on the tap would open it
        // again. The gate has to stay shut until waterTubFull has run.
        closeGate(kGateWhileFilling);
    } else {
        // Set at once, so the next touch closes the tap. The overflow follows by timer and reads
        // the flag only when it fires.
        s_.tubFull = true;
        once("waterOverFlow", kOverflowAgainAfter, [this] { waterOverFlow(); });
        closeGate(kGateWhileRefilling);
    }
    // Given at most once, and not at all if a rinse has finished before, since showerDone sets the
    // flag too. It is scheduled after hideHintHandFully, which would drop it.
    if (!s_.tapHintDone) {
        s_.hintStep = HintStep::Tap;
        s_.tapHintDone = true;
        once("showIndicator", kTapPromptAfter, [this] { showIndicator(); });
    }
}

void BathView::waterFallParticle() {
    Ptr<ParticleSystem> p = ParticleSystem::create(kSplashParticle);
    p->setPosition(designPoint(kSplashAt.x, kSplashAt.y));
    p->setScale(mean());
    addChild(p.get(), kSplashZ);
    // Kept so that closeTap can remove the splash; the scene holds the node itself.
    p_.splash = p.get();
}

void BathView::waterTubFull() {
    // Set before the overflow starts, because waterOverFlow would otherwise take its fading
    // branch.
    s_.tubFull = true;
    waterOverFlow();
    playEffect(kBathVoice);
    toolBurst(p_.tubFront->getPosition());
    p_.background->runAction(Sequence::create(
        {DelayTime::create(kIconEntrySoundAfter), CallFunc::create([] { playEffect(kIconEntrySound); })}));
    // Belongs to the first filling only: each call adds another endless pulse to every icon.
    slideIconsIn();
}

void BathView::slideIconsIn() {
    const float m = mean();
    auto slideTo = [m](Sprite* icon, Vec2 slot) {
        // The width is added after designPoint, so it is in screen units and must not be scaled
        // again.
        const Vec2 at = designPoint(slot.x, slot.y) + Vec2(float(I5_Width), 0);
        // The slide changes only the position and the pulse only the scale, so both can run on one
        // icon at the same time.
        icon->runAction(EaseBackOut(MoveTo::create(kSlideInSecs, at)));
        icon->runAction(RepeatForever::create(
            Sequence::create({ScaleTo::create(kIconPulseStep, m * kIconPulse), ScaleTo::create(kIconPulseStep, m)})));
    };
    for (int i = 0; i < 3; ++i) slideTo(p_.shampooIcons[i], kShampooSlots[i]);
    for (int i = 0; i < 3; ++i) slideTo(p_.flowerIcons[i], kFlowerSlots[i]);
    for (int i = 0; i < 3; ++i) slideTo(p_.soapIcons[i], kSoapSlots[i]);
    for (int i = 0; i < 3; ++i) slideTo(p_.bubbleIcons[i], kBubbleSlots[i]);
}

void BathView::waterOverFlow() {
    const float m = mean();
    if (s_.tubFull) {
        p_.overflowBack->runAction(
            Sequence::create({FadeTo::create(kOverflowFadeSecs, 255), ScaleTo::create(kOverflowGrowSecs, m)}));
        p_.overflowSide->runAction(Sequence::create({DelayTime::create(kOverflowSideDelay),
                                                  FadeTo::create(kOverflowFadeSecs, 255),
                                                  Animate::create(fileList(kOverflowFrames), kOverflowFrameSecs)}));
    } else {
        // The shrinking comes after the fade, when the overflow can no longer be seen, and leaves
        // it small so that it can grow again next time.
        p_.overflowBack->runAction(Sequence::create(
            {FadeTo::create(kOverflowFadeSecs, 0), ScaleTo::create(kOverflowFadeSecs, m * kOverflowRest)}));
        p_.overflowSide->runAction(FadeTo::create(kOverflowFadeSecs, 0));
    }
}

// ---------------------------------------------------------------- shower

void BathView::touchShower() {
    // The table holds design units while the touch is in screen units, so each axis gets its own
    // scale: an x of 100 with a ScaleX of 1.5 becomes 150.
    const Rect head(kShowerRect.origin.x * float(ScaleX()), kShowerRect.origin.y * float(ScaleY()),
                    kShowerRect.size.width * float(ScaleX()), kShowerRect.size.height * float(ScaleY()));
    if (!head.containsPoint(location)) return;
    countActivity(s_.showerUsed);
    // Any touch on the shower head restarts the count of wiped drops, even one during a rinse that
    // changes nothing else.
    s_.wipedDrops = 0;

    auto startLoop = [this] {
        playEffect(kButtonSound);
        s_.showerLoopId = AudioEngine::get().playEffect(kShowerLoop, true, 1.0f, 0.0f, 1.0f);
    };
    auto armTowelPrompt = [this] {
        // The hint level only goes up here, so the towel prompt is armed once and a later level is
        // not lowered.
        if (s_.hintLevel >= HintLevel::Towel) return;
        s_.hintStep = HintStep::Towel;
        s_.hintLevel = HintLevel::Towel;
        once("showIndicator", kTowelPromptAfter, [this] { showIndicator(); });
    };
    auto soulSoon = [this] {
        unschedule("charSoulExpression");
        once("charSoulExpression", kSoulAfter, [this] { charSoulExpression(); });
    };

    // Hair goes before body. If both are foamed, the first touch rinses the hair, and once
    // showerDone has set the mode to Off a second touch rinses the body.
    if (s_.hairState == Hair::Foamed && s_.showerMode == Shower::Off) {
        // Rinse the hair.
        soulSoon();
        startLoop();
        hideHintHandFully();
        armTowelPrompt();
        showAllDrops();
        p_.shower->resetSystem();
        // This state tells showerDone which part to make clean, and Shower::Rinse makes further
        // touches do nothing until then.
        s_.hairState = Hair::Rinsing;
        s_.showerMode = Shower::Rinse;
        for (Sprite* part : p_.hairFoam) part->runAction(FadeTo::create(kRinseSecs, 0));
        once("showerDone", kRinseDone, [this] { showerDone(); });
    } else if (s_.bodyState == Body::Foamed && s_.showerMode == Shower::Off) {
        // Rinse the body; the drops show once the water has run down.
        soulSoon();
        hideHintHandFully();
        startLoop();
        armTowelPrompt();
        p_.shower->resetSystem();
        // The tool panel only carries the delay here; nothing about the panel itself changes.
        p_.toolPanel->runAction(
            Sequence::create({DelayTime::create(kBodyDropsAfter), CallFunc::create([this] { showAllDrops(); })}));
        s_.bodyState = Body::Rinsing;
        s_.showerMode = Shower::Rinse;
        for (Sprite* foam : p_.bodyFoams) foam->runAction(FadeTo::create(kRinseSecs, 0));
        once("showerDone", kRinseDone, [this] { showerDone(); });
    } else if (s_.showerMode == Shower::Rinse) {
        // A rinse is running.
    } else if (s_.showerMode == Shower::Free) {
        // The free shower goes off; the towel may dry her now.
        if (s_.showerLoopId != 0) AudioEngine::get().stopEffect(s_.showerLoopId);
        p_.towelIcon->setOpacity(255);
        p_.shower->stopSystem();
        s_.showerMode = Shower::Off;
        s_.towelReady = true;
    } else {
        // A free shower, washing away whatever was not rubbed in.
        s_.showerMode = Shower::Free;
        // Reached with the shower off and neither hair nor body foamed. The drops show at once,
        // and the towel becomes ready only when a further touch turns the shower off.
        showAllDrops();
        p_.shower->resetSystem();
        // Unfinished rubbing is lost with the foam, so the progress bar goes back to empty and
        // hidden.
        resetProgress();
        startLoop();
        hideHintHandFully();
        for (Sprite* foam : p_.bodyFoams) foam->runAction(FadeTo::create(kFreeShowerRinseSecs, 0));
        for (Sprite* part : p_.hairFoam) part->runAction(FadeTo::create(kFreeShowerRinseSecs, 0));
        // Shampoo that was poured but not foamed is washed off directly, without Hair::Rinsing,
        // because no showerDone follows a free shower.
        if (s_.hairState == Hair::Poured) {
            p_.shampooBlob->runAction(FadeTo::create(kFreeShowerRinseSecs, 0));
            s_.hairState = Hair::Clean;
        }
    }
}

void BathView::showerDone() {
    // Only the part being rinsed becomes clean; one that is still Foamed keeps its state for the
    // next touch.
    if (s_.hairState == Hair::Rinsing) s_.hairState = Hair::Clean;
    if (s_.bodyState == Body::Rinsing) s_.bodyState = Body::Clean;
    if (s_.showerLoopId != 0) AudioEngine::get().stopEffect(s_.showerLoopId);
    // The soul expression may have its own return to the smile pending under this key; the smile
    // is timed from the end of the rinse instead.
    unschedule("charSmileAnim");
    once("charSmileAnim", kSmileAfterRinse, [this] { charSmileAnim(); });
    p_.towelIcon->setOpacity(255);
    p_.shower->stopSystem();
    toolBurst(bodyBurstPoint());
    // Keeps openTap from giving its tap prompt after a rinse has been completed.
    s_.tapHintDone = true;
    s_.showerMode = Shower::Off;
    s_.towelReady = true;
}
