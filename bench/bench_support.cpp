#include "bench/bench_support.h"

#include "engine/director/director.h"
#include "engine/director/glview.h"
#include "engine/platform/log.h"
#include "engine/platform/random.h"
#include "engine/platform/trace.h"
#include "engine/storage/file_utils.h"
#include "engine/storage/user_defaults.h"
#include "engine/time/frame_time.h"
#include "game/app/globals.h"

using namespace reef;

namespace bench {

void freshEngine() {
    Director::reset();
    resetGlobals();
    log::setEcho(false);
    trace::setSink(nullptr);
    random::seed(1);
    FileUtils::get().setSearchPaths({LAGOONETTA_BENCH_ASSETS});
    UserDefaults::get().open("");
    Director* d = Director::getInstance();
    GLView* v = GLView::create("bench");
    v->setFrameSize(1024, 768);
    v->setDesignResolutionSize(1024, 768, ResolutionPolicy::ExactFit);
    d->setOpenGLView(v);
    isIphone5 = true;
    I5_Width = 132;
    I5_Height = 44;
}

Scene* startScreen(ScreenId id, double warmup) {
    freshEngine();
    Ptr<Scene> s = createScreenScene(id);
    Director::getInstance()->runWithScene(s.get());
    frames(int(warmup * 60));
    return Director::getInstance()->getActiveScene();
}

void frames(int n) {
    for (int i = 0; i < n; ++i) Director::getInstance()->step(reef::kFrameSeconds);
}

}  // namespace bench
