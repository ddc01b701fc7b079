// The pool as it stands once built: globals, the scene's name, the back
// key, and props that a tap must tell apart.
#include <cmath>

#include "engine/director/director.h"
#include "engine/scene/scene.h"
#include "game/frame/globals.h"
#include "game/frame/scale.h"
#include "game/menus/panel/setting_panel.h"
#include "tests/activities/pool/pool_fixture.h"

using namespace reef;

TEST_F(PoolTest, BuildingThePoolLeavesI5HeightAtZeroForGood) {
    EXPECT_EQ(I5_Height, 0);
    EXPECT_EQ(View_No, 2);
    EXPECT_TRUE(h.has("scene", "\"Pool_View\""));

    // Leaving the pool does not bring the inset back.
    Ptr<Scene> elsewhere = Scene::create();
    Director::getInstance()->replaceScene(elsewhere.get());
    h.frames(2);
    EXPECT_EQ(h.scene(), elsewhere.get());
    EXPECT_EQ(I5_Height, 0);
}

TEST_F(PoolTest, TheBackKeyNeverDoesAnything) {
    for (double at : {0.2, 1.5, 3.0}) {
        h.seconds(at);
        h.back();
    }
    h.frames(2);
    EXPECT_EQ(h.screen<Pool_View>(), pool);
    EXPECT_EQ(h.count("scene"), 1u);
    ASSERT_NE(pool->keyListener(), nullptr);
    EXPECT_FALSE(pool->keyListener()->isEnabled());
}

TEST_F(PoolTest, BuildStateAndFirstHint) {
    EXPECT_TRUE(state().toysOpen);
    EXPECT_EQ(state().drinkState, pool::DrinkState::Idle);
    EXPECT_EQ(state().girlPlace, pool::GirlPlace::Chair);
    EXPECT_FLOAT_EQ(state().eyeFollowFactor, 0.002f);
    ASSERT_NE(parts().settingPanel, nullptr);
    EXPECT_EQ(parts().settingPanel->getLocalZOrder(), 100000);
    EXPECT_TRUE(samePoint(state().eyeRestLeft, {841, 711}));
    EXPECT_TRUE(samePoint(state().eyeRestRight, {861, 711}));

    // The hand slides from the table towards her mouth, then jumps back.
    EXPECT_NEAR(parts().handIndicator->getPositionX(), 954, 2);  // one frame on its way
    EXPECT_NEAR(parts().handIndicator->getPositionY(), 478, 2);
    EXPECT_EQ(parts().handIndicator->getRotation(), 0);
    bool atMouth = false, backAtTable = false;
    for (int i = 0; i < 75; ++i) {
        h.frames(1);
        const Vec2 p = parts().handIndicator->getPosition();
        if (std::abs(p.x - 854) < 0.01f && std::abs(p.y - 563) < 0.01f) atMouth = true;
        if (atMouth && p.x > 945) backAtTable = true;
    }
    EXPECT_TRUE(atMouth);
    EXPECT_TRUE(backAtTable);
    h.seconds(0.5);

    EXPECT_EQ(played("wow this place is so good.mp3"), 1u);
}

// Taps are told apart by boxes: the two drinks on the table and the two
// toys must not overlap, and the held drink must reach the mouth.
TEST_F(PoolTest, HitBoxesOfNeighboursDoNotOverlap) {
    const Rect a = parts().tableDrinkA->getBoundingBox(), b = parts().tableDrinkB->getBoundingBox();
    EXPECT_GT(a.size.width, 20);
    EXPECT_GT(b.size.width, 20);
    EXPECT_FALSE(a.intersectsRect(b));
    EXPECT_FALSE(parts().ball->getBoundingBox().intersectsRect(parts().tube->getBoundingBox()));
    EXPECT_GT(parts().ball->getBoundingBox().size.width, 40);
    EXPECT_GT(parts().tube->getBoundingBox().size.width, 40);
    // Nothing at the mouth finger spot or on the bare sand picks anything.
    for (Vec2 p : {kMouthFinger, kSand})
        for (Sprite* s : {parts().tableDrinkA, parts().tableDrinkB, parts().ball, parts().tube})
            EXPECT_FALSE(s->getBoundingBox().containsPoint(p)) << s->getImageFile();
}
