// The spa's elements, built straight down the element table (draw order at
// equal z follows it).
#include <cstdio>
#include <string>

#include "engine/actions/containers.h"
#include "engine/actions/eases.h"
#include "engine/actions/instants.h"
#include "engine/actions/intervals.h"
#include "engine/platform/random.h"
#include "game/common/file_names.h"
#include "game/frame/scale.h"
#include "game/menus/panel/setting_panel.h"
#include "game/activities/spa/princess_phase3.h"
#include "game/activities/spa/spa_decoration_table.h"
#include "game/activities/spa/spa_food_table.h"
#include "game/activities/spa/spa_hint_table.h"
#include "game/activities/spa/spa_mask_table.h"
#include "game/activities/spa/spa_rinse_table.h"
#include "game/activities/spa/spa_tap_table.h"

using namespace reef;
using namespace spa;

namespace {


// Forever: scale to k times (ScaleX, ScaleY) in t, back to (ScaleX, ScaleY) in t.
Ptr<Action> breathe(float k, float t) {
    const float sx = float(ScaleX()), sy = float(ScaleY());
    return RepeatForever::create(Sequence::create({ScaleTo::create(t, k * sx, k * sy), ScaleTo::create(t, sx, sy)}));
}

Ptr<Action> sway(float angle, float t) {
    return RepeatForever::create(Sequence::create({RotateTo::create(t, angle), RotateTo::create(t, 0)}));
}

Ptr<ProgressTimer> fillBar(const char* file) {
    Ptr<ProgressTimer> bar = ProgressTimer::create(Sprite::create(file).get());
    bar->setType(ProgressTimer::Type::Bar);
    bar->setPercentage(0);
    bar->setMidpoint({0.5f, 0});  // fills from the bottom
    bar->setBarChangeRate({0, 1});
    return bar;
}

Ptr<ParticleSystem> stoppedParticles(const char* file) {
    Ptr<ParticleSystem> p = ParticleSystem::create(file);
    p->stopSystem();
    return p;
}

}  // namespace

Sprite* Princess_Phase3::addSprite(Node* parent, const Element& e) { return addSprite(parent, e.file, e); }

Sprite* Princess_Phase3::addSprite(Node* parent, const char* file, const Element& e) {
    Ptr<Sprite> s = Sprite::create(file);
    s->setPosition(at(e.at));
    const Vec2 k = factors(e.scale);
    s->setScale(k.x, k.y);
    if (e.anchor.x >= 0) s->setAnchorPoint(e.anchor);
    if (e.hidden) s->setVisible(false);
    if (parent) parent->addChild(s.get(), e.z);
    return s.get();
}

