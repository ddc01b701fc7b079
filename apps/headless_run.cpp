#include <memory>

#include "apps/frontends.h"
#include "apps/session.h"
#include "engine/director/director.h"
#include "engine/render/renderer.h"
#include "engine/render/renderer_factory.h"

using namespace reef;

int runHeadless(Session& s) {
    const Options& o = s.options();
    Director* d = Director::getInstance();
    // Pictures need real drawing; otherwise count only.
    std::unique_ptr<Renderer> renderer = o.screenshotDir.empty() ? std::make_unique<HeadlessRenderer>()
                                                                  : makeOffscreenRenderer(o.width, o.height);
    if (!renderer) renderer = std::make_unique<HeadlessRenderer>();
    d->setRenderer(renderer.get());
    s.start();
    const double frame = 1.0 / 60.0;
    const double limit = o.seconds ? *o.seconds : (s.hasScript() ? 1e18 : 60.0);
    const long maxFrames = long(limit * 60.0 + 0.5);
    for (long f = 0; f < maxFrames; ++f) {
        s.beforeFrame();
        if (s.quitRequested()) break;
        d->step(frame);
        if (s.hasScript() && s.scriptDone()) break;
    }
    d->setRenderer(nullptr);
    return 0;
}
