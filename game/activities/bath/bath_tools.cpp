// The bath's touch handlers and the tools: flowers and bubble bath tapped
// into the water; shampoo picked, poured and rubbed in; soap rubbed on; the
// towel wiping the drops; every tool sent home when the finger lets go.
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "engine/actions/containers.h"
#include "engine/actions/instants.h"
#include "engine/actions/intervals.h"
#include "engine/audio/audio.h"
#include "game/common/file_names.h"
#include "game/frame/globals.h"
#include "game/frame/scale.h"
#include "game/activities/bath/bath_tools_layout.h"
#include "game/activities/bath/bath_view.h"
#include "game/activities/bath/bath_water_layout.h"
#include "game/common/effects.h"
#include "game/menus/panel/setting_panel.h"

using namespace reef;
using namespace bath;

namespace {

float sx() { return float(ScaleX()); }
float sy() { return float(ScaleY()); }

void stopSound(unsigned id) {
    if (id != 0) AudioEngine::get().stopEffect(id);
}

std::uint8_t raised(std::uint8_t o, int by) { return std::uint8_t(std::clamp(int(o) + by, 0, 255)); }

// 1..3 from a stored pick.
int slot(int index) { return std::clamp(index, 1, 3) - 1; }

}  // namespace

// ---------------------------------------------------------------- touches

bool BathView::onTouchBegan(Touch* t, Event*) {
    const Vec2 p = touchPoint(t);
    strokeFrom = p - Vec2(float(I5_Height), 0);
    if (touchGate == kGateClosed) return true;
    // One touch may do several of these.
    touchTap();
    touchFlowers();
    touchBubbles();
    touchShampooOrSoap();
    touchShower();
    touchTowel();
    return true;
}

void BathView::onTouchMoved(Touch* t, Event*) {
    Vec2 p = touchPoint(t);
    p.x -= float(I5_Height);
    location = p;
    charEyeRotateStart(face->convertToNodeSpace(convertToWorldSpace(p)));

    if (hairState == Hair::Clean && shampooHeld && !shampooReleased) {
        shampooInHand->setPosition(p + Vec2(0, kShampooLift * sy()));
        const Rect head(kHeadRect.origin.x * sx(), kHeadRect.origin.y * sy(), kHeadRect.size.width * sx(),
                        kHeadRect.size.height * sy());
        if (shampooInHand->getBoundingBox().intersectsRect(head)) pourShampoo();
    }
    if (hairState == Hair::Poured && touchGate != kGateClosed) rubShampoo(p);
    if (soapHeld && bodyState == Body::Clean && !soapReleased) rubSoap(p);
    if (towelHeld && towelReady) dryDrops();
}

void BathView::onTouchEnded(Touch* t, Event*) {
    touchPoint(t);
    // Rubbing stops with the finger, whatever was rubbing.
    stopSound(soapRubId);
    stopSound(shampooRubId);
    stopSound(towelSoundId);
    charEyeRotateStop();
    if (shampooHeld) releaseShampoo();
    if (soapHeld) releaseSoap();
    if (towelHeld) releaseTowel();
    if (touchGate == kGateReady) closeGate(kGateAfterTap);
    else if (touchGate == kGatePicked) closeGate(kGateAfterPick);
}

// ---------------------------------------------------------------- flowers and bubbles

bool BathView::touchFlowers() {
    for (int n = 0; n < 3; ++n) {
        if (!flowerIcons[n]->getBoundingBox().containsPoint(location)) continue;
        hideHand(toolHand);
        hintFlowerDone = true;
        floatingFlowers->setOpacity(255);
        floatingFlowers->setTexture(kFloatingFlowerImages[n]);
        countActivity(flowersDone);
        toolBurst(floatingFlowers->getPosition());
        indication_all();
        if (voiceReady) {
            unschedule("soundFlower");
            once("soundFlower", kVoiceAfterTap, [this] { soundFlower(); });
        }
        return true;
    }
    return false;
}

bool BathView::touchBubbles() {
    for (int n = 0; n < 3; ++n) {
        if (!bubbleIcons[n]->getBoundingBox().containsPoint(location)) continue;
        hideHand(toolHand);
        hintBubbleDone = true;
        bathFoam->setOpacity(255);
        bathFoam->setTexture(kBathFoamImages[n]);
        const int shown = int(kBubbleParticleOfIcon[n]);
        for (int c = 0; c < 3; ++c) bubbleParticles[c]->setVisible(c == shown);
        countActivity(bubblesDone);
        toolBurst(bathFoam->getPosition());
        indication_all();
        if (voiceReady) {
            unschedule("soundBubbles");
            once("soundBubbles", kVoiceAfterTap, [this] { soundBubbles(); });
        }
        return true;
    }
    return false;
}

