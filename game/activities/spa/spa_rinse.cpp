// Stages 2 and 3, second half: the shower rinses the set mask into foam, the
// towel wipes the foam, and the last bubble gone ends the stage.
#include "engine/actions/containers.h"
#include "engine/actions/eases.h"
#include "engine/actions/instants.h"
#include "engine/actions/intervals.h"
#include "engine/audio/audio.h"
#include "game/frame/scale.h"
#include "game/common/effects.h"
#include "game/activities/spa/princess_phase3.h"
#include "game/activities/spa/spa_mask_table.h"
#include "game/activities/spa/spa_rinse_table.h"

using namespace reef;
using namespace spa;

namespace {

// Any stage other than Hair gets the face mask's point, so both callers first check that the stage
// is Hair or Face.
Vec2 roundHintFor(Stage stage) { return stage == Stage::Hair ? kHairMask.roundHint : kFaceMask.roundHint; }

// Back to the rest position with a small overshoot, then a breath.
Ptr<Action> flyHome(Vec2 rest, Ptr<Action> then) {
    // The callback runs after both the move and the pause, 0.5 + 0.01 s from the start, so
    // whatever it restores stays unchanged during the flight.
    return Sequence::create({EaseBackOut(MoveTo::create(kToolHomeTime, rest)), DelayTime::create(kToolHomePause), then});
}

}  // namespace

// One bubble at or over the limit is enough. Only height is measured, as that is what the strokes
// grow. With ScaleY 1 the limit is 0.1, so a bubble shrinking from 0.4 stops counting before it
// has fully vanished.
bool Princess_Phase3::foamLeft() const {
    const float foam = float(kFoamFrom * ScaleY());
    for (Sprite* b : p_.foamBubbles)
        if (b->getScaleY() >= foam) return true;
    return false;
}

void Princess_Phase3::setSoundON() { s_.wipeSoundOn = true; }

// ------------------------------------------------------------------ picks

bool Princess_Phase3::towelPick() {
    Sprite* towel = p_.towel;
    // towelReady is off while a released towel flies home and after the stage has ended; rinseDone
    // turns it on once there is foam to wipe.
    if (!towel->getBoundingBox().containsPoint(location) || (s_.stageNo != Stage::Hair && s_.stageNo != Stage::Face) || !s_.towelReady) return false;
    showPanel(false);
    towel->setTexture(kTowelInHand);
    if (!foamLeft()) {
        // Nothing left to wipe: the stage ends here if it is still open, and
        // the panel never stays hidden.
        if (s_.foamOpen) endMaskStage();
        else showPanel(true);
        return true;
    }
    ShowRoundHint(roundHintFor(s_.stageNo), 0);
    s_.towelInHand = true;
    // The counter only goes up here, so the tool picked last is drawn above the one picked before
    // it.
    towel->setLocalZOrder(++s_.toolZ);
    playEffect(kPickClick);
    return true;
}

// Needs a mask that is set. rinseDone clears the current stage's flag, which keeps the shower from
// being picked up again for a mask already rinsed.
void Princess_Phase3::showerPick() {
    Sprite* shower = p_.shower;
    if (!shower->getBoundingBox().containsPoint(location) || (s_.stageNo != Stage::Hair && s_.stageNo != Stage::Face) ||
        !(s_.hairMaskSet || s_.faceMaskSet) || p_.clockFace->isVisible() || !s_.showerReady)
        return;
    showPanel(false);
    shower->setTexture(kShowerInHand);
    ShowRoundHint(roundHintFor(s_.stageNo), 0);
    s_.showerInHand = true;
    shower->setLocalZOrder(++s_.toolZ);
    p_.showerSpray->resetSystem();
    // The emitter starts far off screen; the first showerDrag brings it to the finger.
    p_.showerSpray->setPosition(kSprayParked);
    AudioEngine& audio = AudioEngine::get();
    // Silence comes first, or it would also cut the click and the loop started below.
    audio.stopAllEffects();
    playEffect(kPickClick);
    audio.playEffect(kShowerLoop, true);
}

// ------------------------------------------------------------------ drags

