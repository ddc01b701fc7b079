// Stages 2 and 3, first half: pick a mask, brush it on, let the clock set it.
#include <cstdio>
#include <string>
#include <vector>

#include "engine/actions/containers.h"
#include "engine/actions/eases.h"
#include "engine/actions/instants.h"
#include "engine/actions/intervals.h"
#include "engine/audio/audio.h"
#include "engine/platform/random.h"
#include "game/common/file_names.h"
#include "game/frame/scale.h"
#include "game/common/effects.h"
#include "game/activities/spa/princess_phase3.h"
#include "game/activities/spa/spa_mask_table.h"
#include "game/activities/spa/spa_rinse_table.h"

using namespace reef;
using namespace spa;

namespace {


Ptr<Action> runAfter(float delay, Ptr<Action> then) { return Sequence::create({DelayTime::create(delay), then}); }

// After the stroke: shrink away while flying back to the button.
Ptr<Action> brushHome(Vec2 to) {
    // The flight ends after 0.2 s and the shrinking after 0.4 s, so the brush spends the second
    // half vanishing over its button.
    return Spawn::create({ScaleTo::create(0.4, 0.0f), MoveTo::create(0.2, to)});
}

}  // namespace

// ------------------------------------------------------------------ opening

void Princess_Phase3::hairView() {
    for (const char* s : kHairStageSounds) playEffect(s);
    // The background serves as a timer for the sound; nothing on it moves.
    p_.background->runAction(
        Sequence::create({DelayTime::create(kPanelToolSoundAfter), CallFunc::create([] { playEffect(kPanelToolSound); })}));
    p_.hairPanel->runAction(
        Sequence::create({EaseBounceOut(MoveTo::create(kHairPanelSlideIn, s_.hairPanelHome)), DelayTime::create(0.01)}));
    for (std::size_t i = 0; i < 3; ++i) {
        Sprite* b = p_.hairButtons[i];
        b->runAction(Sequence::create({EaseBounceOut(MoveTo::create(kHairSlideIn, s_.hairButtonHomes[i])), DelayTime::create(0.01)}));
        // Runs beside the slide, not after it in the same sequence, so the buttons already breathe
        // while they come in.
        b->runAction(RepeatForever::create(
            Sequence::create({ScaleTo::create(1, kHairPulseLow), ScaleTo::create(1, kHairPulseHigh)})));
    }
    // handIndicationView reads stageNo when it fires, and maskDrag uses it to choose the brush, so
    // it must be set by then.
    s_.stageNo = Stage::Hair;
    later("handIndicationView", kNextHintAfterView, &Princess_Phase3::handIndicationView);
}

void Princess_Phase3::faceView() {
    startIdle(float(kIdleAfterTouch + int(random::pick(3, "idle voice delay"))));
    playEffect(kSparkleLight2);
    // The face buttons are built hidden, and maskPick skips hidden ones, so this is what makes
    // them available.
    for (Sprite* b : p_.faceButtons) b->setVisible(true);
    playEffect(kPanelToolSound);
    const Vec2 s = designScale();
    for (std::size_t i = 0; i < 3; ++i) {
        Sprite* b = p_.faceButtons[i];
        // The jumps start at 0, 0.2 and 0.4 s and take 0.6 s, so the last button lands 1 s after
        // the view opens.
        b->runAction(Sequence::create({DelayTime::create(kFaceJumpStagger * float(i)),
                                       EaseBackOut(JumpTo::create(kFaceJumpTime, at(kFaceButtonHomes[i]), kFaceJumpHeight, 1))}));
        b->runAction(RepeatForever::create(
            Sequence::create({ScaleTo::create(1, kFacePulse * s.x, kFacePulse * s.y), ScaleTo::create(1, s.x, s.y)})));
    }
    s_.stageNo = Stage::Face;
    later("handIndicationView", kNextHintAfterView, &Princess_Phase3::handIndicationView);
}

// ------------------------------------------------------------------ pick, drag, release

bool Princess_Phase3::maskPick() {
    // Counts down, so where two buttons overlap the higher number wins. Hair is tried before face;
    // once hairMaskSet is true, its buttons no longer take the touch.
    for (int i = 2; i >= 0; --i) {
        Sprite* b = p_.hairButtons[std::size_t(i)];
        if (b->getBoundingBox().containsPoint(location) && b->isVisible() && !s_.hairMaskSet) {
            pickMaskButton(kHairMask, i + 1);
            return true;
        }
    }
    for (int i = 2; i >= 0; --i) {
        Sprite* b = p_.faceButtons[std::size_t(i)];
        if (b->getBoundingBox().containsPoint(location) && b->isVisible() && !s_.faceMaskSet) {
            pickMaskButton(kFaceMask, i + 1);
            return true;
        }
    }
    return false;
}

