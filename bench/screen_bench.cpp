// Costs of the real screens.
#include <benchmark/benchmark.h>
#if __has_include(<pixman.h>)
#include <pixman.h>
#endif

#include <cstdint>
#include <string>
#include <vector>

#include "bench/alloc_counter.h"
#include "bench/bench_support.h"
#include "engine/director/director.h"
#include "engine/render/renderer.h"
#include "engine/resources/texture_cache.h"
#include "engine/backends/software/offscreen_renderer.h"
#include "engine/time/frame_time.h"
#include "game/menus/popup/yes_no_popup.h"

using namespace reef;

namespace {
// One benchmark case per row of the screen table.
constexpr int kLastScreen = int(kScreenCount) - 1;
// A screen is steady once every idle motion, blink and sound has come round
// once and filled the texture and path caches.
constexpr double kSteadyAfter = 30.0;
// The splash moves on to the title after 8 s by itself: its rows warm up
// less and start it again (untimed) before then, so they time the splash.
constexpr double kSplashWarmup = 2.0, kSplashRestartAt = 7.5;

double warmupOf(ScreenId id, double steady) { return id == ScreenId::Splash ? kSplashWarmup : steady; }

// Starts the splash again, untimed, before it would move on.
template <class Start>
void keepOnSplash(benchmark::State& state, ScreenId id, const Start& start) {
    if (id != ScreenId::Splash || Director::getInstance()->totalTime() < kSplashRestartAt) return;
    state.PauseTiming();
    start();
    state.ResumeTiming();
}

// A picture pixman paints every frame, with images decoded at load, not in
// the frame that first shows them (the cache forgets what earlier cases
// loaded); undone when the case ends.
struct Drawing {
    std::unique_ptr<Renderer> r;
    Drawing(benchmark::State& state, int w, int h) : r(makeOffscreenRenderer(w, h, /*drawEveryFrame=*/true)) {
        if (!r) {
            state.SkipWithError("no offscreen renderer in this build");
            return;
        }
        bench::freshEngine();
        TextureCache::get().clear();
        TextureCache::get().setKeepPixels(true);
    }
    ~Drawing() {
        Director::getInstance()->setRenderer(nullptr);
        TextureCache::get().setKeepPixels(false);
    }
};
}  // namespace

// Engine update of one frame (actions, timers, per-frame updates), headless.
static void BM_ScreenUpdate(benchmark::State& state) {
    ScreenId id = ScreenId(state.range(0));
    auto start = [id] { return bench::startScreen(id, warmupOf(id, kSteadyAfter)); };
    if (!start()) {
        state.SkipWithError("the screen did not start");
        return;
    }
    // No frame of a steady screen may touch the heap, those that start a
    // blink or a hint included. A screen that moves on by itself (the
    // splash) builds the next one: frames that change the scene are left
    // out, the frames of the next screen count.
    Director* d = Director::getInstance();
    std::uint64_t steadyFrames = 0, frames = 0;
    for (auto _ : state) {
        keepOnSplash(state, id, start);
        Scene* shown = d->getRunningScene();
        const std::uint64_t before = alloc_counter::count();
        d->step(reef::kFrameSeconds);
        if (d->getRunningScene() != shown) continue;
        if (alloc_counter::count() == before) ++steadyFrames;
        ++frames;
    }
    state.counters["frames_without_allocation_pct"] = frames ? 100.0 * double(steadyFrames) / double(frames) : 0;
    state.SetLabel(screenIdName(id));
}
BENCHMARK(BM_ScreenUpdate)->DenseRange(0, kLastScreen)->Unit(benchmark::kMicrosecond);

