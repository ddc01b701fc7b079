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

// Turns touches into bath play. Unless the gate is closed, a new touch is offered to each tool in
// turn: flowers and bubble bath act at once, while shampoo, soap and towel are picked up and
// marked held in s_. Finger moves then take hair or body from Clean to Foamed, or wipe the drops,
// and lifting the finger sends a held tool home. The held and released flags, the touch gate and
// the sprites' running actions together decide what the next touch may start.
float sx() { return float(ScaleX()); }
float sy() { return float(ScaleY()); }

// Id 0 stands for no sound and is skipped. The id is passed by value, so the caller's stored id is
// unchanged after the stop.
void stopSound(unsigned id) {
    if (id != 0) AudioEngine::get().stopEffect(id);
}

// Adds in int and clamps before narrowing, so an opacity cannot wrap: 253 raised by 4 gives 255
// rather than 1, and 3 raised by -4 gives 0.
std::uint8_t raised(std::uint8_t o, int by) { return std::uint8_t(std::clamp(int(o) + by, 0, 255)); }

// 1..3 from a stored pick.
int slot(int index) { return std::clamp(index, 1, 3) - 1; }

}  // namespace

// ---------------------------------------------------------------- touches

bool BathView::onTouchBegan(Touch* t, Event*) {
    const Vec2 p = touchPoint(t);
    // Soap strokes are measured from this point. It takes the same I5_Height shift as
    // onTouchMoved; without it the shift itself would count as finger travel on the first move.
    s_.strokeFrom = p - Vec2(float(I5_Height), 0);
    if (s_.touchGate == kGateClosed) return true;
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
    // dryDrops places the towel from location, so it must be updated before the calls below.
    location = p;
    charEyeRotateStart(p_.face->convertToNodeSpace(convertToWorldSpace(p)));

    // shampooHeld stays true until the cap is parked, so shampooReleased is what stops a finger
    // from dragging a bottle that is already flying home.
    if (s_.hairState == Hair::Clean && s_.shampooHeld && !s_.shampooReleased) {
        p_.shampooInHand->setPosition(p + Vec2(0, kShampooLift * sy()));
        const Rect head(kHeadRect.origin.x * sx(), kHeadRect.origin.y * sy(), kHeadRect.size.width * sx(),
                        kHeadRect.size.height * sy());
        if (p_.shampooInHand->getBoundingBox().intersectsRect(head)) pourShampoo();
    }
    // No bottle has to be held here: once the shampoo is poured, finger moves rub it in as soon as
    // the gate is no longer closed.
    if (s_.hairState == Hair::Poured && s_.touchGate != kGateClosed) rubShampoo(p);
    if (s_.soapHeld && s_.bodyState == Body::Clean && !s_.soapReleased) rubSoap(p);
    if (s_.towelHeld && s_.towelReady) dryDrops();
}

void BathView::onTouchEnded(Touch* t, Event*) {
    touchPoint(t);
    // Rubbing stops with the finger, whatever was rubbing.
    stopSound(s_.soapRubId);
    stopSound(s_.shampooRubId);
    stopSound(s_.towelSoundId);
    charEyeRotateStop();
    // The releases come before the gate tests because letting shampoo or soap go sets the gate to
    // kGateLetGo. A gate still at kGatePicked below means the tool was put away earlier, as when
    // the soap finished foaming under the finger.
    if (s_.shampooHeld) releaseShampoo();
    if (s_.soapHeld) releaseSoap();
    if (s_.towelHeld) releaseTowel();
    if (s_.touchGate == kGateReady) closeGate(kGateAfterTap);
    else if (s_.touchGate == kGatePicked) closeGate(kGateAfterPick);
}

// ---------------------------------------------------------------- flowers and bubbles

