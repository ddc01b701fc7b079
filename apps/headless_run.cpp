#include <chrono>
#include <cstdio>
#include <memory>

#include "apps/frontends.h"
#include "apps/program_paths.h"
#include "apps/session.h"
#include "apps/stop_signal.h"
#include "engine/director/director.h"
#include "engine/platform/trace.h"
#include "apps/platform.h"
#include "engine/backends/headless/headless_renderer.h"
#include "engine/render/file_name_overlay.h"
#include "engine/render/renderer.h"
#include "engine/time/frame_time.h"

using namespace reef;

int runHeadless(Session& s) {
    const Options& o = s.options();
    Director* d = Director::getInstance();
    // Pictures need real drawing; otherwise count only.
    std::unique_ptr<Renderer> renderer = o.screenshotDir.empty() ? std::make_unique<HeadlessRenderer>()
                                                                  : makePictureRenderer(o.width, o.height);
    if (!renderer) renderer = std::make_unique<HeadlessRenderer>();
    FileNameOverlay overlay(*renderer, o.labels);
    d->setRenderer(&overlay);
    const auto t0 = std::chrono::steady_clock::now();
    s.start();
    d->step(0);  // the first drawn frame
    const double startupMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
    const double frame = reef::kFrameSeconds;
    // A script with no --seconds runs to its end; nothing else beyond 60 s.
    const bool untilScriptEnds = s.hasScript() && !o.seconds;
    const double limit = o.seconds ? *o.seconds : 60.0;
    const long maxFrames = reef::framesIn(limit);
    for (long f = 0; untilScriptEnds || f < maxFrames; ++f) {
        if (stopSignal()) break;
        // Nothing would record the rest: the run ends failed at once.
        if (!trace::streamError().empty()) break;
        s.beforeFrame();
        if (s.quitRequested()) break;
        d->step(frame);
        if (s.hasScript() && s.scriptDone()) break;
    }
    if (o.stats) {
        // Figures for the benchmark table.
        const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        std::fprintf(stderr, "stats: startup_ms=%.3f game_s=%.3f wall_s=%.3f maxrss_kb=%ld\n", startupMs,
                     d->totalTime(), wall, peakMemoryKb());
    }
    d->setRenderer(nullptr);
    return 0;
}