// Update plus drawing with the software renderer at w x h.
static void screenDraw(benchmark::State& state, int w, int h) {
    ScreenId id = ScreenId(state.range(0));
    Drawing drawing(state, w, h);
    if (!drawing.r) return;
    // Two seconds drawn before the timing: pictures made at their first
    // drawing (premultiplied, stretched once) are loading, not what a
    // frame costs.
    auto start = [&] {
        Director::getInstance()->setRenderer(nullptr);
        if (!bench::startScreen(id, 0.0)) return false;
        Director::getInstance()->setRenderer(drawing.r.get());
        bench::frames(120);
        return true;
    };
    if (!start()) {
        state.SkipWithError("the screen did not start");
        return;
    }
    for (auto _ : state) {
        keepOnSplash(state, id, start);
        Director::getInstance()->step(reef::kFrameSeconds);
    }
    state.SetLabel(screenIdName(id));
}
static void BM_ScreenDraw(benchmark::State& state) { screenDraw(state, 1024, 768); }
BENCHMARK(BM_ScreenDraw)->DenseRange(0, kLastScreen)->Unit(benchmark::kMillisecond);
// The same at 2560 x 1440 (4.7 times the pixels), timed on the wall clock:
// a large painting is shared out to a few threads.
static void BM_ScreenDrawLarge(benchmark::State& state) { screenDraw(state, 2560, 1440); }
BENCHMARK(BM_ScreenDrawLarge)->DenseRange(0, kLastScreen)->Unit(benchmark::kMillisecond)->UseRealTime();

#if __has_include(<pixman.h>)
// pixman's own cost of a full-frame blend (a translucent picture OVER the
// frame) at w x h: how its cost grows with the pixels.
static void BM_PixmanOver(benchmark::State& state) {
    const int w = int(state.range(0)), h = int(state.range(1));
    std::vector<std::uint32_t> frame(std::size_t(w) * std::size_t(h), 0xff336699u);
    std::vector<std::uint32_t> over(frame.size(), 0x80402010u);
    pixman_image_t* dst = pixman_image_create_bits(PIXMAN_a8r8g8b8, w, h, frame.data(), w * 4);
    pixman_image_t* src = pixman_image_create_bits(PIXMAN_a8r8g8b8, w, h, over.data(), w * 4);
    for (auto _ : state) {
        pixman_image_composite32(PIXMAN_OP_OVER, src, nullptr, dst, 0, 0, 0, 0, 0, 0, w, h);
        benchmark::DoNotOptimize(frame.data());
    }
    pixman_image_unref(src);
    pixman_image_unref(dst);
    state.SetLabel(std::to_string(w) + "x" + std::to_string(h));
}
BENCHMARK(BM_PixmanOver)->Args({1024, 768})->Args({2560, 1440})->Unit(benchmark::kMillisecond);
#endif

// Frames with the exit popup open over the pool (the water moves under the
// popup's stacked dims), drawn with pixman at 1024 x 768 and 2560 x 1440.
static void BM_PopupDraw(benchmark::State& state) {
    const int w = int(state.range(0)), h = int(state.range(1));
    Drawing drawing(state, w, h);
    if (!drawing.r) return;
    Scene* pool = bench::startScreen(ScreenId::Pool, 0.0);
    Ptr<YES_NO_Popup> popup = pool ? YES_NO_Popup::create() : nullptr;
    if (!popup) {
        state.SkipWithError("the popup did not open");
        return;
    }
    pool->addChild(popup.get(), 100);
    Director::getInstance()->setRenderer(drawing.r.get());
    bench::frames(120);  // opened, its pictures made
    for (auto _ : state) Director::getInstance()->step(reef::kFrameSeconds);
    state.SetLabel(std::to_string(w) + "x" + std::to_string(h));
}
BENCHMARK(BM_PopupDraw)->Args({1024, 768})->Args({2560, 1440})->Unit(benchmark::kMillisecond);

// Building a screen again with its textures already decoded.
static void BM_ScreenBuildWarm(benchmark::State& state) {
    ScreenId id = ScreenId(state.range(0));
    if (!bench::startScreen(id, 0.1)) {
        state.SkipWithError("the screen did not start");
        return;
    }
    for (auto _ : state) {
        Ptr<Scene> s = createScreenScene(id);
        benchmark::DoNotOptimize(s.get());
    }
    state.SetLabel(screenIdName(id));
}
BENCHMARK(BM_ScreenBuildWarm)->DenseRange(0, kLastScreen)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
