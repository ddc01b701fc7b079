// Engine costs that do not depend on a screen.
#include <benchmark/benchmark.h>

#include "bench/alloc_counter.h"
#include "bench/bench_support.h"
#include "engine/actions/containers.h"
#include "engine/actions/intervals.h"
#include "engine/director/director.h"
#include "engine/director/glview.h"
#include "engine/input/event_dispatcher.h"
#include "engine/scene/sprite.h"
#include "engine/time/frame_time.h"

using namespace reef;

// N sprites each running a forever sequence: the cost of a frame.
static void BM_ForeverSequences(benchmark::State& state) {
    bench::freshEngine();
    Ptr<Scene> scene = Scene::create();
    Director::getInstance()->runWithScene(scene.get());
    for (int i = 0; i < state.range(0); ++i) {
        Ptr<Sprite> s = Sprite::create();
        scene->addChild(s.get());
        s->runAction(RepeatForever::create(Sequence::create(
            {MoveBy::create(0.5, {1, 0}), ScaleTo::create(0.5, 1.1f), MoveBy::create(0.5, {-1, 0}), ScaleTo::create(0.5, 1.0f)})));
    }
    bench::frames(2);
    for (auto _ : state) Director::getInstance()->step(reef::kFrameSeconds);
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_ForeverSequences)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond)->Complexity();

// The peer engine's sprite loop (make bench-peer runs both): every sprite
// runs, for ever and at once, a move of y by +10 in 1 s and back in 1 s, and
// a scale 1 -> 1.1 -> 1 -> 1.1 -> 1 in steps of 0.5 s; each frame also
// rebuilds every sprite's local transform, as the peer does.
static void BM_PeerSprites(benchmark::State& state) {
    bench::freshEngine();
    Ptr<Scene> scene = Scene::create();
    Director::getInstance()->runWithScene(scene.get());
    const int n = int(state.range(0));
    for (int i = 0; i < n; ++i) {
        Ptr<Sprite> s = Sprite::create();
        s->setPosition(float(i % 1024), float((i / 1024) % 768));
        scene->addChild(s.get());
        s->runAction(RepeatForever::create(Spawn::create({
            Sequence::create({MoveBy::create(1.0, {0, 10}), MoveBy::create(1.0, {0, -10})}),
            Sequence::create({ScaleTo::create(0.5, 1.1f), ScaleTo::create(0.5, 1.0f), ScaleTo::create(0.5, 1.1f),
                              ScaleTo::create(0.5, 1.0f)}),
        })));
    }
    bench::frames(2);
    const auto& sprites = scene->getChildren();
    for (auto _ : state) {
        Director::getInstance()->step(reef::kFrameSeconds);
        float sum = 0;
        for (const auto& s : sprites) sum += s->nodeToParentTransform().ty;
        benchmark::DoNotOptimize(sum);
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_PeerSprites)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);

// One touch (down and up) with 1,000 listeners on the screen.
static void BM_TouchDispatch1000(benchmark::State& state) {
    bench::freshEngine();
    Ptr<Scene> scene = Scene::create();
    Director* d = Director::getInstance();
    d->runWithScene(scene.get());
    std::vector<Ptr<TouchListener>> keep;
    for (int i = 0; i < 1000; ++i) {
        Ptr<Node> n = Node::create();
        scene->addChild(n.get(), i % 7);
        Ptr<TouchListener> l = TouchListener::create();
        l->onTouchBegan = [](Touch*, Event*) { return true; };
        l->onTouchEnded = [](Touch*, Event*) {};
        d->dispatcher().addEventListenerWithSceneGraphPriority(l.get(), n.get());
        keep.push_back(l);
    }
    int id = 0;
    for (auto _ : state) {
        ++id;
        d->dispatcher().dispatchTouch(TouchPhase::Began, id, {10, 10});
        d->dispatcher().dispatchTouch(TouchPhase::Ended, id, {10, 10});
    }
}
BENCHMARK(BM_TouchDispatch1000)->Unit(benchmark::kMicrosecond);
