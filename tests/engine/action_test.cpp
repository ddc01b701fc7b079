// Action timing and composition on the virtual clock.
#include <bit>
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/actions/containers.h"
#include "engine/actions/eases.h"
#include "engine/actions/instants.h"
#include "engine/actions/intervals.h"
#include "engine/scene/sprite.h"
#include "engine/time/frame_time.h"
#include "tests/engine/engine_fixture.h"

using namespace reef;

namespace {
// A timed call can only fire on a frame, so it may come up to one frame after its due time; the
// extra 1e-6 absorbs rounding.
constexpr float kSlack = float(reef::kFrameSeconds) + 1e-6f;
}

// At 100 units a second one frame moves x by about 1.67, so the tolerance of 2 at the halfway
// point is just over a frame. The end is compared exactly, since the last step must write the
// target itself and not a rounded sum.
TEST_F(EngineTest, MoveEndsExactlyOnTargetAfterItsDuration) {
    auto n = node();
    n->runAction(MoveTo::create(1.0, {100, 50}));
    seconds(0.5);
    EXPECT_NEAR(n->getPositionX(), 50, 2.0);
    seconds(0.5);
    EXPECT_EQ(n->getPosition(), Vec2(100, 50));
    EXPECT_EQ(n->getNumberOfRunningActions(), 0);
}

// All three durations are shorter than a frame of 1/60 s (about 0.0167), so a single step must
// finish them. Zero is the special case: progress cannot be found by dividing by the duration.
TEST_F(EngineTest, ZeroAndSubFrameDurationsCompleteOnTheFirstStep) {
    for (double d : {0.0, 0.0001, 0.01}) {
        auto n = node();
        n->setOpacity(0);
        n->runAction(FadeTo::create(d, 255));
        n->runAction(ScaleTo::create(d, -1.0f, 1.0f));
        frames(1);
        EXPECT_EQ(n->getOpacity(), 255) << d;
        EXPECT_EQ(n->getScaleX(), -1.0f) << d;
    }
}