bool BathView::touchFlowers() {
    for (int n = 0; n < 3; ++n) {
        if (!p_.flowerIcons[n]->getBoundingBox().containsPoint(location)) continue;
        hideHand(p_.toolHand);
        s_.hintFlowerDone = true;
        p_.floatingFlowers->setOpacity(255);
        p_.floatingFlowers->setTexture(kFloatingFlowerImages[n]);
        countActivity(s_.flowersDone);
        toolBurst(p_.floatingFlowers->getPosition());
        indication_all();
        if (s_.voiceReady) {
            // Drops a line still waiting from the previous tap, so quick taps restart the 0.05
            // second wait instead of each starting a voice.
            unschedule("soundFlower");
            once("soundFlower", kVoiceAfterTap, [this] { soundFlower(); });
        }
        return true;
    }
    return false;
}

bool BathView::touchBubbles() {
    for (int n = 0; n < 3; ++n) {
        if (!p_.bubbleIcons[n]->getBoundingBox().containsPoint(location)) continue;
        hideHand(p_.toolHand);
        s_.hintBubbleDone = true;
        p_.bathFoam->setOpacity(255);
        p_.bathFoam->setTexture(kBathFoamImages[n]);
        // The table ties each icon to its particle, so the order of the icons need not follow the
        // numbering of Bubble. The loop below also hides the two particles of the other colours.
        const int shown = int(kBubbleParticleOfIcon[n]);
        for (int c = 0; c < 3; ++c) p_.bubbleParticles[c]->setVisible(c == shown);
        countActivity(s_.bubblesDone);
        toolBurst(p_.bathFoam->getPosition());
        indication_all();
        if (s_.voiceReady) {
            unschedule("soundBubbles");
            once("soundBubbles", kVoiceAfterTap, [this] { soundBubbles(); });
        }
        return true;
    }
    return false;
}

// ---------------------------------------------------------------- picking

bool BathView::touchShampooOrSoap() {
    // Both tools need hair and body Clean, and neither can be taken while its in-hand sprite still
    // runs an action, such as the flight home. Shampoo also waits until the first body foam has
    // faded to opacity 4 or less.
    for (int i = 1; i <= 3; ++i) {
        // Hair and body are never foamed together.
        const bool shampooFree = p_.shampooIcons[i - 1]->getBoundingBox().containsPoint(location) &&
                                 p_.bodyFoams[0]->getOpacity() <= kBodyClear && !s_.shampooHeld && s_.hairState == Hair::Clean &&
                                 s_.bodyState == Body::Clean && p_.shampooInHand->getNumberOfRunningActions() == 0;
        if (shampooFree) {
            pickShampoo(i);
            return true;
        }
        const bool soapFree = p_.soapIcons[i - 1]->getBoundingBox().containsPoint(location) && !s_.soapHeld &&
                              s_.bodyState == Body::Clean && s_.hairState == Hair::Clean && p_.soapInHand->getNumberOfRunningActions() == 0;
        if (soapFree) {
            pickSoap(i);
            return true;
        }
    }
    return false;
}

// Swaps the panel icon for the in-hand bottle and loose cap, and resets the progress. The stored
// index later picks the pour frames, the way home and the icon to bring back, so it must stay
// unchanged until the bottle is released.
void BathView::pickShampoo(int i) {
    s_.shampooReleased = false;
    hideHand(p_.toolHand);
    s_.shampooIndex = i;
    if (p_.settingPanel) p_.settingPanel->setVisible(false);
    p_.circle->setPosition(kCircleOverHead);
    resetProgress();
    playEffect(kButtonSound);
    if (s_.voiceReady) once("soundShampoo", kVoiceAfterTap, [this] { soundShampoo(); });
    p_.shampooInHand->setTexture(numberedFile(kShampooInHandPattern, i));
    p_.shampooInHand->setOpacity(255);
    p_.shampooInHand->setPosition(location);
    p_.shampooIcons[i - 1]->setOpacity(0);
    // The cap stands where the hidden icon was: for bottle 2, 80 * 2 + 735 = 895, the x of its
    // entry in kShampooSlots before I5_Width and the scale are applied.
    p_.shampooCap->setPosition({(float(I5_Width) + kCapStep * float(i) + kCapBase) * sx(), kCapY * sy()});
    p_.shampooCap->setOpacity(255);
    s_.touchGate = kGatePicked;
    s_.shampooHeld = true;
}

