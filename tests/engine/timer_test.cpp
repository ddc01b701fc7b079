// Timers: first calls, repeat counts, re-timing, pause, and their clock
// lining up with actions.
#include "engine/actions/containers.h"
#include "engine/actions/intervals.h"
#include "engine/actions/instants.h"
#include "engine/input/event_dispatcher.h"
#include "engine/time/frame_time.h"
#include "tests/engine/engine_fixture.h"

using namespace reef;

namespace {
// One frame plus a hair. Timers fire only on a frame step, so a call can come up to a frame after
// its due time; the 1e-6 absorbs rounding in the summed clock.
constexpr double kSlack = reef::kFrameSeconds + 1e-6;
}

TEST_F(EngineTest, RepeatingTimerFirstFiresOneIntervalAfterScheduling) {
    auto n = node();
    std::vector<double> at;
    n->schedule("blink", [&](float) { at.push_back(clock()); }, 4.0f);
    // Due times are 4, 8 and 12; the next, 16, lies beyond the wait, so exactly three calls are
    // expected and none at time 0.
    seconds(12.5);
    ASSERT_EQ(at.size(), 3u);
    EXPECT_NEAR(at[0], 4.0, kSlack);
    EXPECT_NEAR(at[2], 12.0, kSlack);
}

TEST_F(EngineTest, RepeatCountGivesOneMoreCallThanTheCount) {
    struct Case { unsigned repeat; int calls; };
    for (Case c : {Case{0, 1}, Case{1, 2}, Case{3, 4}}) {
        auto n = node();
        int calls = 0;
        // The first call waits for the 0.2 s delay and the others follow 0.5 s apart. With repeat
        // 3 the four calls are over long before 5 s, so an extra one would be counted.
        n->schedule("t", [&](float) { ++calls; }, 0.5f, c.repeat, 0.2f);
        seconds(5);
        EXPECT_EQ(calls, c.calls) << "repeat " << c.repeat;
    }
}

TEST_F(EngineTest, SchedulingAPendingKeyRetimesItFromNowNeverTwice) {
    auto n = node();
    std::vector<double> at;
    n->scheduleOnce("hint", [&](float) { at.push_back(clock()); }, 2.0f);
    seconds(1.0);
    // Made at 1 s, this moves the due time from 2 to 1 + 2 = 3. Both callbacks push to the same
    // vector, so its size also shows that the first one is gone.
    n->scheduleOnce("hint", [&](float) { at.push_back(clock()); }, 2.0f);
    seconds(5);
    ASSERT_EQ(at.size(), 1u);
    // Two waits are rounded to whole frames here, the one before the re-timing and the timer's
    // own, hence one more frame of tolerance.
    EXPECT_NEAR(at[0], 3.0, kSlack + reef::kFrameSeconds);
}

TEST_F(EngineTest, UnschedulingInsideItsOwnCallOrAMissingKeyIsHarmless) {
    auto n = node();
    int calls = 0;
    n->unschedule("nothing");
    n->schedule("self", [&](float) {
        ++calls;
        // Removes the timer whose callback is running; the second call then meets a key that is
        // already gone.
        n->unschedule("self");
        n->unschedule("self");
    }, 0.1f);
    // A callback that removes and re-adds another timer in the same pass.
    n->schedule("other", [&](float) {
        // On the first pass there is no "blink" to remove. Later passes restart its 4 s wait every
        // 0.1 s, so it is still pending when the test ends.
        n->unschedule("blink");
        n->schedule("blink", [](float) {}, 4.0f);
    }, 0.1f);
    seconds(1);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(n->isScheduled("blink"));
}

TEST_F(EngineTest, ActionsStepBeforeTimersDueAtTheSameTime) {
    auto n = node();
    n->runAction(MoveTo::create(2.5, {100, 100}));
    Vec2 seen{-1, -1};
    // Both end at 2.5 s. The callback must see the finished move, and its own (7, 7) must last,
    // which shows that the action does not write the position again.
    n->scheduleOnce("settle", [&](float) { seen = n->getPosition(); n->setPosition(7, 7); }, 2.5f);
    seconds(3);
    EXPECT_EQ(seen, Vec2(100, 100));
    EXPECT_EQ(n->getPosition(), Vec2(7, 7));
}