void Princess_Phase3::buildScenery() {
    p_.background = addSprite(this, kBackground);

    p_.roundHint = addSprite(this, kRoundHint);
    p_.roundHint->runAction(RepeatForever::create(EaseBounceInOut(Sequence::create(
        {ScaleTo::create(kRoundHintIn, kRoundHintSmall), ScaleTo::create(kRoundHintOut, 1.0f)}))));

    addSprite(this, kFloor);

    Sprite* backWater = addSprite(this, kBackWater);
    backWater->setPositionY(at(kBackWater.at).y - 0.5f * backWater->getContentSize().height);
    backWater->runAction(RepeatForever::create(Animate::create(face::frames(kBackWaterFrame, {1, 2, 3, 4, 5, 6}), kBackWaterDelay)));

    for (int i = 0; i < int(kCloudY.size()); ++i) {
        const Element cloud{kCloud, design(kCloudX, kCloudY[std::size_t(i)]), 0, byMean()};
        Sprite* c = addSprite(this, cloud);
        const Vec2 start = c->getPosition();
        c->runAction(RepeatForever::create(Sequence::create({DelayTime::create(kCloudStagger * float(i)),
                                                             MoveBy::create(kCloudTime, offset(kCloudDrift, 0)),
                                                             Place::create(start)})));
    }

    Ptr<SettingPanel> panel = SettingPanel::create();
    if (panel) {
        addChild(panel.get(), kSettingPanelZ);
        p_.settingPanel = panel.get();
    }

    buildFoodPieces();

    addSprite(this, kHouse);
    addSprite(this, kLounger);
    addSprite(this, kTub);

    Ptr<ProgressTimer> tubWater = fillBar(kTubWater);
    tubWater->setPosition(at(kTubWaterAt));
    addChild(tubWater.get());
    p_.tubWater = tubWater.get();

    Ptr<Layer> bodyLayer = Layer::create();
    addChild(bodyLayer.get());
    p_.bodyLayer = bodyLayer.get();
    Ptr<Layer> headLayer = Layer::create();
    addChild(headLayer.get());
    p_.headLayer = headLayer.get();

    addSprite(p_.bodyLayer, kBody);

    Ptr<ProgressTimer> waterFill = fillBar(kWaterFill);
    waterFill->setPosition(at(kWaterFillAt));
    addChild(waterFill.get());
    p_.waterFill = waterFill.get();

    p_.tapStream = addSprite(this, kTapStream);
    p_.tapStream->setScaleX(float(ScaleX()));
    p_.tapStream->runAction(RepeatForever::create(Animate::create(face::frames(kTapStreamFrame, {1, 2}), kTapStreamDelay)));

    addSprite(this, kTubFront);

    buildFace();

    p_.tap = addSprite(this, kTap);

    p_.bottomDeco = addSprite(this, kBottomDeco);
    p_.bottomDeco->runAction(breathe(kBottomDecoPulse, 1));

    addSprite(this, kTreeLeft)->runAction(sway(kTreeLeftSway, kTreeLeftTime));
    addSprite(this, kTreeRight)->runAction(sway(kTreeRightSway, kTreeRightTime));

    p_.plate = addSprite(this, kPlate);
    p_.plate->runAction(breathe(kPlatePulse, 1));

    Sprite* frontProp = addSprite(this, kFrontProp);
    const float sx = float(ScaleX());
    frontProp->runAction(RepeatForever::create(Sequence::create(
        {ScaleTo::create(kFrontPropTime, kFrontPropPulse * sx), ScaleTo::create(kFrontPropTime, sx)})));

    buildMasks();
    buildDecoration();

    p_.bite = addSprite(this, kBite);

    buildRinse();

    p_.handHint = addSprite(this, kHandHint);
}

void Princess_Phase3::buildFoodPieces() {
    for (std::size_t plate = 0; plate < kPlates.size(); ++plate) {
        for (const FoodPiece& piece : kPlates[plate]) {
            const std::string file =
                piece.hitFile ? std::string(piece.hitFile) : numberedFile(kFoodFile, int(plate) + 1, piece.piece);
            Ptr<Sprite> s = Sprite::create(file);
            s->setPosition(piece.at);
            s->setTag(piece.piece);
            s->setVisible(false);  // a hit area only
            addChild(s.get(), kFoodPieceZ);
            p_.foodPieces[plate].push_back(s.get());
        }
    }
}

void Princess_Phase3::buildFace() {
    Node* head = p_.headLayer;
    addSprite(head, kEyeWhiteL);
    addSprite(head, kEyeWhiteR);
    p_.eyeballL = addSprite(head, kEyeballL);
    p_.eyeballR = addSprite(head, kEyeballR);
    eyes_.left = p_.eyeballL;
    eyes_.right = p_.eyeballR;
    eyes_.factor = kEyeFollowFactor;
    eyes_.saveHomes();
    addSprite(head, kFace);
    addSprite(this, kBrowL);
    addSprite(this, kBrowR);
    p_.lips = addSprite(head, kLips);

    Ptr<ParticleSystem> eat = stoppedParticles(kEatSparkle);
    eat->setPosition(p_.lips->getPosition());
    addChild(eat.get());
    p_.eatSparkle = eat.get();

    p_.lids = addSprite(head, kLids);
    addSprite(head, kHair);
    schedule("eye_animation_girl", [this](float) { eye_animation_girl(); }, float(kBlinkBase + int(random::pick(3, "blink interval"))));
}