// The children last 0.4 s together, so the one step of 5 s has to finish each of them in turn,
// including the move between the second and third call. The ten frames afterwards show that no
// call fires again.
TEST_F(EngineTest, SequenceFiresEachCallOnceInOrderEvenAcrossOneLongFrame) {
    auto n = node();
    std::vector<int> calls;
    n->runAction(Sequence::create({DelayTime::create(0.1), CallFunc::create([&] { calls.push_back(1); }),
                                   DelayTime::create(0.1), CallFunc::create([&] { calls.push_back(2); }),
                                   MoveBy::create(0.2, {10, 0}), CallFunc::create([&] { calls.push_back(3); })}));
    Director::getInstance()->step(5.0);  // a long stall crosses every boundary
    EXPECT_EQ(calls, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(n->getPositionX(), 10);
    frames(10);
    EXPECT_EQ(calls.size(), 3u);
}

TEST_F(EngineTest, LastStepOfASequenceLandsExactlyWhateverTheSumRoundsTo) {
    // These leads have no exact binary form; 0.1 + 0.2, for one, comes out slightly above 0.3.
    // Summing and subtracting such times can leave the last child a hair short of full progress,
    // which would show as an opacity below 255. The short fade tests this in a sequence, and the
    // thirds of the lead test it across repeats.
    for (double lead : {2.84, 0.1 + 0.2, 1.0 / 3.0, 7.77}) {
        auto n = node();
        n->setOpacity(0);
        n->runAction(Sequence::create({DelayTime::create(lead), FadeTo::create(0.01, 255)}));
        auto m = node();
        m->setOpacity(0);
        m->runAction(Repeat::create(FadeTo::create(lead / 3, 255), 3));
        seconds(lead + 0.1);
        EXPECT_EQ(n->getOpacity(), 255) << lead;
        EXPECT_EQ(m->getOpacity(), 255) << lead;
    }
}

TEST_F(EngineTest, CallAfterDelayFiresOnTheFirstFrameAtOrAfterItsTime) {
    auto n = node();
    double firedAt = -1;
    n->runAction(Sequence::create({DelayTime::create(1.0), CallFunc::create([&] { firedAt = clock(); })}));
    seconds(2);
    EXPECT_NEAR(firedAt, 1.0, kSlack);
}

// The spawn counts as one running action however many children it has, and it stays until the 1 s
// rotation ends, although the scale is done at 0.5 s.
TEST_F(EngineTest, SpawnLastsItsLongestChildAndShorterOnesFinishOnTime) {
    auto n = node();
    n->runAction(Spawn::create({ScaleTo::create(0.5, 2.0f), RotateTo::create(1.0, 90)}));
    seconds(0.5);
    EXPECT_FLOAT_EQ(n->getScaleX(), 2.0f);
    EXPECT_EQ(n->getNumberOfRunningActions(), 1);
    seconds(0.5);
    EXPECT_FLOAT_EQ(n->getRotation(), 90);
    EXPECT_EQ(n->getNumberOfRunningActions(), 0);
}

TEST_F(EngineTest, RepeatRunsNTimesAndForeverNeverEnds) {
    auto n = node();
    int runs = 0;
    n->runAction(Repeat::create(Sequence::create({DelayTime::create(0.25), CallFunc::create([&] { ++runs; })}), 3));
    auto m = node();
    int loops = 0;
    m->runAction(RepeatForever::create(Sequence::create({DelayTime::create(0.5), CallFunc::create([&] { ++loops; })})));
    seconds(2);
    // The three runs end at 0.25, 0.5 and 0.75 s, after which the repeat leaves the node. The
    // endless loop has fired at 0.5, 1.0, 1.5 and 2.0 s by now; after 98 more seconds 100 / 0.5
    // gives 200.
    EXPECT_EQ(runs, 3);
    EXPECT_EQ(n->getNumberOfRunningActions(), 0);
    EXPECT_EQ(loops, 4);
    EXPECT_EQ(m->getNumberOfRunningActions(), 1);
    seconds(98);
    EXPECT_EQ(loops, 200);  // carried time: no drift over long loops
}

TEST_F(EngineTest, EasesReshapeProgressAndLandExactly) {
    EXPECT_NEAR(easeValue(EaseKind::BackOut, 0.5, 0), 1.0876975, 1e-6);
    // The back curves leave the range 0 to 1 on the way: above 1 late in BackOut, below 0 early in
    // BackIn. Actions under an ease therefore have to cope with progress outside that range.
    EXPECT_GT(easeValue(EaseKind::BackOut, 0.8, 0), 1.0);
    EXPECT_LT(easeValue(EaseKind::BackIn, 0.2, 0), 0.0);
    EXPECT_DOUBLE_EQ(easeValue(EaseKind::BounceInOut, 0.5, 0), 0.5);
    EXPECT_NEAR(easeValue(EaseKind::ElasticIn, 1.0, 0.3), 1.0, 1e-12);
    auto n = node();
    // The eased progress passes the end of the 0.4 s sequence and comes back, yet the scale must
    // finish on the second child's 1.0 and not on an overshoot.
    n->runAction(EaseBackOut(Sequence::create({ScaleTo::create(0.2, 1.1f), ScaleTo::create(0.2, 1.0f)})));
    auto m = node();
    m->runAction(EaseBounceOut(MoveTo::create(1.0, {300, 0})));
    seconds(1.1);
    EXPECT_FLOAT_EQ(n->getScaleX(), 1.0f);
    EXPECT_EQ(m->getPosition(), Vec2(300, 0));
}

// A hop with no travel is at its full height of 40 halfway through and back at its start at the
// end.
TEST_F(EngineTest, JumpHopsAndTravelsAndStacksWithAMove) {
    auto n = node();
    n->runAction(JumpBy::create(1.0, {0, 0}, 40, 1));
    seconds(0.5);
    EXPECT_NEAR(n->getPositionY(), 40, 0.5);
    seconds(0.5);
    EXPECT_EQ(n->getPosition(), Vec2(0, 0));
    // A hop in place during a move still lands on the move's target.
    auto m = node();
    m->runAction(MoveTo::create(1.0, {814, 600}));
    seconds(0.3);
    // The jump's target is where the node stands at 0.3 s, so by itself it travels nowhere. It
    // ends at about 0.7 s while the move runs on to 1.0 s, so the hop must neither cancel the move
    // nor leave an offset behind. The tolerance leaves room for rounding in the summed steps.
    m->runAction(JumpTo::create(0.4, m->getPosition(), 40, 1));
    seconds(1);
    EXPECT_NEAR(m->getPositionX(), 814, 1e-3);
    EXPECT_NEAR(m->getPositionY(), 600, 1e-3);
}

// Scale actions write a value of their own and do not add up like moves. At 0.5 s the first action
// alone would give 1 + 2 * 0.5 = 2, but the second one is stepped after it and leaves 0.5.
TEST_F(EngineTest, LaterStartedScaleWinsWhereTheyOverlap) {
    auto n = node();
    n->runAction(ScaleTo::create(1.0, 3.0f));
    n->runAction(ScaleTo::create(0.5, 0.5f));
    seconds(0.5);
    EXPECT_FLOAT_EQ(n->getScaleX(), 0.5f);  // the later one wrote last
}

// A container run after an older action on the same property starts its
// first step from the value the node had when it was run, whatever the
// older action writes before the container's first step.
TEST_F(EngineTest, AContainersFirstStepStartsFromTheValueAtItsRun) {
    using Wrap = std::function<ActionPtr(ActionPtr)>;
    // Every wrapper holds the same 1 s scale, so one pair of expected values fits them all. The
    // added waits do not delay it, and the ease has a rate of 1, which keeps progress linear.
    const std::vector<std::pair<const char*, Wrap>> wraps{
        {"sequence", [](ActionPtr a) { return Sequence::create({a, DelayTime::create(0.1)}); }},
        {"sequence in a sequence", [](ActionPtr a) { return Sequence::create({Sequence::create({a})}); }},
        {"spawn of a sequence", [](ActionPtr a) { return Spawn::create({Sequence::create({a}), DelayTime::create(2)}); }},
        {"repeat of a sequence", [](ActionPtr a) { return Repeat::create(Sequence::create({a}), 2); }},
        {"repeat forever of a sequence", [](ActionPtr a) { return RepeatForever::create(Sequence::create({a})); }},
        {"ease over a sequence", [](ActionPtr a) { return EaseIn(Sequence::create({a}), 1); }},
    };
    for (const auto& [name, wrap] : wraps) {
        auto n = node();
        // This loop writes 1 + 2 / 600 on its first frame and about 1.007 on the next, just before
        // the container's first step. A container that read its start value only then would begin
        // near 1 and not at the 0 set below.
        n->runAction(RepeatForever::create(ScaleTo::create(10, 3.0f)));  // the older writer: about 1 from here on
        frames(1);
        n->setScale(0);
        n->runAction(wrap(ScaleTo::create(1.0, 2.0f)));
        frames(1);
        // From 0 to 2 in 60 frames is 2 / 60 a frame, about 0.033 now. Half a second adds 30
        // frames, hence the 31 in the second check.
        EXPECT_NEAR(n->getScaleX(), 2.0f / 60, 1e-4) << name;
        seconds(0.5);
        EXPECT_NEAR(n->getScaleX(), 31 * 2.0f / 60, 1e-4) << name;
    }
}

// Starting a sequence runs none of its calls: the first one fires on the
// sequence's first step.
TEST_F(EngineTest, ASequenceStartingOnACallFiresItOnItsFirstStep) {
    auto n = node();
    int calls = 0;
    n->runAction(Sequence::create({CallFunc::create([&] { ++calls; }), DelayTime::create(1)}));
    EXPECT_EQ(calls, 0);
    frames(1);
    EXPECT_EQ(calls, 1);
    auto m = node();
    // The local pointer keeps the sequence alive after the node lets go of it, so a step that
    // still reached it would change the scale.
    auto held = Sequence::create({ScaleTo::create(1, 2.0f)});
    m->runAction(held.get());
    m->stopAllActions();  // stopped before its first step: nothing left running
    frames(2);
    EXPECT_EQ(m->getScaleX(), 1.0f);
}

// 1080 degrees is three full turns; taking the shortest way round would not move the node at all.
// At 360 degrees a second one frame is 6 degrees, which is the tolerance at the halfway point.
TEST_F(EngineTest, RotateToIsLinearWithoutWrapping) {
    auto n = node();
    n->runAction(RotateTo::create(3.0, 1080));
    seconds(1.5);
    EXPECT_NEAR(n->getRotation(), 540, 6);
    seconds(1.5);
    EXPECT_FLOAT_EQ(n->getRotation(), 1080);
}

// Each loop logs its number once a frame, so the log shows which of a
// node's actions ran, in which order.
TEST_F(EngineTest, ManyActionsOnOneNodeKeepTheirStartOrderThroughStopsAndEnds) {
    auto n = node();
    std::vector<int> log;
    // The number is captured by value because the loop variable is gone when the call fires; the
    // log is shared by reference.
    auto logger = [&](int i) { return CallFunc::create([&log, i] { log.push_back(i); }); };
    // The tag is set on the action that runAction hands back, and it lets single loops be stopped
    // later.
    for (int i = 0; i < 5; ++i) n->runAction(RepeatForever::create(logger(i)))->setTag(i);
    auto frameLog = [&] {
        log.clear();
        frames(1);
        return log;
    };
    EXPECT_EQ(frameLog(), (std::vector<int>{0, 1, 2, 3, 4}));
    // Stopping two from the middle must not reorder the others, and actions started afterwards
    // join at the end. The 9 is logged in one frame only, which leaves 0, 2, 4 and 5 running.
    n->stopActionByTag(1);
    n->stopActionByTag(3);
    n->runAction(RepeatForever::create(logger(5)));
    n->runAction(logger(9));  // ends on its first step
    EXPECT_EQ(frameLog(), (std::vector<int>{0, 2, 4, 5, 9}));
    EXPECT_EQ(frameLog(), (std::vector<int>{0, 2, 4, 5}));
    EXPECT_EQ(n->getNumberOfRunningActions(), 4);
    n->stopAllActions();
    EXPECT_EQ(frameLog(), std::vector<int>{});
    n->runAction(RepeatForever::create(logger(7)));
    EXPECT_EQ(frameLog(), std::vector<int>{7});
}

// The call stops the very sequence that is running it. That sequence must stay valid until the
// call returns and must not go on to its next child, while the scale started inside the call must
// not be swept away with the old actions. It is then the only one running, and it reaches 2.0 with
// no older loop writing over it.
TEST_F(EngineTest, CallMayStopItsOwnNodeAndTheNewActionSurvives) {
    auto n = node();
    n->runAction(RepeatForever::create(ScaleTo::create(1.0, 1.1f)));
    n->runAction(Sequence::create({DelayTime::create(0.5), CallFunc::create([&] {
                                       n->stopAllActions();
                                       n->runAction(ScaleTo::create(1.0, 2.0f));
                                   }),
                                   CallFunc::create([] { FAIL() << "a stopped sequence ran on"; })}));
    seconds(0.6);
    EXPECT_EQ(n->getNumberOfRunningActions(), 1);
    seconds(1.0);
    EXPECT_FLOAT_EQ(n->getScaleX(), 2.0f);
}

TEST_F(EngineTest, CallMayRemoveItsNodeAndAnAncestor) {
    auto parent = node();
    Ptr<Node> child = Node::create();
    parent->addChild(child.get());
    bool after = false;
    // The call captures a plain pointer because an owning one would close a circle: the parent
    // holds the child, the child its action, and the action the parent. Such a circle would keep
    // them all alive after removal.
    Node* raw = parent.get();
    child->runAction(Sequence::create({DelayTime::create(0.1), CallFunc::create([raw] { raw->removeFromParent(); }),
                                       CallFunc::create([&] { after = true; })}));
    parent = nullptr;  // only the tree holds them now
    child = nullptr;
    // With both local owners gone, the call at 0.1 s drops the tree's own hold on the parent while
    // the child's sequence is still being stepped. The step must survive that and must not reach
    // the second call.
    seconds(0.5);
    EXPECT_FALSE(after);
    EXPECT_EQ(scene->getChildrenCount(), 0u);
}

TEST_F(EngineTest, FrameAnimationShowsFramesOnTimeAndKeepsTheLast) {
    Ptr<Sprite> s = Sprite::create();
    scene->addChild(s.get());
    s->runAction(Animate::create({"a.png", "b.png", "c.png"}, 0.25));
    frames(1);
    EXPECT_EQ(s->getImageFile(), "a.png");
    // About 0.277 s have passed, which lies in the second frame's span from 0.25 to 0.5 s. The
    // next second goes beyond the full 0.75 s, and the last image stays.
    seconds(0.26);
    EXPECT_EQ(s->getImageFile(), "b.png");
    seconds(1.0);
    EXPECT_EQ(s->getImageFile(), "c.png");
}

// Time outside the scene does not count: the 1 s move is still at its start after 2 s, and once
// the node enters it needs its whole second.
TEST_F(EngineTest, ActionsOnANodeOutsideTheSceneWaitUntilItEnters) {
    Ptr<Node> n = Node::create();
    n->runAction(MoveBy::create(1.0, {100, 0}));
    seconds(2);
    EXPECT_EQ(n->getPositionX(), 0);
    EXPECT_EQ(n->getNumberOfRunningActions(), 1);
    scene->addChild(n.get());
    seconds(1);
    EXPECT_EQ(n->getPositionX(), 100);
}

// Endless loops step their running leaves straight while no child starts or
// ends, on state the leaves lend them; every frame must match the whole path
// to the last bit, also across a stop and a restart of the loop, and with a
// second loop moving the same node.
TEST_F(EngineTest, LoopsSteppedByTheirRunningLeavesMatchTheWholePathBitForBit) {
    using Make = std::function<ActionPtr()>;
    // A function makes the tree because actions carry running state; the two nodes compared need
    // separate copies, and so does each list of steps.
    struct Tree {
        const char* what;
        Make make;
        Make alongside = nullptr;  // a second loop on the node
    };
    const std::vector<Tree> trees = {
        {"two loops in parallel",
         [] {
             return Spawn::create({Sequence::create({MoveBy::create(1.0, {0, 10}), MoveBy::create(1.0, {0, -10})}),
                                   Sequence::create({ScaleTo::create(0.5, 1.1f), ScaleTo::create(0.5, 1.0f),
                                                     ScaleTo::create(0.5, 1.1f), ScaleTo::create(0.5, 1.0f)})});
         }},
        {"branches of unequal length, waits and a fade",
         [] {
             // The rotating branch lasts 1.0 s and the fade 0.45 s, so for the rest of each round
             // just one branch is still running.
             return Spawn::create({Sequence::create({DelayTime::create(0.3), RotateBy::create(0.7, 90)}),
                                   FadeTo::create(0.45, 10)});
         }},
        {"a sequence inside a sequence",
         [] {
             return Sequence::create({MoveBy::create(0.2, {1, 0}),
                                      Sequence::create({ScaleTo::create(0.35, 2.0f), ScaleTo::create(0.4, 0.5f)}),
                                      RotateTo::create(0.25, 30)});
         }},
        {"waits inside sequences that start at different times",
         [] {
             // Both branches last 0.8 s but change leaves at different times: the first at 0.3 s,
             // where the inner wait begins, and at 0.5 s, the second at 0.45 s.
             return Spawn::create(
                 {Sequence::create({MoveBy::create(0.3, {2, 0}),
                                    Sequence::create({DelayTime::create(0.2), ScaleTo::create(0.3, 1.5f)})}),
                  Sequence::create({RotateBy::create(0.45, 20), FadeTo::create(0.35, 40)})});
         }},
        {"more branches than a plan holds",
         [] {
             // All four last 0.9 s, so four leaves run side by side for the whole round.
             return Spawn::create({MoveBy::create(0.9, {1, 1}), ScaleTo::create(0.9, 3.0f), RotateBy::create(0.9, 45),
                                   FadeTo::create(0.9, 0)});
         }},
        {"moves stacked with a second loop's moves",
         [] { return Sequence::create({MoveBy::create(0.4, {3, 0}), MoveBy::create(0.4, {-3, 1})}); },
         [] { return Sequence::create({MoveBy::create(0.25, {0, 2}), MoveTo::create(0.3, {1, -2})}); }},
    };
    // One even step and two uneven mixes. A step of 1/3 s can pass over whole children, such as
    // the 0.2 s move, and cross several starts and ends at once, while 0.0007 s stays inside a
    // leaf nearly every time.
    const std::vector<std::vector<double>> stepLists = {{1.0 / 60}, {1.0 / 7, 0.013}, {0.0501, 1.0 / 3, 0.0007, 0.25}};
    for (const auto& [what, make, alongside] : trees) {
        for (const auto& steps : stepLists) {
            // Side by side, so both see the same clock.
            std::vector<std::vector<float>> runs[2];
            Ptr<Node> nodes[2];
            Ptr<RepeatForever> loops[2];
            // Index 0 takes the whole path and index 1 the short one; everything else about the
            // two nodes is the same.
            for (int shortPath = 0; shortPath < 2; ++shortPath) {
                nodes[shortPath] = node();
                nodes[shortPath]->setPosition(3.25f, -1.5f);
                loops[shortPath] = RepeatForever::create(make());
                loops[shortPath]->useSteadyPlans(shortPath == 1);
                nodes[shortPath]->runAction(loops[shortPath]);
                if (!alongside) continue;
                auto second = RepeatForever::create(alongside());
                second->useSteadyPlans(shortPath == 1);
                nodes[shortPath]->runAction(second);
            }
            for (int f = 0; f < 400; ++f) {
                for (int k = 0; k < 2; ++k) {
                    // The loop rests for 20 frames and the same object is then run again, so state
                    // from before the stop must not leak into the new run. Where there is a second
                    // loop, it kept running meanwhile, so the restarted loop now comes after it in
                    // the order.
                    if (f == 150) nodes[k]->stopAction(loops[k].get());
                    if (f == 170) nodes[k]->runAction(loops[k].get());
                }
                Director::getInstance()->step(steps[std::size_t(f) % steps.size()]);
                for (int k = 0; k < 2; ++k) {
                    const Node& n = *nodes[k];
                    runs[k].push_back({n.getPositionX(), n.getPositionY(), n.getScaleX(), n.getScaleY(), n.getRotation(),
                                       float(n.getOpacity())});
                }
            }
            // The loops never end, so nodes left in the shared scene would go on being stepped
            // through all later cases.
            for (auto& n : nodes) n->removeFromParent();
            ASSERT_EQ(runs[0].size(), runs[1].size());
            // The bits are compared because == would accept 0.0 for -0.0 and so hide a difference
            // between the two paths.
            for (std::size_t f = 0; f < runs[0].size(); ++f)
                for (std::size_t k = 0; k < runs[0][f].size(); ++k)
                    ASSERT_EQ(std::bit_cast<std::uint32_t>(runs[0][f][k]), std::bit_cast<std::uint32_t>(runs[1][f][k]))
                        << what << ", frame " << f << ", value " << k << ", first step " << steps[0];
        }
    }
}
