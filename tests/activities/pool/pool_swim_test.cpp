// Swims to the ball and to the ring: the settling spot, the toys handed
// back, the eyes and the breathing.
#include <algorithm>
#include <ostream>

#include "game/frame/scale.h"
#include "tests/activities/pool/pool_fixture.h"

using namespace reef;

namespace {
float peakScaleX(GameHarness& h, Node* n, double secs) {
    float peak = 0;
    for (int i = 0; i < int(secs * 60); ++i) {
        h.frames(1);
        peak = std::max(peak, n->getScaleX());
    }
    return peak;
}
}  // namespace

// The move to the ball ends on the same clock tick as the settling timer and
// is stepped first, so nothing drags her off the settled spot afterwards.
TEST_F(PoolTest, SheSettlesExactlyWhereTheBallSwimPutsHer) {
    const Vec2 start = GameHarness::centreOf(parts().ball);
    const double t0 = h.now();
    h.tap(start.x, start.y);
    EXPECT_FALSE(inputOn());
    EXPECT_FALSE(state().toysOpen);
    EXPECT_EQ(state().pendingToy, pool::Toy::Ball);
    EXPECT_FALSE(parts().faceLayer->isVisible());
    EXPECT_TRUE(samePoint(parts().handIndicator->getPosition(), {100000, 100000}));

    const Vec2 settled = designPoint(736, 202);
    int guard = 0;
    while (state().girlPlace != pool::GirlPlace::Water && guard++ < 400) h.frames(1);
    ASSERT_EQ(state().girlPlace, pool::GirlPlace::Water);
    EXPECT_NEAR(h.now() - t0, 2.5, 1.5 * kFrame);
    EXPECT_TRUE(samePoint(parts().bodySprite->getPosition(), settled))
        << parts().bodySprite->getPositionX() << ", " << parts().bodySprite->getPositionY();
    EXPECT_EQ(parts().bodySprite->getImageFile(), "body_ball_02.png");
    EXPECT_TRUE(inputOn());
    EXPECT_TRUE(state().toysOpen);
    EXPECT_EQ(state().pendingToy, pool::Toy::None);
    EXPECT_FALSE(pool->isScheduled("on_chair_sound"));
    EXPECT_TRUE(pool->isScheduled("in_water_sound"));
    EXPECT_FALSE(state().ballDone);  // the swim itself ends 0.25 s later

    h.seconds(0.25 + kFrame);
    EXPECT_TRUE(state().ballDone);
    EXPECT_TRUE(samePoint(parts().bodySprite->getPosition(), settled));
    EXPECT_EQ(parts().bodySprite->getImageFile(), "body_ball_02.png");
    EXPECT_FLOAT_EQ(parts().bodySprite->getScaleX(), 1.0f);
    EXPECT_FLOAT_EQ(parts().bodySprite->getScaleY(), 0.8f);
    EXPECT_TRUE(parts().faceLayer->isVisible());
    EXPECT_FALSE(parts().drinkHand->isVisible());
    EXPECT_EQ(parts().ball->getOpacity(), 0);
    // First ball swim: the hand now points at the ring.
    EXPECT_TRUE(state().tubeHintShown);
    EXPECT_TRUE(samePoint(parts().handIndicator->getPosition(), {923, 161}));
}

TEST_F(PoolTest, TheTransparentBallStillStartsASwimButCountsNothingNew) {
    swimTo(parts().ball);
    ASSERT_EQ(parts().ball->getOpacity(), 0);
    ASSERT_EQ(state().doneCount, 1);

    tapOn(parts().ball);
    EXPECT_FALSE(inputOn());
    EXPECT_EQ(state().selectedItem, pool::Item::Ball);
    EXPECT_FALSE(state().toysOpen);
    EXPECT_TRUE(samePoint(parts().handIndicator->getPosition(), {100000, 100000}));

    h.seconds(2.75 + 2 * kFrame);
    EXPECT_EQ(state().doneCount, 1);
    EXPECT_TRUE(samePoint(parts().bodySprite->getPosition(), designPoint(736, 202)));
    // The hint to the ring came once and does not come back.
    EXPECT_TRUE(samePoint(parts().handIndicator->getPosition(), {100000, 100000}));
}

struct ToySwitch {
    const char* name;
    bool ballFirst;
    Vec2 settledBody;
    Vec2 tubeAt;
    int ballOpacity, tubeOpacity;
};
inline void PrintTo(const ToySwitch& c, std::ostream* os) { *os << c.name; }


class PoolToySwitch : public PoolTest, public ::testing::WithParamInterface<ToySwitch> {};

// Floating with one toy, a tap on the other: she settles with the one tapped
// last, and the one she let go of is back in its place.
TEST_P(PoolToySwitch, SheSettlesWithTheToyTappedLast) {
    const ToySwitch& c = GetParam();
    swimTo(c.ballFirst ? parts().ball : parts().tube);
    ASSERT_EQ(state().girlPlace, pool::GirlPlace::Water);
    swimTo(c.ballFirst ? parts().tube : parts().ball);
    EXPECT_TRUE(samePoint(parts().bodySprite->getPosition(), c.settledBody));
    EXPECT_TRUE(samePoint(parts().tube->getPosition(), c.tubeAt));
    EXPECT_EQ(parts().ball->getOpacity(), c.ballOpacity);
    EXPECT_EQ(parts().tube->getOpacity(), c.tubeOpacity);
    EXPECT_EQ(state().doneCount, 2);
    EXPECT_TRUE(inputOn());
}

INSTANTIATE_TEST_SUITE_P(Pool, PoolToySwitch,
                         ::testing::Values(ToySwitch{"BallThenRing", true, {884, 195}, {10000, 10000}, 255, 0},
                                           ToySwitch{"RingThenBall", false, {736, 202}, {923, 211}, 0, 255}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PoolTest, EyesFollowTheFingerByATinyFactorAndSpringBack) {
    const Vec2 restL = state().eyeRestLeft, restR = state().eyeRestRight;
    const Vec2 p{restL.x - 500, restL.y};
    downAt(kSand);
    moveTo(p);
    EXPECT_NEAR(parts().eyeBallL->getPositionX(), restL.x - 1, 1e-3);
    EXPECT_NEAR(parts().eyeBallL->getPositionY(), restL.y, 1e-3);
    EXPECT_NEAR(parts().eyeBallR->getPositionX(), restR.x + (p.x - restR.x) * 0.002f, 1e-3);
    upAt(p);
    h.seconds(0.2 + kFrame);
    EXPECT_TRUE(samePoint(parts().eyeBallL->getPosition(), restL));
    EXPECT_TRUE(samePoint(parts().eyeBallR->getPosition(), restR));
}

TEST_F(PoolTest, SheBreathesOnTheChairAndFloatsInTheWater) {
    EXPECT_NEAR(peakScaleX(h, parts().chairLayer, 5), 1.007f, 1e-4);
    swimTo(parts().ball);
    EXPECT_NEAR(peakScaleX(h, parts().chairLayer, 5), 1.01f, 1e-4);
    EXPECT_NEAR(peakScaleX(h, parts().faceLayer, 5), 1.01f, 1e-4);
    // The face floats around its settled offset beside the ball.
    EXPECT_NEAR(parts().faceLayer->getPositionX(), 388 - 500, 1e-3);
    EXPECT_NEAR(parts().faceLayer->getPositionY(), 145 - 500, 1.01);
}