void BathView::pickSoap(int i) {
    s_.soapReleased = false;
    if (p_.settingPanel) p_.settingPanel->setVisible(false);
    playEffect(kPickSound);
    hideHand(p_.toolHand);
    if (s_.towelReady) {
        // Soaping again cancels the towel.
        s_.towelReady = false;
        p_.progress->setPercentage(0);
        p_.towelIcon->setOpacity(kTowelDimmed);
        playEffect(kPickSound);
    }
    p_.soapInHand->setTexture(numberedFile(kSoapInHandPattern, i));
    p_.soapInHand->setOpacity(255);
    p_.soapInHand->setPosition(location);
    s_.soapIndex = i;
    p_.soapIcons[i - 1]->setOpacity(0);
    s_.touchGate = kGatePicked;
    s_.soapHeld = true;
    hideHintHandFully();
    s_.hintStep = HintStep::RubSoap;
    showIndicator();
}

// Works only while towelReady is set, and a towel in hand cannot be taken twice. Unlike the other
// two picks, this one leaves the touch gate alone.
void BathView::touchTowel() {
    if (!s_.towelReady) return;
    if (!p_.towelIcon->getBoundingBox().containsPoint(location) || s_.towelHeld) return;
    playEffect(kButtonSound);
    if (p_.settingPanel) p_.settingPanel->setVisible(false);
    p_.towelIcon->setOpacity(0);
    p_.towelInHand->setOpacity(255);
    p_.towelInHand->setPosition(location);
    s_.towelHeld = true;
    hideHintHandFully();
}

// ---------------------------------------------------------------- shampoo

void BathView::pourShampoo() {
    s_.hintShampooDone = true;
    if (p_.settingPanel) p_.settingPanel->setVisible(true);
    p_.circle->setPosition(kParkedFar);
    charIritateExpression();
    once("charSadAnim", kSadAfterPour, [this] { charSadAnim(); });
    // The 2.3 second gate outlasts the blob's appearance, which ends after 0.7 + 0.4 + 0.4 = 1.5
    // seconds, so the blob is fully opaque before rubbing is due to start.
    closeGate(kGateAfterPour);
    once("soundShampooStream", kPourSoundAfter, [this] { soundShampooStream(); });
    // Leaving Clean keeps the next finger move from pouring again and lets onTouchMoved go on to
    // rubShampoo.
    s_.hairState = Hair::Poured;

    // Bottle, stream and blob run separate sequences, tied together only by their delays. The
    // bottle is tilted after 0.1 + 0.5 = 0.6 seconds, and the stream shows at 0.7 and plays 3
    // frames of 0.2 seconds 3 times, 1.8 seconds in all. Changing one time means checking the
    // others.
    p_.shampooInHand->runAction(Sequence::create({MoveTo::create(kPourMoveSecs, designPoint(kPourAt.x, kPourAt.y)),
                                               RotateTo::create(kPourTiltSecs, kPourTilt)}));
    std::vector<std::string> pour;
    for (const char* pattern : kPourFramePatterns) pour.push_back(numberedFile(pattern, s_.shampooIndex));
    p_.shampooStream->runAction(Sequence::create({DelayTime::create(kStreamDelay), FadeTo::create(0.01, 255),
                                               Repeat::create(Animate::create(std::move(pour), kPourFrameSecs), kPourTimes),
                                               FadeTo::create(0.01, 0)}));
    p_.shampooBlob->runAction(Sequence::create({DelayTime::create(kBlobDelay), DelayTime::create(kBlobWait),
                                             FadeTo::create(kBlobFadeSecs, 255),
                                             CallFunc::create([this] { toolBurst(kBlobBurstAt); })}));

    hideHintHandFully();
    s_.hintStep = HintStep::RubShampoo;
    s_.hintLevel = HintLevel::Shampoo;
    once("showIndicator", kRubPromptAfterPour, [this] { showIndicator(); });
}

