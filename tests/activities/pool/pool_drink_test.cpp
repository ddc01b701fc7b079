// Drinks: the lost release, drinks picked while she floats, letting go,
// the hand frames, and the input lock during swims and drinks.
#include <ostream>

#include "game/frame/scale.h"
#include "game/menus/panel/panel_internal.h"
#include "game/menus/panel/setting_panel.h"
#include "tests/activities/pool/pool_fixture.h"

using namespace reef;

// Drinking switches all input off, so the finger that lifted during the
// drink is never seen: the drink stays "held" and the next drag over her
// mouth drinks again, without a new pick.
TEST_F(PoolTest, AfterADrinkTheLostReleaseKeepsItHeldAndTheNextDragDrinksAgain) {
    dragToMouth(parts().tableDrinkA);
    EXPECT_FALSE(inputOn());
    h.seconds(2.25 + 2 * kFrame);
    ASSERT_TRUE(inputOn());
    EXPECT_TRUE(state().drinkDone);
    EXPECT_EQ(state().doneCount, 1);
    EXPECT_EQ(state().drinkState, pool::DrinkState::Held);
    EXPECT_EQ(played("drink.mp3"), 1u);

    downAt(kSand);  // picks nothing
    moveTo(kMouthFinger);
    EXPECT_FALSE(inputOn());
    EXPECT_EQ(parts().heldDrink->getOpacity(), 0);  // no glass under the finger
    upAt(kMouthFinger);                           // lost as well
    h.seconds(2.25 + kFrame);
    EXPECT_EQ(played("drink.mp3"), 2u);
    EXPECT_EQ(state().drinkState, pool::DrinkState::Held);
    EXPECT_EQ(state().doneCount, 1);  // the same activity counts once

    // The first release that is seen lets go of it.
    h.tap(onScreen(kSand).x, onScreen(kSand).y);
    EXPECT_EQ(state().drinkState, pool::DrinkState::LetGo);
    EXPECT_EQ(parts().tableDrinkA->getOpacity(), 255);
    EXPECT_EQ(parts().tableDrinkB->getOpacity(), 255);
}

TEST_F(PoolTest, TheFirstFinishedDrinkSendsTheHandToTheBall) {
    drink(parts().tableDrinkB);
    EXPECT_TRUE(state().ballHintShown);
    EXPECT_TRUE(samePoint(parts().handIndicator->getPosition(), {760, 210}));
    EXPECT_EQ(parts().handIndicator->getOpacity(), 255);
    EXPECT_EQ(parts().drinkHand->getImageFile(), "phase_2_hand.png");
    EXPECT_TRUE(samePoint(parts().drinkHand->getPosition(), {882.34f, 595.68f}));
    EXPECT_EQ(parts().lipsSprite->getImageFile(), "p3_girl_lips_3_02.png");
}

TEST_F(PoolTest, LettingGoAwayFromHerMouthPutsBothDrinksBack) {
    downOn(parts().tableDrinkB);
    EXPECT_EQ(state().drinkState, pool::DrinkState::Held);
    EXPECT_FALSE(parts().settingPanel->isVisible());
    EXPECT_EQ(parts().tableDrinkB->getOpacity(), 0);
    EXPECT_EQ(parts().heldDrink->getOpacity(), 255);
    EXPECT_EQ(parts().heldDrink->getImageFile(), "on-table_02_02.png");
    moveTo(kSand);
    EXPECT_TRUE(samePoint(parts().heldDrink->getPosition(), {kSand.x, kSand.y + 60}));
    upAt(kSand);
    EXPECT_EQ(state().drinkState, pool::DrinkState::LetGo);
    EXPECT_TRUE(parts().settingPanel->isVisible());
    EXPECT_EQ(parts().tableDrinkA->getOpacity(), 255);
    EXPECT_EQ(parts().tableDrinkB->getOpacity(), 255);
    EXPECT_TRUE(samePoint(parts().tableDrinkA->getPosition(), designPoint(951, 554)));
    EXPECT_TRUE(samePoint(parts().tableDrinkB->getPosition(), designPoint(988, 548)));
    EXPECT_EQ(parts().heldDrink->getOpacity(), 0);
    EXPECT_FALSE(state().drinkDone);
}

struct DrinkCase {
    const char* name;
    bool drinkA;
    const char* firstHandFrame;
    const char* secondHandFrame;
};
inline void PrintTo(const DrinkCase& c, std::ostream* os) { *os << c.name; }


class PoolDrinkKind : public PoolTest, public ::testing::WithParamInterface<DrinkCase> {
protected:
    Sprite* tableDrink() { return GetParam().drinkA ? parts().tableDrinkA : parts().tableDrinkB; }
};

TEST_P(PoolDrinkKind, TheHandShowsTheDrinkBeingDrunk) {
    const DrinkCase& c = GetParam();
    downOn(tableDrink());
    moveTo(kMouthFinger);
    ASSERT_FALSE(inputOn());
    EXPECT_EQ(parts().drinkHand->getImageFile(), c.firstHandFrame);
    EXPECT_TRUE(samePoint(parts().drinkHand->getPosition(), {872.41f, 657.56f}));
    h.seconds(0.1 + kFrame);
    EXPECT_EQ(parts().drinkHand->getImageFile(), c.secondHandFrame);
    // The sip shows at 1.2 s and stays until the smile at the end.
    h.seconds(1.1);
    EXPECT_EQ(parts().lipsSprite->getImageFile(), "girl_lips_2_02.png");
}

