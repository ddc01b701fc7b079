/*
 * Plays the opening animation and then hands over to the title. init() lays down the background,
 * the sparkle and the two shadows, then the puzzle pieces and the letters, and queues every
 * movement at once as actions on the sprites. Nothing steers them afterwards, so the timings must
 * add up to less than the one-shot timer that calls changeScene().
 */
#include "game/menus/splash/splash_screen.h"

#include <cstdio>

#include "engine/actions/containers.h"
#include "engine/actions/instants.h"
#include "engine/actions/intervals.h"
#include "engine/director/director.h"
#include "engine/scene/particle_system.h"
#include "game/frame/screen_table.h"
#include "game/bridge/demo_class.h"
#include "game/common/file_names.h"
#include "game/common/layout.h"
#include "game/menus/splash/splash_layout.h"

using namespace reef;
using namespace splash;

namespace {

// Worked out in double, handed over as float seconds, as the timeline was tuned.
double secs(double v) { return double(float(v)); }

}  // namespace

Ptr<Scene> SplashScreen::createScene() { return createScreenSceneOf<SplashScreen>(ScreenId::Splash); }

bool SplashScreen::init() {
    if (!begin(ScreenId::Splash)) return false;
    announce();
    demoClass::AISPromotion_HideMoreButton();

    background_ = layout::addSprite(kBackground, this);
    Ptr<Node> sparkle = layout::make(kSparkle);
    layout::place(kSparkle, sparkle.get(), this);

    // The shadow rows start at opacity 0, so without the fades they would stay invisible.
    puzzleShadow_ = layout::addSprite(kPuzzleShadow, this);
    puzzleShadow_->runAction(FadeIn(kShadowFadeIn));
    textShadow_ = layout::addSprite(kTextShadow, this);
    textShadow_->runAction(FadeIn(kShadowFadeIn));

    buildPuzzle();
    buildLetters();

    // Whatever is still moving, the title comes at eight seconds.
    scheduleOnce("changeScene", [this](float) { changeScene(); }, float(kSceneChange));
    return true;
}

// Each piece runs two actions side by side: an endless pulse in height and a one-time fall. Slot i
// lands at 0.2 i + 1.0 s and stops pulsing half a second later, so the last one, slot 12, stops at
// 3.9 s and has settled at 4.9 s.
void SplashScreen::buildPuzzle() {
    for (int i = 0; i < int(kPieceTargets.size()); ++i) {
        const Point target = kPieceTargets[std::size_t(i)];
        Ptr<Sprite> piece = Sprite::create(numberedFile(kPieceImage, 13 - i));
        piece->setPosition(target.x, target.y + kPieceDrop);
        piece->runAction(RepeatForever::create(Sequence::create(
            {ScaleTo::create(kPiecePulseStep, 1.0f, 1.1f), ScaleTo::create(kPiecePulseStep, 1.0f)})));
        addChild(piece.get(), 0);
        Sprite* p = piece.get();
        // Landed: the pulse stops and the piece settles back to its size.
        piece->runAction(Sequence::create({DelayTime::create(secs(kPieceStagger * i)),
                                           MoveTo::create(kPieceFall, Vec2(target.x, target.y)),
                                           DelayTime::create(kPieceRest), CallFunc::create([p] {
                                               // This also stops the sequence the callback belongs
                                               // to, which is at its last step anyway. The settling
                                               // must start after it, or it would be stopped too.
                                               // Slot 0 is caught at 1.5 s, halfway back from 1.1,
                                               // at a height of about 1.05.
                                               p->stopAllActions();
                                               p->runAction(ScaleTo::create(kPieceSettle, 1.0f));
                                           })}));
        pieces_[std::size_t(i)] = p;
    }
}

void SplashScreen::buildLetters() {
    const int count = int(kLetterBases.size());
    for (int j = 0; j < count; ++j) {
        const Point base = kLetterBases[std::size_t(j)];
        Ptr<Sprite> letter = Sprite::create(numberedFile(kLetterImage, j + 1));
        // Anchored at its feet, the letter grows upwards from flat. Its rise covers only the 20
        // points of kLetterSink, so it ends half its height below the base point, which puts its
        // middle on that point.
        letter->setAnchorPoint({0.5f, 0.0f});
        const float half = letter->getContentSize().height / 2;
        letter->setPosition(base.x, base.y - (kLetterSink + half));
        letter->setScaleY(0);
        addChild(letter.get(), 0);
        letters_[std::size_t(j)] = letter.get();
    }
    // Each letter rises in turn, hops again from the last to the first, then
    // flips from the first to the last.
    for (int j = 0; j < count; ++j) {
        // k is the number of letters after this one, which turns the order round for the hop. Hops
        // start at 5.0 - 0.3 j: the last letter at 2.0 s, the first at 5.0 s. Flips start at 5.2 +
        // 0.15 j, so the last letter is done at 7.1 s, inside the eight seconds.
        const int k = count - 1 - j;
        letters_[std::size_t(j)]->runAction(Sequence::create({
            DelayTime::create(secs(kLetterStagger * j)),
            Spawn::create({ScaleTo::create(kLetterRise, 1.0f),
                           JumpBy::create(kLetterRise, Vec2(0, kLetterSink), kLetterRiseHeight, 1)}),
            DelayTime::create(secs(kLetterHopBase + kLetterHopGap * k)),
            Spawn::create({JumpBy::create(kLetterHop, Vec2(0, 0), kLetterHopHeight, 1),
                           Sequence::create({ScaleTo::create(kLetterHop / 2, 1.0f, 1.1f),
                                             ScaleTo::create(kLetterHop / 2, 1.0f, 1.0f)})}),
            DelayTime::create(secs(kLetterFlipGap * j)),
            ScaleTo::create(kLetterFlipStep, -1.0f, 1.0f),
            ScaleTo::create(kLetterFlipStep, 1.0f, 1.0f),
        }));
    }
}

void SplashScreen::changeScene() {
    demoClass::AISPromotion_HideMoreButton();
    Director::getInstance()->replaceScene(createScreenScene(ScreenId::Title).get());
}