void BathView::rubShampoo(Vec2 p) {
    charIritateExpression();
    p_.progressBack->setOpacity(255);
    p_.progress->setOpacity(255);
    hideHintHandFully(false);

    const Vec2 b = p_.shampooBlob->getPosition();
    const Rect blobRect(b.x - kBlobRectLeft, b.y - kBlobRectDown, kBlobRectSize, kBlobRectSize);
    const Rect finger(p.x - kFingerHalf, p.y - kFingerHalf, 2 * kFingerHalf, 2 * kFingerHalf);
    // Only a finger square touching the blob counts as a hit. The opacity test also turns away
    // strokes while the blob is still faint or already used up.
    if (!blobRect.intersectsRect(finger) || p_.shampooBlob->getOpacity() < kBlobRubbable) return;

    charIritateExpression();
    startRubSound(s_.shampooRubId, kShampooRubSound, kShampooRubEvery);
    // Each hit moves opacity from the blob to the foam. A full blob is still at 51 after 51 hits,
    // just enough for one more; hit 52 brings it to 47, below 50, and the hair is done.
    p_.shampooBlob->setOpacity(raised(p_.shampooBlob->getOpacity(), -kFoamStep));
    for (Sprite* part : p_.hairFoam) part->setOpacity(raised(part->getOpacity(), kFoamStep));
    // The first foam part stands for all of them: opacity 204 shows as 80 percent. The last hit
    // comes before the foam is opaque, so the code below sets foam and progress to full.
    p_.progress->setPercentage(float(double(p_.hairFoam[0]->getOpacity()) / kOpacityPerPercent));
    if (p_.shampooBlob->getOpacity() >= kBlobSpent) return;

    // The hair is foamed.
    p_.shampooBlob->setOpacity(0);
    for (Sprite* part : p_.hairFoam) part->setOpacity(255);
    p_.progress->setPercentage(100);
    once("showProgress", kProgressResetAfterHair, [this] { showProgress(); });
    s_.hairState = Hair::Foamed;
    countActivity(s_.shampooDone);
    stopSound(s_.shampooRubId);
    toolBurst(kHairBurstAt);
    charSadAnim();
    // Cancels the rub prompt that pourShampoo scheduled, which would otherwise still come up after
    // quick rubbing.
    unschedule("showIndicator");
    if (s_.hintLevel <= HintLevel::Shampoo) {
        s_.hintStep = HintStep::Shower;
        s_.hintLevel = HintLevel::Shower;
        once("showIndicator", kShowerPromptAfter, [this] { showIndicator(); });
    }
}

// Sends the bottle home, whether or not it was poured. shampooReleased is set at once, while
// shampooHeld clears only when the cap's sequence ends, so no other bottle can be taken in
// between.
void BathView::releaseShampoo() {
    s_.touchGate = kGateLetGo;
    s_.shampooReleased = true;
    if (p_.settingPanel) p_.settingPanel->setVisible(true);
    p_.circle->setPosition(kParkedFar);
    const Vec2 home((float(I5_Width) + kShampooHomeStep * float(s_.shampooIndex) + kShampooHomeBase) * sx(),
                    kShampooHomeY * sy());
    Sprite* icon = p_.shampooIcons[slot(s_.shampooIndex)];
    // A poured bottle stays over the head a while before it flies home.
    const bool poured = s_.hairState != Hair::Clean;
    // The icon returns just as the bottle arrives: at 0.49 seconds against a 0.5 second flight, or
    // after a pour at 2.84 against 2.25 + 0.1 + 0.5 = 2.85.
    const float iconBack = poured ? kIconBackAfterPour : kIconBack;
    if (poured) {
        p_.shampooInHand->runAction(Sequence::create({DelayTime::create(kReturnAfterPour),
                                                   RotateTo::create(kReturnTiltSecs, 0), MoveTo::create(kReturnSecs, home),
                                                   FadeTo::create(kReturnFadeSecs, 0), MoveTo::create(kParkSecs, kParkedNear)}));
    } else {
        p_.shampooInHand->runAction(Sequence::create({MoveTo::create(kReturnSecs, home), FadeTo::create(kReturnFadeSecs, 0),
                                                   MoveTo::create(kParkSecs, kParkedNear)}));
    }
    icon->runAction(Sequence::create({DelayTime::create(iconBack), FadeTo::create(0.01, 255)}));
    p_.shampooCap->runAction(Sequence::create({DelayTime::create(iconBack), FadeTo::create(0.01, 0),
                                            MoveTo::create(kCapParkSecs, kParkedNear),
                                            CallFunc::create([this] { s_.shampooHeld = false; })}));
}