// Called out of the water, she is back on the chair 0.5 s later; the table
// drink stays where it is and the held one stays transparent, so going on
// with the same drag to her mouth makes her drink.
TEST_P(PoolDrinkKind, PickedWhileSheFloatsSheComesBackAndTheSameDragDrinks) {
    const DrinkCase& c = GetParam();
    swimTo(parts().ball);
    ASSERT_EQ(state().girlPlace, pool::GirlPlace::Water);
    downOn(tableDrink());
    EXPECT_EQ(state().girlPlace, pool::GirlPlace::ChairAfterWater);
    EXPECT_EQ(state().drinkState, pool::DrinkState::Idle);  // held only once she is on the chair
    h.seconds(0.2);
    // Drink B makes her vanish from the water first.
    EXPECT_EQ(parts().bodySprite->getOpacity(), c.drinkA ? 255 : 0);
    h.seconds(0.3 + kFrame);
    EXPECT_EQ(state().drinkState, pool::DrinkState::Held);
    EXPECT_EQ(parts().bodySprite->getOpacity(), 255);
    EXPECT_EQ(parts().bodySprite->getImageFile(), "chair-body.png");
    EXPECT_TRUE(samePoint(parts().bodySprite->getPosition(), designPoint(824, 573)));
    EXPECT_FLOAT_EQ(parts().bodySprite->getScaleY(), 1.0f);
    EXPECT_EQ(parts().faceLayer->getPositionX(), 0);  // face back over the chair, breathing again
    EXPECT_NEAR(parts().faceLayer->getPositionY(), 0.5, 0.51);
    EXPECT_TRUE(parts().drinkHand->isVisible());
    EXPECT_EQ(tableDrink()->getOpacity(), 255);
    EXPECT_EQ(parts().heldDrink->getOpacity(), 0);
    // The ball she let go of is offered again.
    EXPECT_EQ(parts().ball->getOpacity(), 255);

    moveTo(kMouthFinger);
    EXPECT_FALSE(inputOn());
    h.seconds(2.25 + 2 * kFrame);
    EXPECT_TRUE(state().drinkDone);
}

INSTANTIATE_TEST_SUITE_P(Pool, PoolDrinkKind,
                         ::testing::Values(DrinkCase{"DrinkA", true, "drink_1_hand_1.png", "drink_1_hand_2.png"},
                                           DrinkCase{"DrinkB", false, "drink_2_hand_1.png", "drink_2_hand_2.png"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PoolTest, TheBreathingHoldsStillWhileSheDrinks) {
    dragToMouth(parts().tableDrinkA);
    ASSERT_FALSE(inputOn());
    EXPECT_EQ(parts().chairLayer->getNumberOfRunningActions(), 0);
    EXPECT_EQ(parts().faceLayer->getNumberOfRunningActions(), 0);
    const float held = parts().chairLayer->getScaleX();
    h.seconds(1.5);
    EXPECT_EQ(parts().chairLayer->getScaleX(), held);
    h.seconds(0.75 + 2 * kFrame);
    EXPECT_GT(parts().chairLayer->getNumberOfRunningActions(), 0);
    EXPECT_GT(parts().faceLayer->getNumberOfRunningActions(), 0);
}

// ---------------------------------------------------------------- input locks

enum class Lock { SwimToTheBall, SwimToTheRing, Drink };

struct LockCase {
    const char* name;
    Lock lock;
    double lasts;  // from the start of the lock
};
inline void PrintTo(const LockCase& c, std::ostream* os) { *os << c.name; }


class PoolInputLock : public PoolTest, public ::testing::WithParamInterface<LockCase> {
protected:
    void startLock(Lock l) {
        switch (l) {
            case Lock::SwimToTheBall: tapOn(parts().ball); break;
            case Lock::SwimToTheRing: tapOn(parts().tube); break;
            case Lock::Drink: dragToMouth(parts().tableDrinkA); break;
        }
    }
};

// While she swims or drinks nothing reaches any listener of the app: not
// the pool, not the settings panel, not the back key.
TEST_P(PoolInputLock, NothingAnywhereTakesInputUntilItEnds) {
    const LockCase& c = GetParam();
    Sprite* levelButton = PanelInternals::parts(*parts().settingPanel).levelButton;
    ASSERT_NE(levelButton, nullptr);
    startLock(c.lock);
    ASSERT_FALSE(inputOn());
    const double lockedAt = h.now();
    const pool::Item selected = state().selectedItem;
    const std::size_t clicks = played("Other button.mp3");
    const std::size_t panelChildren = parts().settingPanel->getChildrenCount();

    h.seconds(0.5);
    tapOn(levelButton);
    tapOn(parts().tableDrinkB);
    tapOn(parts().tube);
    tapOn(parts().ball);
    h.back();
    h.seconds(0.5);
    EXPECT_EQ(levelButton->getOpacity(), 255);
    EXPECT_EQ(parts().settingPanel->getChildrenCount(), panelChildren);
    EXPECT_EQ(state().selectedItem, selected);
    EXPECT_EQ(played("Other button.mp3"), clicks);
    EXPECT_EQ(h.screen<Pool_View>(), pool);

    h.seconds(c.lasts - (h.now() - lockedAt) + 2 * kFrame);
    ASSERT_TRUE(inputOn());
    tapOn(levelButton);
    EXPECT_EQ(levelButton->getOpacity(), 254);  // the press is taken now
}

INSTANTIATE_TEST_SUITE_P(Pool, PoolInputLock,
                         ::testing::Values(LockCase{"SwimToTheBall", Lock::SwimToTheBall, 2.5},
                                           LockCase{"SwimToTheRing", Lock::SwimToTheRing, 2.5},
                                           LockCase{"Drink", Lock::Drink, 2.25}),
                         [](const auto& info) { return std::string(info.param.name); });
