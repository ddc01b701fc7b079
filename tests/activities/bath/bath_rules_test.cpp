// The bath's rules that a slip would break: drops that drip unseen, rub
// sounds that end with the finger, the two shampoo returns, the creeping calm
// water, the touch gate, the voice gate, bursts that clear away, and soaping
// that never runs past the last body foam.
#include <string>

#include "engine/scene/particle_system.h"
#include "engine/time/frame_time.h"
#include "game/frame/scale.h"
#include "game/activities/bath/bath_hints_layout.h"
#include "tests/activities/bath/bath_fixture.h"

using namespace reef;

namespace {

void runUntil(GameHarness& h, double t) {
    while (h.now() < t - reef::kClockSlack) h.frames(1);
}

}  // namespace

TEST_F(BathTest, DropsDripWhileStillHidden) {
    std::vector<Vec2> start;
    for (Sprite* d : parts().drops) start.push_back(d->getPosition());
    h.seconds(1.0);
    for (std::size_t i = 0; i < parts().drops.size(); ++i) {
        Sprite* d = parts().drops[i];
        EXPECT_FALSE(d->isVisible()) << i;
        EXPECT_LT(d->getPositionY(), start[i].y) << i;
        EXPECT_LT(d->getOpacity(), 200) << i;
    }
}

TEST_F(BathTest, EveryTouchEndStopsTheRubSoundsEvenWhenAlreadyStopped) {
    fillTub();
    pourShampoo();
    h.seconds(2.4);
    rubHair(10);  // not foamed yet
    ASSERT_EQ(state().hairState, bath::Hair::Poured);
    const unsigned rub = state().shampooRubId;
    ASSERT_NE(rub, 0u);
    const std::string stop = "\"id\":" + std::to_string(rub) + "}";
    EXPECT_EQ(h.count("effect_stop", stop), 1u);

    h.seconds(0.3);
    tapAt(kNowhere);
    EXPECT_EQ(h.count("effect_stop", stop), 2u);
}

struct ReturnCase {
    const char* name;
    bool pour;
    double leaves;    // the bottle starts home this long after the finger lets go
    double iconBack;  // the panel icon shows again (and the shampoo is free) after
};

class ShampooReturnTest : public BathTest, public ::testing::WithParamInterface<ReturnCase> {};

TEST_P(ShampooReturnTest, TheBottleGoesHomeOnItsOwnTime) {
    const ReturnCase& c = GetParam();
    fillTub();
    if (c.pour) {
        pourShampoo();
        ASSERT_EQ(state().hairState, bath::Hair::Poured);
    } else {
        downOnNode(parts().shampooIcons[0]);
        moveSeenAt({700, 300});
        upAt({744, 300});
        ASSERT_EQ(state().hairState, bath::Hair::Clean);
    }
    const double letGo = h.now();
    Sprite* bottle = parts().shampooInHand;
    Sprite* icon = parts().shampooIcons[0];

    if (c.leaves > 0) {
        runUntil(h, letGo + c.leaves - 0.05);
        EXPECT_NEAR(bottle->getPositionX(), designPoint(345, 720).x, 0.01);
        EXPECT_FLOAT_EQ(bottle->getRotation(), 100);
    }
    const Vec2 before = bottle->getPosition();
    runUntil(h, letGo + c.leaves + 0.2);
    EXPECT_GT((bottle->getPosition() - before).length(), 1.0f);
    if (c.pour) {
        EXPECT_FLOAT_EQ(bottle->getRotation(), 0);
    }

    runUntil(h, letGo + c.iconBack - 0.04);
    EXPECT_EQ(icon->getOpacity(), 0);
    EXPECT_TRUE(state().shampooHeld);
    runUntil(h, letGo + c.iconBack + 0.05);
    EXPECT_GE(icon->getOpacity(), 254);
    EXPECT_FALSE(state().shampooHeld);
}

