// Stage 4: choose a top light, a tub decoration and a plate, in any order
// and as often as the child likes. The plate starts the food stage.
#include <cstdio>
#include <string>

#include "engine/actions/containers.h"
#include "engine/actions/eases.h"
#include "engine/actions/intervals.h"
#include "engine/audio/audio.h"
#include "game/common/file_names.h"
#include "game/frame/globals.h"
#include "game/frame/scale.h"
#include "game/common/effects.h"
#include "game/activities/spa/princess_phase3.h"
#include "game/activities/spa/spa_decoration_table.h"

using namespace reef;
using namespace spa;

namespace {

}  // namespace

// Opens stage 4: silences the previous stage's effects, slides the panel and its buttons to the
// homes saved by buildDecoration, and schedules the pointing hand. From here decorationChoice
// handles the picks.
void Princess_Phase3::decorationView() {
    AudioEngine::get().stopAllEffects();
    playEffect(kSparkleLight2);
    p_.decoPanel->runAction(Sequence::create({EaseBounceOut(MoveTo::create(kDecoSlideIn, s_.decoPanelHome)), DelayTime::create(0.01)}));
    playEffect(kPanelToolSound);
    const Vec2 s = designScale();
    for (std::size_t i = 0; i < p_.decoButtons.size(); ++i) {
        Sprite* b = p_.decoButtons[i];
        b->runAction(Sequence::create({EaseBounceOut(MoveTo::create(kDecoSlideIn, s_.decoButtonHomes[i])), DelayTime::create(0.01)}));
        // Slide and pulse run side by side as separate actions; they do not disturb each other,
        // since one changes the position and the other the scale.
        b->runAction(RepeatForever::create(Sequence::create(
            {ScaleTo::create(kDecoPulseTime, kDecoPulse * s.x, kDecoPulse * s.y), ScaleTo::create(kDecoPulseTime, s.x, s.y)})));
    }
    s_.stageNo = Stage::Decoration;
    later("handIndicationView", kNextHintAfterView, &Princess_Phase3::handIndicationView);
}

// Finds the button under the finger, marks it as its line's choice and applies it. Button opacity
// is the only record of what can be picked, so anything that fades a button also changes whether
// it responds.
void Princess_Phase3::decorationChoice() {
    std::size_t chosen = p_.decoButtons.size();
    for (std::size_t i = 0; i < p_.decoButtons.size(); ++i) {
        Sprite* b = p_.decoButtons[i];
        // A button already chosen has opacity 150 and fails this test, so tapping it again does
        // nothing.
        if (b->getBoundingBox().containsPoint(location) && b->getOpacity() == kChoosable) {
            chosen = i;
            break;
        }
    }
    if (chosen == p_.decoButtons.size()) return;

    const int line = int(chosen / kDecosPerLine) + 1;
    const int n = int(chosen % kDecosPerLine) + 1;
    Sprite* button = p_.decoButtons[chosen];
    button->setOpacity(kChosen);
    // This drops a hint that is still waiting; dropHand below takes away one that is already
    // showing.
    cancel("handIndicationView");
    const Vec2 grow = designScale(kDecoPickGrow);
    button->runAction(ScaleTo::create(0.2, grow.x, grow.y));

    // The line's other two become choosable again.
    auto freeOthers = [&] {
        for (std::size_t i = std::size_t(line - 1) * kDecosPerLine; i < std::size_t(line) * kDecosPerLine; ++i)
            if (i != chosen) p_.decoButtons[i]->setOpacity(kChoosable);
    };
    auto dropHand = [this] {
        p_.handHint->stopAllActions();
        p_.handHint->setVisible(false);
    };
    AudioEngine& audio = AudioEngine::get();

    if (line == 1) {
        // The flag makes the line count as one final task, however often the light is changed.
        if (!s_.topLightDone) {
            s_.topLightDone = true;
            countFinalTask();
        }
        freeOthers();
        dropHand();
        topLightNo = n;
        audio.stopAllEffects();
        playEffect(kPickClick);
        playEffect(numberedFile(kLightSparkleSound, n));
        playEffect(kLightLine);
        Sprite* light = p_.topLight;
        restartSparkle({light->getPositionX(), light->getPositionY() + float(kSparkleAboveLight * ScaleY())});
        light->setTexture(numberedFile(kTopLightFile, n));
        // The position is worked out from the table row each time, so the lift never adds up, and
        // picking light 1 or 3 after light 2 brings the sprite back down.
        if (n == 2) light->setPosition(at(kTopLight) + Vec2(0, kTopLight2Lift));
        else light->setPosition(at(kTopLight));
        light->setVisible(true);
    } else if (line == 2) {
        freeOthers();
        if (!s_.tableDecoDone) {
            s_.tableDecoDone = true;
            countFinalTask();
        }
        playEffect(kPickClick);
        dropHand();
        tableLightNo = n;
        restartSparkle(p_.bottomDeco->getPosition());
        audio.stopAllEffects();
        playEffect(numberedFile(kTubDecoSound, n));
        playEffect(kTubDecoLine);
        p_.bottomDeco->setTexture(numberedFile(kBottomDecoFile, n));
        p_.bottomDeco->setVisible(true);
    } else {
        freeOthers();
        dropHand();
        Sprite* plate = p_.plate;
        restartSparkle(plate->getPosition());
        playEffect(kPickClick);
        audio.stopAllEffects();
        playEffect(kPlateSound);
        // Starting from scale 0, the plate grows while it jumps. The first one travels from (362,
        // 202) to the landing point (412, 212); a later one already stands there and hops on the
        // spot.
        plate->setScale(0);
        plate->setTexture(numberedFile(kPlateFile, n));
        plate->setVisible(true);
        const Vec2 s = designScale();
        plate->runAction(Sequence::create(
            {Spawn::create({EaseBackOut(JumpTo::create(kPlateJumpTime, kPlateLanding, kPlateJumpHeight, 1)),
                            ScaleTo::create(kPlateJumpTime, s.x, s.y)}),
             DelayTime::create(0.01)}));
        // The stage changes before the delayed hint fires, so the hand shows the plate-to-mouth
        // row.
        s_.stageNo = Stage::Food;
        // Only the first plate schedules the hint, so plateNo must be tested before it is
        // overwritten below.
        if (s_.plateNo == 0) later("handIndicationView", kFoodHintAfterPlate, &Princess_Phase3::handIndicationView);
        s_.plateNo = n;
    }
}
