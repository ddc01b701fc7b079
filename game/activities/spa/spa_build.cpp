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
using layout::addSprite;
using layout::at;

namespace {

// The system is stopped right after creation, so it gives off nothing while the scene is built and
// waits for a later restart. The returned Ptr holds it until the caller's addChild; from then on
// the tree keeps it alive and Parts stores just the raw pointer.
Ptr<ParticleSystem> stoppedParticles(const char* file) {
    Ptr<ParticleSystem> p = ParticleSystem::create(file);
    p->stopSystem();
    return p;
}

}  // namespace

// Builds the whole scene in one pass. Since the order of calls is also the stacking order, moving
// a line can change what covers what. Some steps also lean on earlier ones: buildFace and
// buildRinse add sprites to headLayer, so that layer must exist before either runs. Sprites the
// stages work on later are kept in Parts; plain scenery is added and not remembered.
void Princess_Phase3::buildScenery() {
    p_.background = addSprite(Garden::kBackground, this);

    p_.roundHint = addSprite(kRoundHint, this);
    p_.roundHint->runAction(RepeatForever::create(EaseBounceInOut(Sequence::create(
        {ScaleTo::create(kRoundHintIn, kRoundHintSmall), ScaleTo::create(kRoundHintOut, 1.0f)}))));

    addSprite(Garden::kFloor, this);

    addSprite(Garden::kWater, this);

    for (int i = 0; i < int(kCloudY.size()); ++i) {
        Row cloud = kCloud;
        cloud.y = kCloudY[std::size_t(i)];
        Sprite* c = addSprite(cloud, this);
        const Vec2 start = c->getPosition();
        // The wait is part of the repeated sequence, so it is paid on every round: cloud 0 loops
        // in kCloudTime, cloud 2 in kCloudTime plus two staggers, and the clouds drift out of
        // step. Place returns the cloud to its start; without it each MoveBy would carry it
        // further off.
        c->runAction(RepeatForever::create(Sequence::create({DelayTime::create(kCloudStagger * float(i)),
                                                             MoveBy::create(kCloudTime, designPoint(kCloudDrift, 0)),
                                                             Place::create(start)})));
    }

    Ptr<SettingPanel> panel = SettingPanel::create();
    // Without a panel the build goes on and settingPanel stays null, so code that uses it has to
    // allow for that.
    if (panel) {
        addChild(panel.get(), kSettingPanelZ);
        p_.settingPanel = panel.get();
    }

    buildFoodPieces();

    addSprite(Garden::kHouse, this);
    addSprite(kLounger, this);
    addSprite(Garden::kTub, this);

    p_.tubWater = layout::addBar(Garden::kTubWater, this, 0);

    Ptr<Layer> bodyLayer = Layer::create();
    addChild(bodyLayer.get());
    p_.bodyLayer = bodyLayer.get();
    // The layer's place in the stack is fixed here, not when its children arrive. What buildFace
    // adds to it later therefore still lies under the water fill, the tap stream and the tub front
    // at equal z, while the brows, added to the screen layer itself, come after them.
    Ptr<Layer> headLayer = Layer::create();
    addChild(headLayer.get());
    p_.headLayer = headLayer.get();

    addSprite(kBody, p_.bodyLayer);

    p_.waterFill = layout::addBar(kWaterFill, this, 0);

    p_.tapStream = addSprite(kTapStream, this);
    p_.tapStream->setScaleX(float(ScaleX()));
    p_.tapStream->runAction(RepeatForever::create(Animate::create(face::frames(kTapStreamFrame, {1, 2}), kTapStreamDelay)));

    addSprite(kTubFront, this);

    buildFace();

    p_.tap = addSprite(kTap, this);

    p_.bottomDeco = addSprite(kBottomDeco, this);

    addSprite(kTreeLeft, this);
    addSprite(kTreeRight, this);

    p_.plate = addSprite(kPlate, this);

    addSprite(kFrontProp, this);

    buildMasks();
    buildDecoration();

    p_.bite = addSprite(kBite, this);

    buildRinse();

    p_.handHint = addSprite(kHandHint, this);
}

void Princess_Phase3::buildFoodPieces() {
    for (std::size_t plate = 0; plate < kPlates.size(); ++plate) {
        for (const FoodPiece& piece : kPlates[plate]) {
            // A piece with its own hitFile uses that picture, the rest a name made from plate and
            // piece, both counted from 1: piece 4 on the third plate gives
            // phase3_foodNw_M-side_03_04.png.
            const std::string file =
                piece.hitFile ? std::string(piece.hitFile) : numberedFile(kFoodFile, int(plate) + 1, piece.piece);
            Ptr<Sprite> s = Sprite::create(file);
            s->setPosition(piece.at);
            // The tag is the piece number, not the index in the list, so the two hit areas of
            // piece 3 on the third plate carry the same tag.
            s->setTag(piece.piece);
            s->setVisible(false);  // a hit area only
            addChild(s.get(), kFoodPieceZ);
            p_.foodPieces[plate].push_back(s.get());
        }
    }
}