INSTANTIATE_TEST_SUITE_P(Bath, ShampooReturnTest,
                         ::testing::Values(ReturnCase{"NotPoured", false, 0.0, 0.5},
                                           ReturnCase{"Poured", true, 2.25, 2.85}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(BathTest, ClosingTheTapRaisesTheCalmWaterFifteenEachTime) {
    tapAt(kTap);
    h.seconds(4.7);
    const float filled = parts().tubFront->getPositionY();
    EXPECT_NEAR(filled, designPoint(446, 167).y, 0.01f);

    downAt(kTap);
    EXPECT_NEAR(parts().tubFront->getPositionY(), filled + 15, 0.01f);
    upAt(kTap);
    h.frames(2);
    EXPECT_EQ(parts().tubFront->getImageFile().rfind("bathTub_water_front", 0), 0u);

    // Again: no second welcome, no second slide, the overflow half a second on,
    // and back at the filled level in three seconds.
    h.seconds(0.6);
    tapAt(kTap);
    EXPECT_TRUE(state().tubFull);
    EXPECT_EQ(parts().overflowBack->getOpacity(), 0);
    h.seconds(0.55);
    EXPECT_EQ(parts().overflowBack->getOpacity(), 255);
    h.seconds(3.1);
    EXPECT_EQ(played("i wish to have a bath today.mp3"), 1u);
    EXPECT_EQ(played("tool entry in panel _2.mp3"), 1u);
    EXPECT_NEAR(parts().tubFront->getPositionY(), filled, 0.01f);

    // From wherever it is: mid-way back down it still rises by fifteen.
    tapAt(kTap);
    h.seconds(0.6);
    tapAt(kTap);
    h.seconds(1.05);
    const float midway = parts().tubFront->getPositionY();
    ASSERT_GT(midway, filled + 1);
    downAt(kTap);
    EXPECT_NEAR(parts().tubFront->getPositionY(), midway + 15, 0.01f);
    EXPECT_FALSE(state().tubFull);
}

TEST_F(BathTest, ASimpleTapShutsTouchesOutForAQuarterSecond) {
    fillTub();
    tapAt(kNowhere);
    h.seconds(0.15);
    tapNode(parts().flowerIcons[0]);
    EXPECT_FALSE(state().flowersDone);
    h.seconds(0.3);
    tapNode(parts().flowerIcons[0]);
    EXPECT_TRUE(state().flowersDone);
}

TEST_F(BathTest, TheTapCannotBeTurnedOffWhileTheTubFills) {
    tapAt(kTap);
    const double opened = h.now();
    runUntil(h, opened + 3.68);
    ASSERT_TRUE(state().tubFull);
    tapAt(kTap);
    EXPECT_TRUE(state().tubFull);
    runUntil(h, opened + 3.8);
    tapAt(kTap);
    EXPECT_FALSE(state().tubFull);
}

TEST_F(BathTest, FlowerLinesWaitForTheLastOneToFinish) {
    auto flowerLines = [this] {
        std::size_t n = 0;
        for (const auto& l : bath::kFlowerLines) n += played(l.file);
        return n;
    };
    fillTub();
    tapNode(parts().flowerIcons[0]);
    h.seconds(0.3);
    tapNode(parts().flowerIcons[1]);
    h.seconds(0.3);
    tapNode(parts().flowerIcons[2]);
    h.seconds(0.1);
    EXPECT_EQ(flowerLines(), 1u);

    h.seconds(3.0);  // longer than any flower line holds
    tapNode(parts().flowerIcons[0]);
    h.seconds(0.1);
    EXPECT_EQ(flowerLines(), 2u);
}

TEST_F(BathTest, ToolBurstsClearAwayOnceFinished) {
    fillTub();
    auto bursts = [this] {
        return h.findAll([](Node* n) {
                    return n->kind() == NodeKind::Particles &&
                           static_cast<ParticleSystem*>(n)->file() == "ToolApplyParticle.plist";
                })
            .size();
    };
    for (int k = 0; k < 8; ++k) {
        tapNode(parts().flowerIcons[k % 3]);
        EXPECT_GE(bursts(), 1u);
        h.seconds(0.3);
    }
    h.seconds(3.0);
    EXPECT_EQ(bursts(), 0u);
}

TEST_F(BathTest, SoapingAfterFreeShowersNeverRunsPastTheLastFoam) {
    fillTub();
    auto freeShowerOnAndOff = [this] {
        showerTap();
        h.seconds(0.3);
        showerTap();
        h.seconds(2.1);  // the foam has washed off
    };
    soap(10);  // foams 1 and 2 full
    freeShowerOnAndOff();
    soap(10);  // foams 3 and 4 full, the bar only half way: not foamed
    ASSERT_EQ(state().bodyState, bath::Body::Clean);
    EXPECT_EQ(state().bodyFoamIndex, 4);
    freeShowerOnAndOff();
    ASSERT_EQ(parts().bodyFoams[3]->getOpacity(), 0);

    soap(1);
    EXPECT_EQ(state().bodyFoamIndex, 4);
    EXPECT_EQ(parts().bodyFoams[3]->getOpacity(), 51);
    h.seconds(0.6);
    soap(20);
    EXPECT_EQ(state().bodyState, bath::Body::Foamed);
}
