/*
 * Resets the engine and drives it by hand: frames steps the director by a fixed time, so a warm-up
 * does not have to wait for real seconds.
 */
#include "bench/bench_support.h"

#include "engine/backends/sdl/sdl_services.h"
#include "engine/director/director.h"
#include "engine/director/engine_reset.h"
#include "engine/director/glview.h"
#include "engine/platform/log.h"
#include "engine/platform/random.h"
#include "engine/platform/trace.h"
#include "engine/storage/file_utils.h"
#include "engine/storage/user_defaults.h"
#include "engine/time/frame_time.h"
#include "game/frame/globals.h"

using namespace reef;

namespace bench {

void freshEngine() {
    installSdlServices();
    Director::reset();
    resetGlobals();
    resetEngine({.searchPaths = {LAGOONETTA_BENCH_ASSETS}, .viewName = "bench", .designArea = true});
    applyDeviceProfile();
}

Scene* startScreen(ScreenId id, double warmup) {
    freshEngine();
    Ptr<Scene> s = createScreenScene(id);
    Director::getInstance()->runWithScene(s.get());
    // Counts 60 frames to the second and drops a fraction: 0.1 s is 6 frames, 0 s none.
    frames(int(warmup * 60));
    // The warm-up may have moved on to another scene, so the director is asked instead of
    // returning s.
    return Director::getInstance()->getActiveScene();
}

void frames(int n) {
    for (int i = 0; i < n; ++i) Director::getInstance()->step(reef::kFrameSeconds);
}

}  // namespace bench
