// The pointing hand and the pulsing ring that guide a small child.
#include "engine/actions/containers.h"
#include "engine/actions/eases.h"
#include "engine/actions/instants.h"
#include "engine/actions/intervals.h"
#include "game/frame/scale.h"
#include "game/common/effects.h"
#include "game/activities/spa/princess_phase3.h"
#include "game/activities/spa/spa_hint_table.h"
#include "game/activities/spa/spa_rinse_table.h"

using namespace reef;
using namespace spa;

namespace {

// To the target in 1 s, a breath, straight back, a breath; for ever.
void slideForever(Node* hand, Vec2 start, Vec2 target) {
    // Sets the start for the first lap; later laps get there by the 0.01 s move back. One lap
    // lasts 1 + 0.25 + 0.01 + 0.25 = 1.51 s.
    hand->setPosition(start);
    hand->runAction(RepeatForever::create(Sequence::create({MoveTo::create(kSlideTime, target), DelayTime::create(kSlideWait),
                                                            MoveTo::create(kSlideBack, start), DelayTime::create(kSlideWait)})));
}

}  // namespace

void Princess_Phase3::handIndicationView() {
    Sprite* hand = p_.handHint;
    if (!hand) return;
    // The loops below never end by themselves, so the old one must stop first or two would pull at
    // the hand together.
    hand->stopAllActions();
    hand->setVisible(true);
    // Outside stages 1 to 5 the hand is shown but stays still where it was.
    if (int(s_.stageNo) < 1 || int(s_.stageNo) > int(kHandHints.size())) return;

    const HandHint& h = kHandHints[std::size_t(int(s_.stageNo) - 1)];
    // The fill-the-tub line is said once per visit.
    if (h.voice && s_.fillVoiceId == 0) s_.fillVoiceId = playEffect(h.voice);
    hand->setRotation(h.rotation);
    const Vec2 start = at(h.start);
    const float sx = float(ScaleX()), sy = float(ScaleY());
    switch (h.loop) {
        case HandLoop::Tap: {
            hand->setPosition(start);
            // With a start y of 330 and ScaleY 1, the hand goes to 310, up to 340 and down to 310.
            // The next lap begins with a move to 310 again, so the hand rests there for 0.7 s.
            const Vec2 down(start.x, start.y - kTapHintDown * sy), up(start.x, start.y + kTapHintUp * sy);
            hand->runAction(RepeatForever::create(Sequence::create({EaseBounceOut(MoveTo::create(kTapHintStep, down)),
                                                                    MoveTo::create(kTapHintStep, up),
                                                                    EaseBounceOut(MoveTo::create(kTapHintStep, down))})));
            break;
        }
        case HandLoop::Slide:
            slideForever(hand, start, at(h.target));
            break;
        case HandLoop::Pulse:
            hand->setPosition(start);
            // ScaleTo takes an absolute scale, so both ends are multiplied by the screen factors.
            hand->runAction(RepeatForever::create(Sequence::create(
                {ScaleTo::create(kPulseTime, kPulseSmall * sx, kPulseSmall * sy), ScaleTo::create(kPulseTime, sx, sy)})));
            break;
    }
}

void Princess_Phase3::towelHandIndi() {
    // Set before the hand is looked at, so the flag goes up even when there is no hand to show.
    s_.showerReady = true;
    Sprite* hand = p_.handHint;
    if (!hand) return;
    hand->stopAllActions();
    hand->setVisible(true);
    // Stages 1 and 4 turn the hand by 180, so the angle is set back here.
    hand->setRotation(0);
    if (s_.stageNo != Stage::Hair && s_.stageNo != Stage::Face) return;
    // Foam up: the towel is next; otherwise the shower.
    const bool foamUp = p_.foamBubbles[0] && p_.foamBubbles[0]->getScaleX() >= kFoamUpFrom;
    // faceOnMaskRun sets the bubbles back to scale 0, so in the face stage the hint starts at the
    // shower until new foam has grown to 0.4.
    const Vec2 start = at(foamUp ? kBesideTowel : kBesideShower);
    slideForever(hand, start, at(s_.stageNo == Stage::Hair ? kToHair : kToFace));
}

void Princess_Phase3::ShowRoundHint(Vec2 point, float delay) {
    Sprite* ring = p_.roundHint;
    if (!ring) return;
    ring->stopAllActions();
    // Placing and pulsing are separate actions because the pulse never ends. The pulse starts at
    // once; the ring moves to the point after the delay.
    ring->runAction(Sequence::create({DelayTime::create(delay), Place::create(point)}));
    ring->runAction(RepeatForever::create(EaseBounceInOut(Sequence::create(
        {ScaleTo::create(kRoundHintIn, kRoundHintSmall), ScaleTo::create(kRoundHintOut, 1.0f)}))));
}

void Princess_Phase3::HideRoundHint() {
    Sprite* ring = p_.roundHint;
    if (!ring) return;
    // Also drops a delayed Place, which would otherwise bring the ring back after it was parked.
    ring->stopAllActions();
    ring->setPosition(kParked);
}
