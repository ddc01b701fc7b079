// Every frame of a run drawn as a window without a GPU draws it (pixman,
// every frame, images decoded for drawing), on the virtual clock, with the
// wall time each frame took written one line a frame: what the frame-time
// benchmark reads.
#include <chrono>
#include <cstdio>
#include <memory>

#include "apps/frame_driver.h"
#include "apps/frontends.h"
#include "apps/platform.h"
#include "apps/session.h"
#include "engine/director/director.h"
#include "engine/platform/memory_policy.h"
#include "engine/resources/image_preparer.h"
#include "engine/resources/texture_cache.h"
#include "engine/time/frame_time.h"

using namespace reef;

int runFrameTimes(Session& s) {
    const Options& o = s.options();
    if (returnsMemoryAt(o.width, o.height)) returnLargeBlocksToSystem();
    std::unique_ptr<Renderer> renderer = makeWindowLikeRenderer(o.width, o.height);
    if (!renderer) {
        std::fprintf(stderr, "lagoonetta: this program draws no pictures; --frame-times needs the desktop program\n");
        return 1;
    }
    std::FILE* out = std::fopen(o.frameTimes.c_str(), "w");
    if (!out) {
        std::perror(o.frameTimes.c_str());
        return 1;
    }
    std::fprintf(out, "frame\tt\tms\n");
    Director* d = Director::getInstance();
    d->setRenderer(renderer.get());
    // Images decoded ahead for drawing, as the window without a GPU has them.
    TextureCache::get().setKeepPixels(false);
    ImagePreparer::get().setEnabled(true);
    using Clock = std::chrono::steady_clock;
    auto ms = [](Clock::time_point a) { return std::chrono::duration<double, std::milli>(Clock::now() - a).count(); };
    Clock::time_point t0 = Clock::now();
    s.start();
    // As a window does: the first screen's images decoded at start-up.
    ImagePreparer::get().waitIdle(Clock::now() + std::chrono::milliseconds(1500));
    d->step(0);
    std::fprintf(out, "0\t%.4f\t%.4f\n", d->totalTime(), ms(t0));
    FrameDriver driver(sessionPlay(s), FrameDriver::Clock::Virtual, scriptedRules(o, s.hasScript()),
                       {[&] {
                            t0 = Clock::now();
                            return true;
                        },
                        [&] {
                            std::fprintf(out, "%ld\t%.4f\t%.4f\n", driver.frames(), d->totalTime(), ms(t0));
                            // A window's frame lasts 1/60 s: the preparer's worker has the rest
                            // of it, as it would there.
                            ImagePreparer::get().waitIdle(t0 + std::chrono::duration_cast<Clock::duration>(
                                                                   std::chrono::duration<double>(reef::kFrameSeconds)));
                            return true;
                        }});
    driver.run();
    d->setRenderer(nullptr);
    ImagePreparer::get().setEnabled(false);
    const bool written = std::fclose(out) == 0;
    if (!written) std::perror(o.frameTimes.c_str());
    return written ? 0 : 1;
}
