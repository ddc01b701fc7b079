// Stage 5: bites from the chosen plate to the princess's lips. Pieces are
// never used up; a new pick waits until the last bite has landed.
#include <cstdio>
#include <string>

#include "engine/actions/containers.h"
#include "engine/actions/instants.h"
#include "engine/actions/intervals.h"
#include "engine/audio/audio.h"
#include "engine/platform/random.h"
#include "game/frame/scale.h"
#include "game/common/effects.h"
#include "game/activities/spa/princess_phase3.h"
#include "game/activities/spa/spa_food_table.h"

using namespace reef;
using namespace spa;

namespace {

// Plate 1 and 2 have rows of their own; anything else searches plate 3's.
std::size_t rowOf(int plateNo) { return plateNo == 1 ? 0 : plateNo == 2 ? 1 : 2; }

}  // namespace

// Looks up the hit area a bite came from, by its index in the plate's list. An index outside the
// list gives the bite's own position, so the flight back in foodRelease goes nowhere and the bite
// just shrinks.
Vec2 Princess_Phase3::pieceHome(int index) const {
    const auto& row = p_.foodPieces[rowOf(s_.plateNo)];
    if (index < 0 || std::size_t(index) >= row.size()) return p_.bite->getPosition();
    return row[std::size_t(index)]->getPosition();
}

void Princess_Phase3::foodPick() {
    // A running action on the bite serves as the lock: while it flies to the lips or back to the
    // plate, a touch picks nothing.
    if (!p_.plate->isVisible() || p_.bite->getNumberOfRunningActions() > 0) return;
    const std::size_t row = rowOf(s_.plateNo);
    const auto& pieces = p_.foodPieces[row];
    for (std::size_t index = 0; index < pieces.size(); ++index) {
        Sprite* piece = pieces[index];
        if (!piece->getBoundingBox().containsPoint(location)) continue;

        showPanel(false);
        s_.foodInHand = true;
        p_.handHint->setVisible(false);
        playEffect(s_.plateNo == 1 ? kPickPlate1 : kPickOtherPlates);
        // Drops a hint still waiting to start, so the hand doesn't come back while food is being
        // dragged.
        cancel("handIndicationView");
        const Vec2 grow = designScale(kPlatePickGrow);
        p_.plate->runAction(ScaleTo::create(0.2, grow.x, grow.y));
        Sprite* bite = p_.bite;
        bite->stopAllActions();
        char file[96];
        // The plate number in the name is row + 1, so the picture matches the list just searched
        // even when plateNo is neither 1 nor 2.
        std::snprintf(file, sizeof file, kFoodFile, int(row) + 1, piece->getTag());
        bite->setTexture(file);
        // The tag holds the list index, not the piece number: on plate 3, indexes 4 and 5 both
        // stand for piece 3 but have different homes.
        bite->setTag(int(index));
        bite->setPosition(location.x, location.y + float(kBiteAbovePick * ScaleY()));
        const Vec2 s = designScale(kBiteInHand);
        bite->setScale(s.x, s.y);
        return;
    }
}

void Princess_Phase3::foodDrag() {
    if (!s_.foodInHand) return;
    Sprite* bite = p_.bite;
    bite->setPosition(location.x, location.y + float(kBiteAboveDrag * ScaleY()));
    // The bite is delivered as soon as the two boxes overlap, with the finger still down.
    if (!bite->getBoundingBox().intersectsRect(p_.lips->getBoundingBox())) return;

    showPanel(true);
    const Vec2 lips = p_.lips->getPosition();
    bite->setPosition(lips.x, lips.y - kBiteBelowLips);
    // Cleared before the flight starts, or lifting the finger would let foodRelease stop it and
    // send the bite back to the plate.
    s_.foodInHand = false;
    later("eatingExpression", kChewAfter, &Princess_Phase3::eatingExpression);
    bite->runAction(Spawn::create({ScaleTo::create(kBiteShrink, 0.0f), MoveTo::create(kBiteToLips, lips)}));
    // Chewing starts at 0.1 s and its nine frames of 0.12 s run to about 1.18 s, so the comment
    // comes in just before the mouth is done.
    later("soundFood", kCommentAfter, &Princess_Phase3::soundFood);
}

void Princess_Phase3::foodRelease() {
    if (!s_.foodInHand) return;
    s_.foodInHand = false;
    Sprite* bite = p_.bite;
    bite->stopAllActions();
    showPanel(true);
    bite->runAction(Sequence::create({Spawn::create({MoveTo::create(kBiteBackTime, pieceHome(bite->getTag())),
                                                     ScaleTo::create(kBiteBackShrink, 0.0f)}),
                                      DelayTime::create(0.01)}));
    // The flight to the lips takes 0.6 s, less than the chewing, so a second bite can be let go
    // while the mouth still moves; this puts it back to rest.
    p_.lips->stopAllActions();
    p_.lips->setTexture(kLipsAtRest);
}

void Princess_Phase3::eatingExpression() {
    p_.eatSparkle->stopSystem();
    p_.eatSparkle->resetSystem();
    AudioEngine::get().stopAllEffects();
    playEffect(kEatSound);
    std::vector<std::string> frames;
    for (int f : kChewOrder) frames.push_back(face::frames(kLipsFrame, {f}).front());
    p_.lips->runAction(Sequence::create({Animate::create(std::move(frames), kChewDelay), CallFunc::create([this] {
                                             restartSparkle(p_.lips->getPosition());
                                             // Later bites chew and sparkle again, but the stage
                                             // is counted once.
                                             if (!s_.foodDone) {
                                                 s_.foodDone = true;
                                                 countFinalTask();
                                             }
                                         })}));
}

void Princess_Phase3::soundFood() {
    const std::size_t r = random::pick(2, "food comment");
    // A plate without comments returns before stopAllEffects, so the chewing sound plays on.
    if (s_.plateNo < 1 || s_.plateNo > int(kComments.size())) return;
    AudioEngine::get().stopAllEffects();  // cuts the chewing sound if it still plays
    const Comment& c = kComments[std::size_t(s_.plateNo - 1)];
    playEffect(r % 2 ? c.odd : c.even);
}