// ---------------------------------------------------------------- soap

void BathView::rubSoap(Vec2 p) {
    p_.soapInHand->setPosition(p + Vec2(0, kSoapLift * sy()));
    // The finger itself must be inside the foam's box, not the soap sprite, which is drawn above
    // it.
    if (!p_.bodyFoams[kSoapAreaFoam - 1]->getBoundingBox().containsPoint(p)) return;

    hideHintHandFully();
    // One line from the moment the soap meets the body; moving on does not
    // put it off.
    if (s_.voiceReady && s_.soapVoiceId == 0 && !isScheduled("soundSoap"))
        once("soundSoap", kVoiceAfterTap, [this] { soundSoap(); });
    startRubSound(s_.soapRubId, kSoapRubSound, kSoapRubEvery);
    p_.progressBack->setOpacity(255);
    p_.progress->setOpacity(255);
    charIritateExpression();

    // A stroke counts once the finger is 50 scaled points away on either axis. strokeFrom moves
    // only when a stroke is counted, so slow rubbing in small steps still adds up.
    const float dx = s_.strokeFrom.x - p.x, dy = s_.strokeFrom.y - p.y;
    const float reachX = kStrokeLength * sx(), reachY = kStrokeLength * sy();
    if (!(dx <= -reachX || dx >= reachX || dy <= -reachY || dy >= reachY)) return;
    // temp counts strokes since the last foaming. It goes 0, 1, 2, and the stroke that finds 2
    // calls applySoap, which sets it back to 0.
    const int n = temp;
    temp = n + 1;
    if (n >= kStrokesPerFoam - 1) applySoap();
    s_.strokeFrom = p;
}

void BathView::applySoap() {
    // Starting from 0 percent, 19 applications of 5 reach 95, and the 20th call finds the soap
    // full and finishes. At 3 strokes each, that makes 60 counted strokes.
    const bool full = p_.progress->getPercentage() >= kSoapFull || p_.bodyFoams[kBodyFoams - 1]->getOpacity() >= kBodyFoamLastFull;
    if (!full) {
        temp = 0;
        p_.progress->setPercentage(p_.progress->getPercentage() + kSoapStep);
        // A foam sprite gains 51 per application, so a clear one is opaque after five, and the
        // index then moves to the next.
        Sprite* foam = p_.bodyFoams[std::clamp(s_.bodyFoamIndex, 1, kBodyFoams) - 1];
        foam->setOpacity(raised(foam->getOpacity(), kBodyFoamStep));
        // The last sprite stays the one that fills: there is no fifth.
        if (foam->getOpacity() >= kBodyFoamFull && s_.bodyFoamIndex < kBodyFoams) ++s_.bodyFoamIndex;
        return;
    }

    // The body is foamed.
    p_.progress->setPercentage(100);
    once("showProgress", kProgressResetAfterSoap, [this] { showProgress(); });
    stopSound(s_.soapRubId);
    for (Sprite* foam : p_.bodyFoams) foam->setOpacity(255);
    countActivity(s_.soapDone);
    s_.hintSoapDone = true;
    temp = 0;
    s_.bodyFoamIndex = 1;
    s_.bodyState = Body::Foamed;
    // rubSoap speaks only while this id is 0, so clearing it lets the next soaping have its voice
    // line.
    s_.soapVoiceId = 0;
    if (p_.settingPanel) p_.settingPanel->setVisible(true);
    toolBurst(bodyBurstPoint());
    charSadAnim();
    hideHintHandFully();
    if (s_.hintLevel <= HintLevel::Shampoo) {
        s_.hintStep = HintStep::Shower;
        s_.hintLevel = HintLevel::Shower;
        once("showIndicator", kShowerPromptAfter, [this] { showIndicator(); });
    }
    const Vec2 home(float(I5_Width) + kSoapHomeBase * sx() + kSoapHomeStep * float(s_.soapIndex), kSoapHomeY * sy());
    p_.soapInHand->runAction(Sequence::create({MoveTo::create(kReturnSecs, home), FadeTo::create(kReturnFadeSecs, 0)}));
    p_.soapIcons[slot(s_.soapIndex)]->runAction(Sequence::create({DelayTime::create(kIconBack), FadeTo::create(0.01, 255)}));
    // Cleared at once, not at the end of the flight, so lifting the finger does not call
    // releaseSoap and send the same soap home a second time.
    s_.soapHeld = false;
}