// ---------------------------------------------------------------- picking

bool BathView::touchShampooOrSoap() {
    for (int i = 1; i <= 3; ++i) {
        // Hair and body are never foamed together.
        const bool shampooFree = shampooIcons[i - 1]->getBoundingBox().containsPoint(location) &&
                                 bodyFoams[0]->getOpacity() <= kBodyClear && !shampooHeld && hairState == Hair::Clean &&
                                 bodyState == Body::Clean && shampooInHand->getNumberOfRunningActions() == 0;
        if (shampooFree) {
            pickShampoo(i);
            return true;
        }
        const bool soapFree = soapIcons[i - 1]->getBoundingBox().containsPoint(location) && !soapHeld &&
                              bodyState == Body::Clean && hairState == Hair::Clean && soapInHand->getNumberOfRunningActions() == 0;
        if (soapFree) {
            pickSoap(i);
            return true;
        }
    }
    return false;
}

void BathView::pickShampoo(int i) {
    shampooReleased = false;
    hideHand(toolHand);
    shampooIndex = i;
    if (settingPanel) settingPanel->setVisible(false);
    circle->setPosition(kCircleOverHead);
    resetProgress();
    playEffect(kButtonSound);
    if (voiceReady) once("soundShampoo", kVoiceAfterTap, [this] { soundShampoo(); });
    shampooInHand->setTexture(numberedFile(kShampooInHandPattern, i));
    shampooInHand->setOpacity(255);
    shampooInHand->setPosition(location);
    shampooIcons[i - 1]->setOpacity(0);
    shampooCap->setPosition({(float(I5_Width) + kCapStep * float(i) + kCapBase) * sx(), kCapY * sy()});
    shampooCap->setOpacity(255);
    touchGate = kGatePicked;
    shampooHeld = true;
}

void BathView::pickSoap(int i) {
    soapReleased = false;
    if (settingPanel) settingPanel->setVisible(false);
    playEffect(kPickSound);
    hideHand(toolHand);
    if (towelReady) {
        // Soaping again cancels the towel.
        towelReady = false;
        progress->setPercentage(0);
        towelIcon->setOpacity(kTowelDimmed);
        playEffect(kPickSound);
    }
    soapInHand->setTexture(numberedFile(kSoapInHandPattern, i));
    soapInHand->setOpacity(255);
    soapInHand->setPosition(location);
    soapIndex = i;
    soapIcons[i - 1]->setOpacity(0);
    touchGate = kGatePicked;
    soapHeld = true;
    hideHintHandFully();
    hintStep = HintStep::RubSoap;
    showIndicator();
}

void BathView::touchTowel() {
    if (!towelReady) return;
    if (!towelIcon->getBoundingBox().containsPoint(location) || towelHeld) return;
    playEffect(kButtonSound);
    if (settingPanel) settingPanel->setVisible(false);
    towelIcon->setOpacity(0);
    towelInHand->setOpacity(255);
    towelInHand->setPosition(location);
    towelHeld = true;
    hideHintHandFully();
}

// ---------------------------------------------------------------- shampoo

void BathView::pourShampoo() {
    hintShampooDone = true;
    if (settingPanel) settingPanel->setVisible(true);
    circle->setPosition(kParkedFar);
    charIritateExpression();
    once("charSadAnim", kSadAfterPour, [this] { charSadAnim(); });
    closeGate(kGateAfterPour);
    once("soundShampooStream", kPourSoundAfter, [this] { soundShampooStream(); });
    hairState = Hair::Poured;

    shampooInHand->runAction(Sequence::create({MoveTo::create(kPourMoveSecs, designPoint(kPourAt.x, kPourAt.y)),
                                               RotateTo::create(kPourTiltSecs, kPourTilt)}));
    std::vector<std::string> pour;
    for (const char* pattern : kPourFramePatterns) pour.push_back(numberedFile(pattern, shampooIndex));
    shampooStream->runAction(Sequence::create({DelayTime::create(kStreamDelay), FadeTo::create(0.01, 255),
                                               Repeat::create(Animate::create(std::move(pour), kPourFrameSecs), kPourTimes),
                                               FadeTo::create(0.01, 0)}));
    shampooBlob->runAction(Sequence::create({DelayTime::create(kBlobDelay), DelayTime::create(kBlobWait),
                                             FadeTo::create(kBlobFadeSecs, 255),
                                             CallFunc::create([this] { toolBurst(kBlobBurstAt); })}));

    hideHintHandFully();
    hintStep = HintStep::RubShampoo;
    hintLevel = HintLevel::Shampoo;
    once("showIndicator", kRubPromptAfterPour, [this] { showIndicator(); });
}

