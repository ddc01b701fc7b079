// Scene changes: deferred swaps, fades, and what survives them.
#include "engine/actions/containers.h"
#include "engine/actions/instants.h"
#include "engine/actions/intervals.h"
#include "engine/director/fade_transition.h"
#include "engine/input/event_dispatcher.h"
#include "tests/engine/engine_fixture.h"

using namespace reef;

// The swap is asked for at 0.1 s from inside an action of the scene being replaced. The old scene
// must still be the running one straight after the request, because its node is in the middle of a
// step; only by 0.2 s has the new scene taken over.
TEST_F(EngineTest, ReplaceTakesEffectAtTheEndOfTheFrame) {
    Ptr<Scene> next = Scene::create();
    next->setName("next");
    Scene* seenDuring = nullptr;
    auto n = node();
    n->runAction(Sequence::create({DelayTime::create(0.1), CallFunc::create([&] {
        Director::getInstance()->replaceScene(next.get());
        seenDuring = Director::getInstance()->getRunningScene();
    })}));
    seconds(0.2);
    EXPECT_EQ(seenDuring, scene.get());
    EXPECT_EQ(Director::getInstance()->getRunningScene(), next.get());
    EXPECT_FALSE(scene->isRunning());
    EXPECT_EQ(n->getNumberOfRunningActions(), 0);
}

TEST_F(EngineTest, FadeShowsOldThenNewAndBlocksInputUntilItEnds) {
    Ptr<Scene> next = Scene::create();
    int timerCalls = 0;
    // Scheduled before the scene has ever run, so its 0.2 s can only start counting once the fade
    // does.
    next->scheduleOnce("t", [&](float) { ++timerCalls; }, 0.2f);
    Ptr<Node> target = Node::create();
    next->addChild(target.get());
    auto l = TouchListener::create();
    int touches = 0;
    l->onTouchBegan = [&](Touch*, Event*) { ++touches; return true; };
    Director::getInstance()->dispatcher().addEventListenerWithSceneGraphPriority(l.get(), target.get());
    Director::getInstance()->replaceSceneWithFade(next.get(), 0.5f);
    // One frame carries out the deferred change. The running scene is then the fade itself, not
    // yet its target.
    frames(1);
    auto* fade = dynamic_cast<FadeTransition*>(Director::getInstance()->getRunningScene());
    ASSERT_NE(fade, nullptr);
    EXPECT_EQ(fade->shownScene(), scene.get());
    // Each touch also steps a frame, so the wait below ends at 0.3 s plus three frames: past the
    // 0.25 s midpoint, where the shown scene changes, and short of the 0.5 s end.
    touch(TouchPhase::Began, 5, 5);
    touch(TouchPhase::Ended, 5, 5);
    seconds(0.3);
    EXPECT_EQ(fade->shownScene(), next.get());
    EXPECT_EQ(timerCalls, 1);  // the new scene's clock started with the fade
    // The fade pointer owns nothing, so it is not used once this wait has carried the clock past
    // the end of the fade.
    seconds(0.3);
    EXPECT_EQ(Director::getInstance()->getRunningScene(), next.get());
    EXPECT_FALSE(scene->isRunning());
    EXPECT_EQ(touches, 0);
    // The same listener that heard nothing during the fade now counts its first touch.
    touch(TouchPhase::Began, 5, 5);
    EXPECT_EQ(touches, 1);
}

// The second change comes two frames into a 0.5 s fade. One frame later b is already running, and
// both the fade's target and the original scene have stopped.
TEST_F(EngineTest, AReplaceDuringAFadeFinishesTheFadeFirst) {
    Ptr<Scene> a = Scene::create(), b = Scene::create();
    Director::getInstance()->replaceSceneWithFade(a.get(), 0.5f);
    frames(2);
    Director::getInstance()->replaceScene(b.get());
    frames(1);
    EXPECT_EQ(Director::getInstance()->getRunningScene(), b.get());
    EXPECT_FALSE(a->isRunning());
    EXPECT_FALSE(scene->isRunning());
}

TEST_F(EngineTest, SceneChangesAreTraced) {
    Ptr<Scene> next = Scene::create();
    next->setName("Next");
    // Drops what was traced earlier, so the size check counts this change alone.
    trace.clear();
    Director::getInstance()->replaceScene(next.get());
    frames(1);
    ASSERT_EQ(trace.size(), 1u);
    EXPECT_NE(trace[0].find("\"ev\":\"scene\",\"name\":\"Next\""), std::string::npos);
}