void BathView::releaseSoap() {
    s_.touchGate = kGateLetGo;
    s_.soapReleased = true;
    if (p_.settingPanel) p_.settingPanel->setVisible(true);
    hideHand(p_.hintHand);
    // Only unfinished soap is sent home here; applySoap has already started the return of finished
    // soap.
    if (s_.bodyState != Body::Clean) return;
    const Vec2 home((float(I5_Width) + kSoapHomeStep * float(s_.soapIndex) + kSoapHomeBase) * sx(), kSoapHomeY * sy());
    // soapHeld stays true for the flight of 0.5 + 0.01 seconds, which keeps another soap from
    // being picked meanwhile. soapReleased stops finger moves from rubbing with it.
    p_.soapInHand->runAction(Sequence::create({MoveTo::create(kReturnSecs, home), FadeTo::create(kReturnFadeSecs, 0),
                                            CallFunc::create([this] { s_.soapHeld = false; })}));
    p_.soapIcons[slot(s_.soapIndex)]->runAction(Sequence::create({DelayTime::create(kIconBack), FadeTo::create(0.01, 255)}));
}

// ---------------------------------------------------------------- towel

void BathView::dryDrops() {
    p_.towelInHand->setPosition(location + Vec2(0, kTowelLift * sy()));
    const Rect towel = p_.towelInHand->getBoundingBox();
    for (Sprite* d : p_.drops) {
        // A wiped drop is hidden and passed over from then on, so it counts once however often the
        // towel crosses it.
        if (!towel.intersectsRect(d->getBoundingBox()) || !d->isVisible()) continue;
        startRubSound(s_.towelSoundId, kTowelSound, kTowelRubEvery);
        d->setVisible(false);
        // The count is kept when the towel is let go early, so a later grab carries on with the
        // drops that are left. It returns to 0 only with the last drop.
        if (++s_.wipedDrops != int(kDrops.size())) continue;

        // Dry.
        s_.wipedDrops = 0;
        temp = 0;
        s_.towelReady = false;
        countActivity(s_.towelDone);
        if (p_.settingPanel) p_.settingPanel->setVisible(true);
        stopSound(s_.towelSoundId);
        indication_all();
        toolBurst(bodyBurstPoint());
        p_.towelInHand->runAction(
            Sequence::create({MoveTo::create(kReturnSecs, p_.towelIcon->getPosition()), FadeTo::create(kReturnFadeSecs, 0)}));
        p_.towelIcon->runAction(Sequence::create({DelayTime::create(kIconBack), FadeTo::create(0.01, kTowelDimmed)}));
        // With this cleared, lifting the finger skips releaseTowel, which would bring the icon
        // back at full opacity instead of dimmed.
        s_.towelHeld = false;
    }
}

// Reached only with drops still to wipe. towelReady stays set and the icon comes back fully
// opaque, so the towel can be taken again.
void BathView::releaseTowel() {
    if (p_.settingPanel) p_.settingPanel->setVisible(true);
    p_.towelInHand->runAction(
        Sequence::create({MoveTo::create(kReturnSecs, p_.towelIcon->getPosition()), FadeTo::create(kReturnFadeSecs, 0)}));
    p_.towelIcon->runAction(Sequence::create({DelayTime::create(kIconBack), FadeTo::create(0.01, 255)}));
    s_.towelHeld = false;
}