void Princess_Phase3::buildFace() {
    Node* head = p_.headLayer;
    addSprite(Garden::kGirlEyeWhiteL, head);
    addSprite(Garden::kGirlEyeWhiteR, head);
    p_.eyeballL = addSprite(Garden::kGirlEyeballL, head);
    p_.eyeballR = addSprite(Garden::kGirlEyeballR, head);
    eyes_.left = p_.eyeballL;
    eyes_.right = p_.eyeballR;
    eyes_.factor = kEyeFollowFactor;
    // Homes can be saved only once both eyeballs are set and stand at their built places, as these
    // are what the eyes return to.
    eyes_.saveHomes();
    addSprite(Garden::kGirlFace, head);
    addSprite(Garden::kGirlBrowL, this);
    addSprite(Garden::kGirlBrowR, this);
    p_.lips = addSprite(Garden::kGirlLips, head);

    Ptr<ParticleSystem> eat = stoppedParticles(kEatSparkle);
    eat->setPosition(p_.lips->getPosition());
    addChild(eat.get());
    p_.eatSparkle = eat.get();

    p_.lids = addSprite(kLids, head);
    addSprite(kHair, head);
    // The random part is drawn once, here, so the blink interval varies from one scene to the next
    // but stays the same within a scene.
    schedule("eye_animation_girl", [this](float) { eye_animation_girl(); }, float(kBlinkBase + int(random::pick(3, "blink interval"))));
}

void Princess_Phase3::buildMasks() {
    const Vec2 offRight = designPoint(kOffRight, 0);
    s_.hairPanelHome = at(kHairPanel);
    p_.hairPanel = addSprite(kHairPanel, this);
    // The home is stored before the panel is moved off to the right, because the slide-in needs it
    // as its target. The hair buttons below follow the same pattern; the face buttons do not, as
    // they start hidden at their table places.
    p_.hairPanel->setPosition(s_.hairPanelHome + offRight);
    for (std::size_t i = 0; i < 3; ++i) {
        s_.hairButtonHomes[i] = at(kHairButtons[i]);
        p_.hairButtons[i] = addSprite(kHairButtons[i], this);
        p_.hairButtons[i]->setPosition(s_.hairButtonHomes[i] + offRight);
    }
    // The brush's row has a scale of 0, so it is in the tree from the start but cannot be seen
    // until it is scaled up.
    p_.hairBrush = addSprite(kHairMask.brush, this, numberedFile(kHairMask.brushFile, 1).c_str());
    p_.hairTarget = addSprite(kHairMask.target, this);

    p_.clockFace = addSprite(kClockFace, this);
    p_.clockShortHand = addSprite(kClockShortHand, this);
    p_.clockLongHand = addSprite(kClockLongHand, this);

    for (std::size_t i = 0; i < 3; ++i) p_.faceButtons[i] = addSprite(kFaceButtons[i], this);
    p_.faceBrush = addSprite(kFaceMask.brush, this, numberedFile(kFaceMask.brushFile, 1).c_str());
    p_.faceTarget = addSprite(kFaceMask.target, this);
}

void Princess_Phase3::buildDecoration() {
    const Vec2 offRight = designPoint(kOffRight, 0);
    s_.decoPanelHome = at(kDecoPanel);
    p_.decoPanel = addSprite(kDecoPanel, this);
    p_.decoPanel->setPosition(s_.decoPanelHome + offRight);
    for (int line = 1; line <= int(kDecoLines); ++line) {
        for (int pos = 1; pos <= int(kDecosPerLine); ++pos) {
            const std::size_t i = std::size_t(line - 1) * kDecosPerLine + std::size_t(pos - 1);
            const Vec2 home = kDecoButtonHomes[std::size_t(line - 1)][std::size_t(pos - 1)];
            Row button = kDecoButton;
            button.x = home.x;
            button.y = home.y;
            s_.decoButtonHomes[i] = at(button);
            p_.decoButtons[i] = addSprite(button, this, numberedFile(kDecoButtonFile, line, pos).c_str());
            p_.decoButtons[i]->setPosition(s_.decoButtonHomes[i] + offRight);
        }
    }
    p_.topLight = addSprite(kTopLight, this);
}

void Princess_Phase3::buildRinse() {
    p_.shower = addSprite(kShower, this);
    p_.towel = addSprite(kTowel, this);

    Ptr<ParticleSystem> sparkle = stoppedParticles(kApplySparkle);
    const Vec2 k = designScale();
    sparkle->setScale(k.x, k.y);
    addChild(sparkle.get(), kSparkleZ);
    p_.applySparkle = sparkle.get();

    Ptr<ParticleSystem> spray = stoppedParticles(kShowerSpray);
    spray->setPosition(at(kShowerSprayBuilt));
    spray->setStartSize(kSprayStartSize);
    spray->setEndSize(kSprayEndSize);
    addChild(spray.get(), kSparkleZ);
    p_.showerSpray = spray.get();

    p_.toolProbe = addSprite(kToolProbe, this);
    // The probe starts where the shower stands, so the shower has to be built first.
    p_.toolProbe->setPosition(p_.shower->getPosition());

    // foamBubbles has 20 slots, so kFoamCount must not go above that. The bubbles join the head
    // layer after the hair and so cover it at equal z.
    for (std::size_t i = 0; i < kFoamCount; ++i) {
        Row bubble = kFoamBubble;
        bubble.x = kHairFoam[i].x;
        bubble.y = kHairFoam[i].y;
        p_.foamBubbles[i] = addSprite(bubble, p_.headLayer);
    }
}
