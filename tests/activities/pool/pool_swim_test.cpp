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
    const Vec2 start = GameHarness::centreOf(pool->ball);
    const double t0 = h.now();
    h.tap(start.x, start.y);
    EXPECT_FALSE(inputOn());
    EXPECT_EQ(pool->toysOpen, 0);
    EXPECT_EQ(pool->pendingToy, pool::Toy::Ball);
    EXPECT_FALSE(pool->faceLayer->isVisible());
    EXPECT_TRUE(samePoint(pool->handIndicator->getPosition(), {100000, 100000}));

    const Vec2 settled = designPoint(736, 202);
    int guard = 0;
    while (pool->girlPlace != pool::GirlPlace::Water && guard++ < 400) h.frames(1);
    ASSERT_EQ(pool->girlPlace, pool::GirlPlace::Water);
    EXPECT_NEAR(h.now() - t0, 2.5, 1.5 * kFrame);
    EXPECT_TRUE(samePoint(pool->bodySprite->getPosition(), settled))
        << pool->bodySprite->getPositionX() << ", " << pool->bodySprite->getPositionY();
    EXPECT_EQ(pool->bodySprite->getImageFile(), "body_ball_02.png");
    EXPECT_TRUE(inputOn());
    EXPECT_EQ(pool->toysOpen, 1);
    EXPECT_EQ(pool->pendingToy, pool::Toy::None);
    EXPECT_FALSE(pool->isScheduled("on_chair_sound"));
    EXPECT_TRUE(pool->isScheduled("in_water_sound"));
    EXPECT_FALSE(pool->ballDone);  // the swim itself ends 0.25 s later

    h.seconds(0.25 + kFrame);
    EXPECT_TRUE(pool->ballDone);
    EXPECT_TRUE(samePoint(pool->bodySprite->getPosition(), settled));
    EXPECT_EQ(pool->bodySprite->getImageFile(), "body_ball_02.png");
    EXPECT_FLOAT_EQ(pool->bodySprite->getScaleX(), 1.0f);
    EXPECT_FLOAT_EQ(pool->bodySprite->getScaleY(), 0.8f);
    EXPECT_TRUE(pool->faceLayer->isVisible());
    EXPECT_FALSE(pool->drinkHand->isVisible());
    EXPECT_EQ(pool->ball->getOpacity(), 0);
    // First ball swim: the hand now points at the ring.
    EXPECT_TRUE(pool->tubeHintShown);
    EXPECT_TRUE(samePoint(pool->handIndicator->getPosition(), {923, 161}));
}

TEST_F(PoolTest, TheTransparentBallStillStartsASwimButCountsNothingNew) {
    swimTo(pool->ball);
    ASSERT_EQ(pool->ball->getOpacity(), 0);
    ASSERT_EQ(pool->doneCount, 1);

    tapOn(pool->ball);
    EXPECT_FALSE(inputOn());
    EXPECT_EQ(pool->selectedItem, pool::Item::Ball);
    EXPECT_EQ(pool->toysOpen, 0);
    EXPECT_TRUE(samePoint(pool->handIndicator->getPosition(), {100000, 100000}));

    h.seconds(2.75 + 2 * kFrame);
    EXPECT_EQ(pool->doneCount, 1);
    EXPECT_TRUE(samePoint(pool->bodySprite->getPosition(), designPoint(736, 202)));
    // The hint to the ring came once and does not come back.
    EXPECT_TRUE(samePoint(pool->handIndicator->getPosition(), {100000, 100000}));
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
    swimTo(c.ballFirst ? pool->ball : pool->tube);
    ASSERT_EQ(pool->girlPlace, pool::GirlPlace::Water);
    swimTo(c.ballFirst ? pool->tube : pool->ball);
    EXPECT_TRUE(samePoint(pool->bodySprite->getPosition(), c.settledBody));
    EXPECT_TRUE(samePoint(pool->tube->getPosition(), c.tubeAt));
    EXPECT_EQ(pool->ball->getOpacity(), c.ballOpacity);
    EXPECT_EQ(pool->tube->getOpacity(), c.tubeOpacity);
    EXPECT_EQ(pool->doneCount, 2);
    EXPECT_TRUE(inputOn());
}

INSTANTIATE_TEST_SUITE_P(Pool, PoolToySwitch,
                         ::testing::Values(ToySwitch{"BallThenRing", true, {884, 195}, {10000, 10000}, 255, 0},
                                           ToySwitch{"RingThenBall", false, {736, 202}, {923, 211}, 0, 255}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PoolTest, EyesFollowTheFingerByATinyFactorAndSpringBack) {
    const Vec2 restL = pool->eyeRestLeft, restR = pool->eyeRestRight;
    const Vec2 p{restL.x - 500, restL.y};
    downAt(kSand);
    moveTo(p);
    EXPECT_NEAR(pool->eyeBallL->getPositionX(), restL.x - 1, 1e-3);
    EXPECT_NEAR(pool->eyeBallL->getPositionY(), restL.y, 1e-3);
    EXPECT_NEAR(pool->eyeBallR->getPositionX(), restR.x + (p.x - restR.x) * 0.002f, 1e-3);
    upAt(p);
    h.seconds(0.2 + kFrame);
    EXPECT_TRUE(samePoint(pool->eyeBallL->getPosition(), restL));
    EXPECT_TRUE(samePoint(pool->eyeBallR->getPosition(), restR));
}

TEST_F(PoolTest, SheBreathesOnTheChairAndFloatsInTheWater) {
    EXPECT_NEAR(peakScaleX(h, pool->chairLayer, 5), 1.007f, 1e-4);
    swimTo(pool->ball);
    EXPECT_NEAR(peakScaleX(h, pool->chairLayer, 5), 1.01f, 1e-4);
    EXPECT_NEAR(peakScaleX(h, pool->faceLayer, 5), 1.01f, 1e-4);
    // The face floats around its settled offset beside the ball.
    EXPECT_NEAR(pool->faceLayer->getPositionX(), 388 - 500, 1e-3);
    EXPECT_NEAR(pool->faceLayer->getPositionY(), 145 - 500, 1.01);
}
