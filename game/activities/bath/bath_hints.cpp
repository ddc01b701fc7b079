// The bath's guidance: the hint hand pointing at the next step, the tool
// hand suggesting a tool not tried yet, and the spoken lines with the gates
// that keep voices and rub sounds from piling up.
#include "engine/actions/containers.h"
#include "engine/actions/instants.h"
#include "engine/actions/intervals.h"
#include "engine/platform/random.h"
#include "game/frame/scale.h"
#include "game/activities/bath/bath_hints_layout.h"
#include "game/activities/bath/bath_tools_layout.h"
#include "game/activities/bath/bath_view.h"
#include "game/common/effects.h"

using namespace reef;
using namespace bath;

namespace {

Vec2 design(Vec2 p) { return designPoint(p.x, p.y); }

// Searches by the step field rather than by index; null when no row matches.
const Prompt* promptFor(HintStep step) {
    for (const Prompt& p : kPrompts)
        if (p.step == step) return &p;
    return nullptr;
}

Ptr<Action> pulse() {
    return RepeatForever::create(Sequence::create(
        {ScaleTo::create(kToolHintPulseSecs, kToolHintSmall), ScaleTo::create(kToolHintPulseSecs, kToolHintBig)}));
}

// From the icon towards a target, then back at the icon at once.
Ptr<Action> travel(Vec2 to, Vec2 restart) {
    // Place takes no time, so the return is a jump and the next trip starts at once from
    // `restart`.
    return RepeatForever::create(
        Sequence::create({MoveTo::create(kToolHintTravelSecs, to), Place::create(restart)}));
}

}  // namespace

// Puts the tool hand away and starts the hint hand on the prompt for the current step. A step with
// no row or with Motion::None returns early, leaving the hint hand as it was.
void BathView::showIndicator() {
    hideHand(p_.toolHand);
    const Prompt* p = promptFor(s_.hintStep);
    if (!p || p->motion == Motion::None) return;
    if (p->voice && !(p->onlyWhileTubEmpty && s_.tubFull)) playEffect(p->voice);

    // The old endless action has to stop first, or it would go on moving the hand against the new
    // one.
    p_.hintHand->stopAllActions();
    p_.hintHand->setPosition(design(p->start));
    p_.hintHand->setRotation(p->rotation);
    p_.hintHand->setOpacity(255);
    Ptr<Action> second = p->motion == Motion::Bob ? Ptr<Action>(MoveTo::create(p->secs, design(p->back)))
                                                  : Ptr<Action>(Place::create(design(p->start)));
    // For the tap, start and `to` are both {650, 470}, so the hand rests for 0.5 seconds, rises to
    // 480 in the next 0.5 and then bobs between the two.
    p_.hintHand->runAction(RepeatForever::create(Sequence::create({MoveTo::create(p->secs, design(p->to)), second})));
}

// Parks the hint hand and suggests one tool, in the order shampoo, flower, soap, bubbles. When all
// four are done, the tool hand gets no new action or position.
void BathView::indication_all() {
    p_.toolHand->stopAllActions();
    p_.hintHand->stopAllActions();
    p_.hintHand->setPosition(kParkedFar);
    // The first tool not tried yet.
    if (!s_.hintShampooDone) {
        const Vec2 bottle = p_.shampooIcons[0]->getPosition();
        // Only the first trip starts at this offset; later ones restart from the bottle's own
        // position.
        p_.toolHand->setPosition(bottle - kShampooHintFrom);
        p_.toolHand->runAction(travel(kShampooHintTo, bottle));
    } else if (!s_.hintFlowerDone) {
        p_.toolHand->setPosition(p_.flowerIcons[0]->getPosition() - kUnderIcon);
        p_.toolHand->runAction(pulse());
    } else if (!s_.hintSoapDone) {
        const Vec2 soap = p_.soapIcons[0]->getPosition();
        p_.toolHand->setPosition(soap - kUnderIcon);
        // The target is read from the body once, so it does not follow a body that moves later.
        p_.toolHand->runAction(travel(p_.body->getPosition() + kSoapHintTo, soap));
    } else if (!s_.hintBubbleDone) {
        p_.toolHand->setPosition(p_.bubbleIcons[0]->getPosition() - kUnderIcon);
        p_.toolHand->runAction(pulse());
    }
}

// ---------------------------------------------------------------- voices

void BathView::playVoiceLine(const char* file, float hold, unsigned* keepId) {
    // Closes the voice gate for `hold` seconds. It does not test voiceReady itself, so that is up
    // to the caller. A non-null keepId receives the id of the started effect.
    const unsigned id = playEffect(file);
    if (keepId) *keepId = id;
    s_.voiceReady = false;
    // Drops the previous line's timer so that the gate follows the latest line: a 1.5 second hold
    // begun one second into a 2.8 second one reopens the gate at 2.5.
    unschedule("soundON");
    once("soundON", hold, [this] { soundON(); });
}

void BathView::soundFlower() {
    const VoiceLine& l = kFlowerLines[random::pick(kFlowerLines.size(), "flower line")];
    playVoiceLine(l.file, l.hold);
}

void BathView::soundBubbles() {
    const VoiceLine& l = kBubbleLines[random::pick(kBubbleLines.size(), "bubble line")];
    playVoiceLine(l.file, l.hold);
}

void BathView::soundSoap() {
    const VoiceLine& l = kSoapLines[random::pick(kSoapLines.size(), "soap line")];
    // The soap line is the one whose effect id is kept in the state.
    playVoiceLine(l.file, l.hold, &s_.soapVoiceId);
}

void BathView::soundShampoo() {
    const VoiceLine& l = kShampooLines[random::pick(kShampooLines.size(), "shampoo line")];
    playVoiceLine(l.file, l.hold);
}

// A plain effect that leaves the voice gate alone, so it can sound together with a spoken line.
void BathView::soundShampooStream() { playEffect(kPourSound); }

void BathView::soundON() { s_.voiceReady = true; }

// Reopens the gate for rub sounds, which is separate from the voice gate.
void BathView::soundSFX_ON() { s_.rubSoundReady = true; }