// Shared by both stages: the kind supplies the numbers and files, and its stage picks the hair or
// face sprites and state. The number runs from 1 to 3 and indexes the button arrays as number - 1.
void Princess_Phase3::pickMaskButton(const MaskKind& kind, int number) {
    const bool hair = kind.stage == 2;
    showPanel(false);
    ShowRoundHint(kind.roundHint, 0);
    s_.brushInHand = true;
    (hair ? s_.hairMaskNo : s_.faceMaskNo) = number;
    playEffect(kPickClick);
    cancel("handIndicationView");
    p_.handHint->setVisible(false);
    Sprite* button = (hair ? p_.hairButtons : p_.faceButtons)[std::size_t(number - 1)];
    if (kind.pickedButtonGrows[number - 1]) {
        const Vec2 grow = designScale(kButtonPickGrow);
        button->runAction(ScaleTo::create(0.2, grow.x, grow.y));
    }
    Sprite* brush = hair ? p_.hairBrush : p_.faceBrush;
    brush->setTexture(numberedFile(kind.brushFile, number));
    brush->setPosition(location + designPoint(kind.pickOffset.x, kind.pickOffset.y));
    // A brush let go a moment ago may still be flying home. Stopping it keeps that flight from
    // pulling it off the finger, and also drops the callback that would show the hand again.
    brush->stopAllActions();
    const Vec2 s = designScale();
    // The brush is built at scale 0 and shrinks to 0 on its way home, so it needs its full size
    // back at every pick.
    brush->setScale(s.x, s.y);
}

void Princess_Phase3::maskDrag() {
    if (s_.stageNo == Stage::Face && s_.brushInHand) brushDrag(kFaceMask);
    else if (s_.stageNo == Stage::Hair && s_.brushInHand) brushDrag(kHairMask);
}

// Moves the brush with the finger until the probe touches the target, then starts the mask. That
// happens during the drag; the finger need not be lifted.
void Princess_Phase3::brushDrag(const MaskKind& kind) {
    const bool hair = kind.stage == 2;
    const bool set = hair ? s_.hairMaskSet : s_.faceMaskSet;
    Sprite* brush = hair ? p_.hairBrush : p_.faceBrush;
    Sprite* target = hair ? p_.hairTarget : p_.faceTarget;
    if (!set) {
        brush->setPosition(location + designPoint(kind.dragOffset.x, kind.dragOffset.y));
        p_.handHint->setVisible(false);
    }
    // The probe is a small box beside the finger, in unscaled units. For hair, a finger at (600,
    // 500) gives a box from (550, 490) to (570, 510).
    const Rect probe(location.x + kind.probeFromFinger.x, location.y + kind.probeFromFinger.y, kProbeSize, kProbeSize);
    if (!probe.intersectsRect(target->getBoundingBox()) || set) return;

    // Dropped on the head: no touch counts until the buttons have left.
    const Vec2 sparkle = target->getPosition() + designPoint(kind.sparkleFromTarget.x, kind.sparkleFromTarget.y);
    if (hair) {
        showPanel(true);
        // Pairs with the EnableTouch at the end of the hair panel's exit in hairOnMaskRun, 4 s
        // later. If that action is stopped or removed, touch stays off.
        DisableTouch();
        HideRoundHint();
        // The mask counts as set only when the clock stops, so this flag is what keeps maskRelease
        // from halting the stroke and sending the brush home.
        s_.brushInHand = false;
        hairOnMaskRun();
        restartSparkle(sparkle);
    } else {
        // Here the matching EnableTouch comes from the first face button, 4.5 s later in
        // faceOnMaskRun.
        DisableTouch();
        showPanel(true);
        HideRoundHint();
        s_.brushInHand = false;
        faceOnMaskRun();
        restartSparkle(sparkle);
        later("towelHandIndi", kTowelHintAfterDrop, &Princess_Phase3::towelHandIndi);
    }
}