void Princess_Phase3::towelDrag() {
    p_.handHint->setVisible(false);
    const Vec2 to = location + designPoint(kTowelFromFinger.x, kTowelFromFinger.y);
    p_.towel->setPosition(to);
    // The probe, not the towel's own picture, decides which bubbles are touched, so it has to move
    // with the towel before the loop below.
    p_.toolProbe->setPosition(to);
    if (p_.towel->getBoundingBox().intersectsRect(p_.roundHint->getBoundingBox())) HideRoundHint();

    const Rect probe = p_.toolProbe->getBoundingBox();
    for (Sprite* bubble : p_.foamBubbles) {
        if (!bubble->getBoundingBox().intersectsRect(probe)) continue;
        wipeBubble(bubble);
        // One sound serves all the bubbles hit within 0.3 s: the first hit closes this gate and
        // setSoundON opens it again.
        if (s_.wipeSoundOn) {
            playEffect(kWipeSound);
            s_.wipeSoundOn = false;
            later("setSoundON", kWipeSoundGap, &Princess_Phase3::setSoundON);
        }
    }
    // Catches foam that fell under the limit while its shrinking is still running. foamOpen keeps
    // the bubbles' own callbacks from ending the stage a second time.
    if ((s_.stageNo == Stage::Hair || s_.stageNo == Stage::Face) && s_.foamOpen && !foamLeft()) endMaskStage();
}

// The bubble shrinks away; once it is gone the stage ends if that was the
// last of the foam, whether the towel is still moving or not.
void Princess_Phase3::wipeBubble(Sprite* bubble) {
    // The check is repeated here because towelDrag runs only on movement; a towel held still over
    // the last bubble would otherwise leave the stage open.
    bubble->runAction(Sequence::create({ScaleTo::create(kWipeTime, 0.0f, 0.0f), CallFunc::create([this] {
                                            if ((s_.stageNo == Stage::Hair || s_.stageNo == Stage::Face) && s_.foamOpen && !foamLeft()) endMaskStage();
                                        })}));
}

// Reached from towelPick, towelDrag and the bubbles' callbacks, each of which tests foamOpen
// first. Clearing it here makes the ending happen once per rinse, so the next view is scheduled
// once.
void Princess_Phase3::endMaskStage() {
    s_.foamOpen = false;
    showPanel(true);
    s_.towelReady = false;
    AudioEngine::get().stopAllEffects();
    playEffect(kGlares);
    if (s_.stageNo == Stage::Hair) later("faceView", kNextStageAfterWipe, &Princess_Phase3::faceView);
    else later("decorationView", kNextStageAfterWipe, &Princess_Phase3::decorationView);
    restartSparkle({p_.hairTarget->getPositionX(), p_.hairTarget->getPositionY() - float(kSparkleBelowTarget * ScaleY())});
    if (s_.stageNo == Stage::Face) p_.toolProbe->setPosition(at(kToolProbeRestAfterWipe));
    s_.towelInHand = false;
    // A towel still flying home from a release lands without making itself
    // ready again: this stage has nothing left for it.
    Sprite* towel = p_.towel;
    towel->stopAllActions();
    towel->runAction(flyHome(at(kTowel), CallFunc::create([towel] { towel->setTexture(kTowelAtRest); })));
}

void Princess_Phase3::showerDrag() {
    stopIdle();
    if (p_.shower->getBoundingBox().intersectsRect(p_.roundHint->getBoundingBox())) HideRoundHint();
    p_.handHint->setVisible(false);

    const Vec2 f = location;
    p_.toolProbe->setPosition(f + designPoint(kProbeFromFinger.x, kProbeFromFinger.y));
    // The spray adds a fixed part that does not scale. With both scales 1 and the finger at (500,
    // 300) it lands at (500 + 80 - 50, 300 + 55 + 42) = (530, 397).
    const Vec2 spray = designPoint(kSprayFromFingerScaled.x, kSprayFromFingerScaled.y);
    p_.showerSpray->setPosition(f.x + spray.x + kSprayFromFingerRaw.x, f.y + spray.y + kSprayFromFingerRaw.y);
    p_.shower->setPosition(f + designPoint(kShowerFromFinger.x, kShowerFromFinger.y));

    Sprite* first = p_.foamBubbles[0];
    // Tools have already moved by now, so they follow the finger even when no stroke counts. With
    // ScaleY 1, bubbles set to 0.4 by rinseDone meet this limit and grow no further.
    if (first->getScaleY() >= float(kStrokeBelow * ScaleY())) return;
    ProgressTimer* bar = nullptr;
    bool hits = false;
    if (s_.stageNo == Stage::Face) {
        const Vec2 t = p_.hairTarget->getPosition();
        const Size s = p_.hairTarget->getContentSize();
        // The target's box is shifted left: a target at x 500 with width 200 gives a left edge of
        // 500 - 100 - 100 = 300.
        hits = p_.toolProbe->getBoundingBox().intersectsRect(Rect(t.x - kFaceSprayLeft - s.width / 2, t.y, s.width, s.height));
        bar = p_.faceMaskBar;
    } else if (s_.stageNo == Stage::Hair) {
        bar = p_.hairMaskBar;
        // A finger at (600, 400) tests x 590 to 890 and y 200 to 380, an area below the finger.
        // The null test must stay in front of the bar's box.
        hits = bar && Rect(f.x + kHairSprayDx, f.y + kHairSprayDy, kHairSprayW, kHairSprayH).intersectsRect(bar->getBoundingBox());
    }
    if (!hits) return;

    HideRoundHint();
    for (Sprite* bubble : p_.foamBubbles) bubble->setScaleY(bubble->getScaleY() + kStrokeGrowth);
    // Seven strokes take 21 off, so a bar at 255 is still at 234 when the rinse ends; rinseDone
    // fades out the rest.
    if (bar) bar->setOpacity(std::uint8_t(bar->getOpacity() - kStrokeFade));

    if (double(p_.foamBubbles[kFoamCount - 1]->getScaleY()) > kRinsedPast) rinseDone(bar);
}

