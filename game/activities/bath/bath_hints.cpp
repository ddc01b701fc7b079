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
    return RepeatForever::create(
        Sequence::create({MoveTo::create(kToolHintTravelSecs, to), Place::create(restart)}));
}

}  // namespace

void BathView::showIndicator() {
    hideHand(toolHand);
    const Prompt* p = promptFor(hintStep);
    if (!p || p->motion == Motion::None) return;
    if (p->voice && !(p->onlyWhileTubEmpty && tubFull)) playEffect(p->voice);

    hintHand->stopAllActions();
    hintHand->setPosition(design(p->start));
    hintHand->setRotation(p->rotation);
    hintHand->setOpacity(255);
    Ptr<Action> second = p->motion == Motion::Bob ? Ptr<Action>(MoveTo::create(p->secs, design(p->back)))
                                                  : Ptr<Action>(Place::create(design(p->start)));
    hintHand->runAction(RepeatForever::create(Sequence::create({MoveTo::create(p->secs, design(p->to)), second})));
}

void BathView::indication_all() {
    toolHand->stopAllActions();
    hintHand->stopAllActions();
    hintHand->setPosition(kParkedFar);
    // The first tool not tried yet.
    if (!hintShampooDone) {
        const Vec2 bottle = shampooIcons[0]->getPosition();
        toolHand->setPosition(bottle - kShampooHintFrom);
        toolHand->runAction(travel(kShampooHintTo, bottle));
    } else if (!hintFlowerDone) {
        toolHand->setPosition(flowerIcons[0]->getPosition() - kUnderIcon);
        toolHand->runAction(pulse());
    } else if (!hintSoapDone) {
        const Vec2 soap = soapIcons[0]->getPosition();
        toolHand->setPosition(soap - kUnderIcon);
        toolHand->runAction(travel(body->getPosition() + kSoapHintTo, soap));
    } else if (!hintBubbleDone) {
        toolHand->setPosition(bubbleIcons[0]->getPosition() - kUnderIcon);
        toolHand->runAction(pulse());
    }
}

// ---------------------------------------------------------------- voices

void BathView::playVoiceLine(const char* file, float hold, unsigned* keepId) {
    const unsigned id = playEffect(file);
    if (keepId) *keepId = id;
    voiceReady = false;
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
    playVoiceLine(l.file, l.hold, &soapVoiceId);
}

void BathView::soundShampoo() {
    const VoiceLine& l = kShampooLines[random::pick(kShampooLines.size(), "shampoo line")];
    playVoiceLine(l.file, l.hold);
}

void BathView::soundShampooStream() { playEffect(kPourSound); }

void BathView::soundON() { voiceReady = true; }

void BathView::soundSFX_ON() { rubSoundReady = true; }