void BathView::rubShampoo(Vec2 p) {
    charIritateExpression();
    progressBack->setOpacity(255);
    progress->setOpacity(255);
    hideHintHandFully(false);

    const Vec2 b = shampooBlob->getPosition();
    const Rect blobRect(b.x - kBlobRectLeft, b.y - kBlobRectDown, kBlobRectSize, kBlobRectSize);
    const Rect finger(p.x - kFingerHalf, p.y - kFingerHalf, 2 * kFingerHalf, 2 * kFingerHalf);
    if (!blobRect.intersectsRect(finger) || shampooBlob->getOpacity() < kBlobRubbable) return;

    charIritateExpression();
    startRubSound(shampooRubId, kShampooRubSound, kShampooRubEvery);
    shampooBlob->setOpacity(raised(shampooBlob->getOpacity(), -kFoamStep));
    for (Sprite* part : hairFoam) part->setOpacity(raised(part->getOpacity(), kFoamStep));
    progress->setPercentage(float(double(hairFoam[0]->getOpacity()) / kOpacityPerPercent));
    if (shampooBlob->getOpacity() >= kBlobSpent) return;

    // The hair is foamed.
    shampooBlob->setOpacity(0);
    for (Sprite* part : hairFoam) part->setOpacity(255);
    progress->setPercentage(100);
    once("showProgress", kProgressResetAfterHair, [this] { showProgress(); });
    hairState = Hair::Foamed;
    countActivity(shampooDone);
    stopSound(shampooRubId);
    toolBurst(kHairBurstAt);
    charSadAnim();
    unschedule("showIndicator");
    if (hintLevel <= HintLevel::Shampoo) {
        hintStep = HintStep::Shower;
        hintLevel = HintLevel::Shower;
        once("showIndicator", kShowerPromptAfter, [this] { showIndicator(); });
    }
}

void BathView::releaseShampoo() {
    touchGate = kGateLetGo;
    shampooReleased = true;
    if (settingPanel) settingPanel->setVisible(true);
    circle->setPosition(kParkedFar);
    const Vec2 home((float(I5_Width) + kShampooHomeStep * float(shampooIndex) + kShampooHomeBase) * sx(),
                    kShampooHomeY * sy());
    Sprite* icon = shampooIcons[slot(shampooIndex)];
    // A poured bottle stays over the head a while before it flies home.
    const bool poured = hairState != Hair::Clean;
    const float iconBack = poured ? kIconBackAfterPour : kIconBack;
    if (poured) {
        shampooInHand->runAction(Sequence::create({DelayTime::create(kReturnAfterPour),
                                                   RotateTo::create(kReturnTiltSecs, 0), MoveTo::create(kReturnSecs, home),
                                                   FadeTo::create(kReturnFadeSecs, 0), MoveTo::create(kParkSecs, kParkedNear)}));
    } else {
        shampooInHand->runAction(Sequence::create({MoveTo::create(kReturnSecs, home), FadeTo::create(kReturnFadeSecs, 0),
                                                   MoveTo::create(kParkSecs, kParkedNear)}));
    }
    icon->runAction(Sequence::create({DelayTime::create(iconBack), FadeTo::create(0.01, 255)}));
    shampooCap->runAction(Sequence::create({DelayTime::create(iconBack), FadeTo::create(0.01, 0),
                                            MoveTo::create(kCapParkSecs, kParkedNear),
                                            CallFunc::create([this] { shampooHeld = false; })}));
}

// ---------------------------------------------------------------- soap

void BathView::rubSoap(Vec2 p) {
    soapInHand->setPosition(p + Vec2(0, kSoapLift * sy()));
    if (!bodyFoams[kSoapAreaFoam - 1]->getBoundingBox().containsPoint(p)) return;

    hideHintHandFully();
    // One line from the moment the soap meets the body; moving on does not
    // put it off.
    if (voiceReady && soapVoiceId == 0 && !isScheduled("soundSoap"))
        once("soundSoap", kVoiceAfterTap, [this] { soundSoap(); });
    startRubSound(soapRubId, kSoapRubSound, kSoapRubEvery);
    progressBack->setOpacity(255);
    progress->setOpacity(255);
    charIritateExpression();

    const float dx = strokeFrom.x - p.x, dy = strokeFrom.y - p.y;
    const float reachX = kStrokeLength * sx(), reachY = kStrokeLength * sy();
    if (!(dx <= -reachX || dx >= reachX || dy <= -reachY || dy >= reachY)) return;
    const int n = temp;
    temp = n + 1;
    if (n >= kStrokesPerFoam - 1) applySoap();
    strokeFrom = p;
}