void Princess_Phase3::maskRelease() {
    // The face brush first: in stage 3 the hair's number is still set.
    brushRelease(kFaceMask);
    // If the face brush was the one released, brushInHand is false by now and this call returns at
    // once.
    brushRelease(kHairMask);
}

void Princess_Phase3::brushRelease(const MaskKind& kind) {
    const bool hair = kind.stage == 2;
    const int number = hair ? s_.hairMaskNo : s_.faceMaskNo;
    const bool set = hair ? s_.hairMaskSet : s_.faceMaskSet;
    // The number says which button to fly back to, so it is checked before it is used as an index.
    if (number < 1 || number > 3 || set || !s_.brushInHand) return;
    s_.brushInHand = false;
    HideRoundHint();
    showPanel(true);
    Sprite* brush = hair ? p_.hairBrush : p_.faceBrush;
    brush->stopAllActions();
    // Hair buttons have stored homes; a face button's position is read at the moment of release.
    const Vec2 home = hair ? s_.hairButtonHomes[std::size_t(number - 1)]
                           : p_.faceButtons[std::size_t(number - 1)]->getPosition();
    // Once the brush is back the hand returns, since pickMaskButton hid it and cancelled the
    // pending hint.
    brush->runAction(Sequence::create({DelayTime::create(0.01), brushHome(home),
                                       CallFunc::create([this] { handIndicationView(); })}));
}

// ------------------------------------------------------------------ applying

void Princess_Phase3::runStroke(Sprite* brush, const MaskKind& kind) {
    const Stroke& s = kind.stroke;
    // The table's offsets are not scaled. With both factors at 1, the first hair point (585, 521)
    // becomes (585 - 75, 50 + 521) = (510, 571).
    auto point = [&s](Vec2 p) { return Vec2(float(p.x * ScaleX()) - s.dx, s.dy + float(p.y * ScaleY())); };
    std::vector<ActionPtr> steps;
    steps.reserve(s.points.size());
    // The first point costs no time, so hair takes 11 steps of 0.2 s = 2.2 s and face 8 of 0.3 s =
    // 2.4 s. Both must end before kBrushHomeAfter, 2.5 s, when another action starts to move the
    // same brush.
    steps.push_back(Place::create(point(s.points.front())));
    for (std::size_t i = 1; i < s.points.size(); ++i) steps.push_back(MoveTo::create(s.step, point(s.points[i])));
    brush->runAction(make<Sequence>(std::move(steps)));
}

ProgressTimer* Princess_Phase3::revealMask(const MaskKind& kind, int number) {
    Ptr<ProgressTimer> bar = ProgressTimer::create(Sprite::create(numberedFile(kind.maskFile, number)).get());
    bar->setType(ProgressTimer::Type::Bar);
    bar->setMidpoint({1, 1});  // shown from the top edge down
    // The bar grows in height alone; the full width shows from the start.
    bar->setBarChangeRate({0, 1});
    const Vec2 s = designScale();
    bar->setScale(s.x, s.y);
    bar->setPercentage(0);
    bar->setPosition(at(kind.maskAt));
    // The local Ptr ends with this function and a plain pointer goes back to the caller, so the
    // bar relies on its place in the head layer to stay alive.
    p_.headLayer->addChild(bar.get(), kind.maskZ);
    bar->runAction(ProgressTo::create(kMaskRevealTime, 100));
    return bar.get();
}

void Princess_Phase3::hairOnMaskRun() {
    AudioEngine& audio = AudioEngine::get();
    // Comes before the new sounds, or it would cut them as well. The loop started next runs until
    // clockRun stops all effects.
    audio.stopAllEffects();
    audio.playEffect(kHairMaskLoop, true);
    playEffect(kHairMaskLine);
    stopIdle();

    Sprite* brush = p_.hairBrush;
    brush->stopAllActions();
    const Vec2 s = designScale();
    brush->setScale(s.x, s.y);
    runStroke(brush, kHairMask);

    p_.hairMaskBar = revealMask(kHairMask, s_.hairMaskNo);

    if (s_.hairMaskNo >= 1 && s_.hairMaskNo <= 3)
        brush->runAction(runAfter(kBrushHomeAfter, brushHome(s_.hairButtonHomes[std::size_t(s_.hairMaskNo - 1)])));

    const Vec2 away = designPoint(kOffRight, 0);
    // The panel leaves after 3 s and takes 1 s, and its last step gives touch back. The buttons
    // below follow the same times but carry no callback.
    p_.hairPanel->runAction(Sequence::create({DelayTime::create(kButtonsLeaveAfter), MoveTo::create(1, s_.hairPanelHome + away),
                                              CallFunc::create([this] { EnableTouch(); })}));
    for (std::size_t i = 0; i < 3; ++i)
        p_.hairButtons[i]->runAction(runAfter(kButtonsLeaveAfter, MoveTo::create(1, s_.hairButtonHomes[i] + away)));

    later("towelHandIndi", kTowelHintAfterDrop, &Princess_Phase3::towelHandIndi);
    // Counted from the drop, the clock runs from 2.5 s to 6 s, which is also when the towel or
    // shower hint is due.
    later("clockRun", kClockAfterDrop, &Princess_Phase3::clockRun);
}

