/*
 * Plays a session without a window, on the virtual clock, and can print timing figures at the end.
 * The renderer and overlay are attached to the shared Director first, then the session starts, a
 * zero-length step draws, and a FrameDriver without front-end callbacks plays to the end. The
 * result is 0 however the run ended.
 */
#include <chrono>
#include <cstdio>
#include <memory>

#include "apps/frame_driver.h"
#include "apps/frontends.h"
#include "apps/program_paths.h"
#include "apps/session.h"
#include "engine/director/director.h"
#include "apps/platform.h"
#include "engine/backends/headless/headless_renderer.h"
#include "engine/render/file_name_overlay.h"
#include "engine/render/renderer.h"

using namespace reef;

int runHeadless(Session& s) {
    const Options& o = s.options();
    Director* d = Director::getInstance();
    // Pictures need real drawing; otherwise count only.
    std::unique_ptr<Renderer> renderer = o.screenshotDir.empty() ? std::make_unique<HeadlessRenderer>()
                                                                  : makePictureRenderer(o.width, o.height);
    // Covers makePictureRenderer returning null: the run goes on without pictures.
    if (!renderer) renderer = std::make_unique<HeadlessRenderer>();
    FileNameOverlay overlay(o.labels);
    d->setRenderer(renderer.get());
    d->setOverlay(&overlay);
    // Taken before start(), so startup_ms covers starting the session and the first step, and
    // wall_s covers those plus the run.
    const auto t0 = std::chrono::steady_clock::now();
    s.start();
    d->step(0);  // the first drawn frame
    const double startupMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
    FrameDriver(sessionPlay(s), FrameDriver::Clock::Virtual, scriptedRules(o, s.hasScript())).run();
    if (o.stats) {
        // Figures for the benchmark table.
        const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        std::fprintf(stderr, "stats: startup_ms=%.3f game_s=%.3f wall_s=%.3f maxrss_kb=%ld\n", startupMs,
                     d->totalTime(), wall, peakMemoryKb());
    }
    // Both objects are locals, so the Director must let go of them before they are destroyed.
    d->setRenderer(nullptr);
    d->setOverlay(nullptr);
    return 0;
}