void BathView::applySoap() {
    const bool full = progress->getPercentage() >= kSoapFull || bodyFoams[kBodyFoams - 1]->getOpacity() >= kBodyFoamLastFull;
    if (!full) {
        temp = 0;
        progress->setPercentage(progress->getPercentage() + kSoapStep);
        Sprite* foam = bodyFoams[std::clamp(bodyFoamIndex, 1, kBodyFoams) - 1];
        foam->setOpacity(raised(foam->getOpacity(), kBodyFoamStep));
        // The last sprite stays the one that fills: there is no fifth.
        if (foam->getOpacity() >= kBodyFoamFull && bodyFoamIndex < kBodyFoams) ++bodyFoamIndex;
        return;
    }

    // The body is foamed.
    progress->setPercentage(100);
    once("showProgress", kProgressResetAfterSoap, [this] { showProgress(); });
    stopSound(soapRubId);
    for (Sprite* foam : bodyFoams) foam->setOpacity(255);
    countActivity(soapDone);
    hintSoapDone = true;
    temp = 0;
    bodyFoamIndex = 1;
    bodyState = Body::Foamed;
    soapVoiceId = 0;
    if (settingPanel) settingPanel->setVisible(true);
    toolBurst(bodyBurstPoint());
    charSadAnim();
    hideHintHandFully();
    if (hintLevel <= HintLevel::Shampoo) {
        hintStep = HintStep::Shower;
        hintLevel = HintLevel::Shower;
        once("showIndicator", kShowerPromptAfter, [this] { showIndicator(); });
    }
    const Vec2 home(float(I5_Width) + kSoapHomeBase * sx() + kSoapHomeStep * float(soapIndex), kSoapHomeY * sy());
    soapInHand->runAction(Sequence::create({MoveTo::create(kReturnSecs, home), FadeTo::create(kReturnFadeSecs, 0)}));
    soapIcons[slot(soapIndex)]->runAction(Sequence::create({DelayTime::create(kIconBack), FadeTo::create(0.01, 255)}));
    soapHeld = false;
}

void BathView::releaseSoap() {
    touchGate = kGateLetGo;
    soapReleased = true;
    if (settingPanel) settingPanel->setVisible(true);
    hideHand(hintHand);
    if (bodyState != Body::Clean) return;
    const Vec2 home((float(I5_Width) + kSoapHomeStep * float(soapIndex) + kSoapHomeBase) * sx(), kSoapHomeY * sy());
    soapInHand->runAction(Sequence::create({MoveTo::create(kReturnSecs, home), FadeTo::create(kReturnFadeSecs, 0),
                                            CallFunc::create([this] { soapHeld = false; })}));
    soapIcons[slot(soapIndex)]->runAction(Sequence::create({DelayTime::create(kIconBack), FadeTo::create(0.01, 255)}));
}

// ---------------------------------------------------------------- towel

void BathView::dryDrops() {
    towelInHand->setPosition(location + Vec2(0, kTowelLift * sy()));
    const Rect towel = towelInHand->getBoundingBox();
    for (Sprite* d : drops) {
        if (!towel.intersectsRect(d->getBoundingBox()) || !d->isVisible()) continue;
        startRubSound(towelSoundId, kTowelSound, kTowelRubEvery);
        d->setVisible(false);
        if (++wipedDrops != int(kDrops.size())) continue;

        // Dry.
        wipedDrops = 0;
        temp = 0;
        towelReady = false;
        countActivity(towelDone);
        if (settingPanel) settingPanel->setVisible(true);
        stopSound(towelSoundId);
        indication_all();
        toolBurst(bodyBurstPoint());
        towelInHand->runAction(
            Sequence::create({MoveTo::create(kReturnSecs, towelIcon->getPosition()), FadeTo::create(kReturnFadeSecs, 0)}));
        towelIcon->runAction(Sequence::create({DelayTime::create(kIconBack), FadeTo::create(0.01, kTowelDimmed)}));
        towelHeld = false;
    }
}

void BathView::releaseTowel() {
    if (settingPanel) settingPanel->setVisible(true);
    towelInHand->runAction(
        Sequence::create({MoveTo::create(kReturnSecs, towelIcon->getPosition()), FadeTo::create(kReturnFadeSecs, 0)}));
    towelIcon->runAction(Sequence::create({DelayTime::create(kIconBack), FadeTo::create(0.01, 255)}));
    towelHeld = false;
}