// Called from within a drag, with the finger still down, so it does the shower's putting away
// itself: hand flag, probe, spray and flight home.
void Princess_Phase3::rinseDone(ProgressTimer* bar) {
    // Strokes changed only the height; this sets width and height alike, which gives towelDrag
    // full bubbles to hit.
    for (Sprite* bubble : p_.foamBubbles) bubble->setScale(kFoamUp);
    if (s_.stageNo == Stage::Face) s_.faceMaskSet = false;
    else if (s_.stageNo == Stage::Hair) s_.hairMaskSet = false;
    s_.towelReady = true;
    // Arms endMaskStage; until this is set, missing foam does not end the stage.
    s_.foamOpen = true;
    showPanel(true);
    if (bar) bar->runAction(FadeOut(kMaskFadeOut));
    // Ends the shower's loop, and has to come before the closing sound or it would cut that too.
    AudioEngine::get().stopAllEffects();
    playEffect(kGlares);
    restartSparkle({p_.hairTarget->getPositionX(), p_.hairTarget->getPositionY() - float(kSparkleBelowTarget * ScaleY())});
    s_.showerInHand = false;
    startIdle(kIdleAfterShower);
    p_.toolProbe->setPosition(at(kToolProbeRest));
    p_.showerSpray->stopSystem();
    p_.showerSpray->setPosition(location + designPoint(kSprayParkFromFinger.x, kSprayParkFromFinger.y));
    // The shower goes home after every rinse, the hair's as well as the face's.
    if (s_.stageNo == Stage::Face) playEffect(kPickClick);
    Sprite* shower = p_.shower;
    shower->runAction(Sequence::create({EaseBackOut(MoveTo::create(kToolHomeTime, at(kShower))),
                                        CallFunc::create([shower] { shower->setTexture(kShowerAtRest); }),
                                        DelayTime::create(kToolHomePause)}));
    later("towelHandIndi", kTowelHintAfterRinse, &Princess_Phase3::towelHandIndi);
}

// ------------------------------------------------------------------ releases

void Princess_Phase3::showerRelease() {
    // Blocks showerPick until the shower has landed, so a new drag cannot compete with the flight
    // home.
    s_.showerReady = false;
    HideRoundHint();
    showPanel(true);
    AudioEngine::get().stopAllEffects();  // ends the shower's loop
    startIdle(kIdleAfterShower);
    p_.toolProbe->setPosition(at(kToolProbeRest));
    p_.showerSpray->stopSystem();
    p_.showerSpray->setPosition(location + designPoint(kSprayParkFromFinger.x, kSprayParkFromFinger.y));
    Sprite* shower = p_.shower;
    shower->runAction(flyHome(at(kShower), CallFunc::create([this, shower] {
                                  // Unlike the towel's flag, which towelRelease clears at once,
                                  // this one stays on until the shower is home.
                                  s_.showerInHand = false;
                                  shower->setTexture(kShowerAtRest);
                                  towelHandIndi();  // makes the shower ready again
                              })));
}

void Princess_Phase3::towelRelease() {
    s_.towelReady = false;
    HideRoundHint();
    showPanel(true);
    s_.towelInHand = false;
    p_.toolProbe->setPosition(at(kToolProbeRestAfterWipe));
    Sprite* towel = p_.towel;
    towel->runAction(flyHome(at(kTowel), CallFunc::create([this, towel] {
                                 towelHandIndi();
                                 towel->setTexture(kTowelAtRest);
                                 // Set last, after landing. If the stage ends during the flight,
                                 // endMaskStage stops this sequence and the towel stays
                                 // unavailable.
                                 s_.towelReady = true;
                             })));
}