void Princess_Phase3::buildMasks() {
    s_.hairPanelHome = at(kHairPanel.at);
    p_.hairPanel = addSprite(this, kHairPanel);
    p_.hairPanel->setPosition(s_.hairPanelHome + offset(kOffRight, 0));
    for (std::size_t i = 0; i < 3; ++i) {
        s_.hairButtonHomes[i] = at(kHairButtonHomes[i]);
        const Element e{kHairButtonFiles[i], kHairButtonHomes[i], 0, byDesign(i == 0 ? kHairButton1Scale : 1.0f)};
        p_.hairButtons[i] = addSprite(this, e);
        p_.hairButtons[i]->setPosition(s_.hairButtonHomes[i] + offset(kOffRight, 0));
    }
    const Element hairBrush{nullptr, kHairMask.brushBuilt, kBrushZ, plain(0)};
    p_.hairBrush = addSprite(this, numberedFile(kHairMask.brushFile, 1).c_str(), hairBrush);
    p_.hairTarget = addSprite(this, kHairMask.target);

    p_.clockFace = addSprite(this, kClockFace);
    p_.clockShortHand = addSprite(this, kClockShortHand);
    p_.clockLongHand = addSprite(this, kClockLongHand);

    for (std::size_t i = 0; i < 3; ++i) {
        const Element e{kFaceButtonFiles[i], kFaceButtonBuilt[i], 0, byDesign(), {-1, -1}, true};
        p_.faceButtons[i] = addSprite(this, e);
    }
    const Element faceBrush{nullptr, kFaceMask.brushBuilt, kBrushZ, plain(0)};
    p_.faceBrush = addSprite(this, numberedFile(kFaceMask.brushFile, 1).c_str(), faceBrush);
    p_.faceTarget = addSprite(this, kFaceMask.target);
}

void Princess_Phase3::buildDecoration() {
    s_.decoPanelHome = at(kDecoPanel.at);
    p_.decoPanel = addSprite(this, kDecoPanel);
    p_.decoPanel->setPosition(s_.decoPanelHome + offset(kOffRight, 0));
    for (int line = 1; line <= 3; ++line) {
        for (int pos = 1; pos <= 3; ++pos) {
            const std::size_t i = std::size_t((line - 1) * 3 + (pos - 1));
            const Spot home = kDecoButtonHomes[std::size_t(line - 1)][std::size_t(pos - 1)];
            s_.decoButtonHomes[i] = at(home);
            const Element e{nullptr, home, 0, byDesign()};
            p_.decoButtons[i] = addSprite(this, numberedFile(kDecoButtonFile, line, pos).c_str(), e);
            p_.decoButtons[i]->setPosition(s_.decoButtonHomes[i] + offset(kOffRight, 0));
        }
    }
    p_.topLight = addSprite(this, kTopLight);
}

void Princess_Phase3::buildRinse() {
    p_.shower = addSprite(this, kShower);
    p_.towel = addSprite(this, kTowel);

    Ptr<ParticleSystem> sparkle = stoppedParticles(kApplySparkle);
    const Vec2 k = factors(byDesign());
    sparkle->setScale(k.x, k.y);
    addChild(sparkle.get(), kSparkleZ);
    p_.applySparkle = sparkle.get();

    Ptr<ParticleSystem> spray = stoppedParticles(kShowerSpray);
    spray->setPosition(at(kShowerSprayBuilt));
    spray->setStartSize(kSprayStartSize);
    spray->setEndSize(kSprayEndSize);
    addChild(spray.get(), kSparkleZ);
    p_.showerSpray = spray.get();

    const Element probe{kToolProbe, kShower.at, 0, byDesign(kToolProbeScale), {-1, -1}, true};
    p_.toolProbe = addSprite(this, probe);
    p_.toolProbe->setPosition(p_.shower->getPosition());

    for (std::size_t i = 0; i < kFoamCount; ++i) {
        const Element bubble{kFoamBubble, design(kHairFoam[i].x, kHairFoam[i].y), kFoamZ, plain(0)};
        p_.foamBubbles[i] = addSprite(p_.headLayer, bubble);
    }
}