void Princess_Phase3::faceOnMaskRun() {
    for (std::size_t i = 0; i < kFoamCount; ++i) {
        Sprite* bubble = p_.foamBubbles[i];
        // The bubbles serve both stages, so they are moved to their places for the face and shrunk
        // to nothing, ready to grow again.
        bubble->setPosition(designPoint(kFaceFoam[i].x, kFaceFoam[i].y));
        bubble->setScale(0, 0);
    }
    stopIdle();
    AudioEngine& audio = AudioEngine::get();
    audio.stopAllEffects();
    audio.playEffect(kFaceMaskLoop, true);

    Sprite* brush = p_.faceBrush;
    brush->stopAllActions();
    const Vec2 s = designScale();
    brush->setScale(s.x, s.y);

    p_.faceMaskBar = revealMask(kFaceMask, s_.faceMaskNo);

    runStroke(brush, kFaceMask);
    // The target is read now, while the buttons are still in place. The brush is gone by 2.9 s,
    // just before they leave at 3 s.
    if (s_.faceMaskNo >= 1 && s_.faceMaskNo <= 3)
        brush->runAction(runAfter(kBrushHomeAfter, brushHome(p_.faceButtons[std::size_t(s_.faceMaskNo - 1)]->getPosition())));

    for (std::size_t i = 0; i < 3; ++i) {
        Sprite* b = p_.faceButtons[i];
        // Keeps the button's own height, so it leaves sideways.
        const Vec2 gone(kFaceButtonsGoneX, b->getPositionY());
        Ptr<Action> leave = EaseBackIn(MoveTo::create(kFaceButtonsGoneTime, gone));
        // One button is enough to give touch back; the three leave together.
        if (i == 0)
            b->runAction(Sequence::create({DelayTime::create(kButtonsLeaveAfter), leave, CallFunc::create([this] { EnableTouch(); })}));
        else
            b->runAction(runAfter(kButtonsLeaveAfter, leave));
    }

    later("clockRun", kClockAfterDrop, &Princess_Phase3::clockRun);
}

// ------------------------------------------------------------------ the clock

void Princess_Phase3::clockRun() {
    stopIdle();
    AudioEngine& audio = AudioEngine::get();
    audio.stopAllEffects();  // ends the mask's loop
    audio.playEffect(kClockLoop, true);
    p_.clockShortHand->setVisible(true);
    p_.clockLongHand->setVisible(true);
    p_.clockFace->setVisible(true);
    // Both stages use the same clock, and a run leaves the hands at their end angles, so the start
    // angles are set anew.
    p_.clockShortHand->setRotation(kShortHandFrom);
    p_.clockLongHand->setRotation(0);
    p_.clockShortHand->runAction(RotateTo::create(kClockRunTime, kShortHandTo));
    p_.clockLongHand->runAction(RotateTo::create(kClockRunTime, kLongHandTo));
    // The hands arrive after 3 s and the clock stays up for another half second.
    later("clockStop", kClockStopAfterRun, &Princess_Phase3::clockStop);
}

void Princess_Phase3::clockStop() {
    startIdle(float(kIdleAfterTouch + int(random::pick(3, "idle voice delay"))));
    AudioEngine::get().stopAllEffects();
    p_.clockShortHand->setVisible(false);
    p_.clockLongHand->setVisible(false);
    p_.clockFace->setVisible(false);
    // From here maskPick ignores this kind's buttons and its brush can't be dragged. The flag is
    // chosen by the current stage, so stageNo must not change between the drop and this call.
    if (s_.stageNo == Stage::Face) s_.faceMaskSet = true;
    if (s_.stageNo == Stage::Hair) s_.hairMaskSet = true;
}