TEST_F(EngineTest, PauseFreezesWhatTheNodeHadAndResumeContinues) {
    auto n = node();
    n->runAction(MoveBy::create(1.0, {100, 0}));
    int fired = 0;
    n->scheduleOnce("t", [&](float) { ++fired; }, 1.0f);
    seconds(0.5);
    n->pause();
    n->pause();  // a flag, not a counter
    const float x = n->getPositionX();
    // Started on a paused node: runs anyway.
    n->runAction(RotateTo::create(0.5, 90));
    // Longer than the half second that the move and the timer had left, so either would have
    // finished if it still ran.
    seconds(2);
    EXPECT_EQ(n->getPositionX(), x);
    EXPECT_EQ(fired, 0);
    EXPECT_FLOAT_EQ(n->getRotation(), 90);
    n->resume();
    // Half a second was left at the pause: 0.5 + 0.4 = 0.9 is too early, and 0.2 more passes 1.0.
    seconds(0.4);
    EXPECT_EQ(fired, 0);
    seconds(0.2);
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(n->getPositionX(), 100);
}

TEST_F(EngineTest, DirectorPauseStopsTheClockWithoutACatchUpBurst) {
    auto n = node();
    int calls = 0;
    n->schedule("t", [&](float) { ++calls; }, 1.0f);
    seconds(0.5);
    Director::getInstance()->pause();
    seconds(10);
    Director::getInstance()->resume();
    // Only half a second had counted before the pause. If the ten seconds away were added, this
    // frame would fire the timer.
    frames(1);
    EXPECT_EQ(calls, 0);
    seconds(0.5);
    EXPECT_EQ(calls, 1);
}

TEST_F(EngineTest, RemovingANodeEndsItsTimersAndActions) {
    auto n = node();
    int calls = 0;
    n->schedule("t", [&](float) { ++calls; }, 0.1f);
    n->runAction(RepeatForever::create(MoveBy::create(0.1, {1, 0})));
    seconds(0.5);
    n->removeFromParent();
    const int before = calls;
    seconds(1);
    EXPECT_EQ(calls, before);
    // RepeatForever has no end of its own, so a count of zero can only come from the removal.
    EXPECT_EQ(n->getNumberOfRunningActions(), 0);
}

// Input is handled at the start of a frame, before the clock moves: a
// handler's time is the last frame's clock, and what it starts gets this
// frame's step. A timer and an action of 1 s started by a touch delivered
// in the frame that takes the clock from 1.000 to 1.017 end in the frame at
// 2.000, as ones started at 1.000 outside a frame do; one started while
// timers are stepped (at 1.017) counts from the next frame and ends at
// 2.017.
TEST_F(EngineTest, WorkStartedByATouchCountsFromTheClockItReads) {
    seconds(1);
    auto n = node();
    double handlerClock = -1, timerAt = -1, actionAt = -1, builtAt = -1, steppedAt = -1;
    n->scheduleOnce("built", [&](float) { builtAt = clock(); }, 1.0f);
    Ptr<TouchListener> l = TouchListener::create();
    l->onTouchBegan = [&](Touch*, Event*) {
        handlerClock = clock();
        n->scheduleOnce("touched", [&](float) { timerAt = clock(); }, 1.0f);
        n->runAction(Sequence::create({DelayTime::create(1.0), CallFunc::create([&] { actionAt = clock(); })}));
        return true;
    };
    Director::getInstance()->dispatcher().addEventListenerWithSceneGraphPriority(l.get(), n.get());
    n->scheduleOnce("first step", [&](float) {
        n->scheduleOnce("stepped", [&](float) { steppedAt = clock(); }, 1.0f);
    }, 0.0f);
    touch(TouchPhase::Began, 10, 10);
    seconds(1.5);
    constexpr double kExact = 1e-6;
    EXPECT_NEAR(handlerClock, 1.0, kExact);
    EXPECT_NEAR(builtAt, 2.0, kExact);
    EXPECT_NEAR(timerAt, 2.0, kExact);
    EXPECT_NEAR(actionAt, 2.0, kExact);
    EXPECT_NEAR(steppedAt, 1.0 + kFrame + 1.0, kExact);
}
