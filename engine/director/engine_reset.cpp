/*
 * Tears the old director down first, while the previous log observer and trace sink are still in
 * place, then resets the shared services and last gives the new director its view; shutting down
 * keeps that order, director before sinks.
 */
#include "engine/director/engine_reset.h"

#include "engine/audio/audio.h"
#include "engine/director/director.h"
#include "engine/director/glview.h"
#include "engine/platform/log.h"
#include "engine/platform/random.h"
#include "engine/scene/particle_system.h"
#include "engine/storage/file_utils.h"
#include "engine/storage/user_defaults.h"

namespace reef {

void resetEngine(const FreshEngine& fresh) {
    Director::reset();
    log::forgetOnce();
    ParticleSystem::forgetFiles();
    log::setEcho(fresh.echoLog);
    log::setObserver(fresh.logObserver);
    trace::setSink(fresh.traceSink);
    trace::setTime(0);
    random::seed(fresh.seed);
    // An empty list is passed on too, whereas an empty writable path is skipped, so the previous
    // one carries over.
    FileUtils::get().setSearchPaths(fresh.searchPaths);
    if (!fresh.writablePath.empty()) FileUtils::get().setWritablePath(fresh.writablePath);
    UserDefaults::get().open(fresh.settingsFile);
    AudioEngine::get().resetState();
    GLView* v = GLView::create(fresh.viewName);
    v->setFrameSize(fresh.frame.width, fresh.frame.height);
    if (fresh.designArea) v->setDesignResolutionSize(1024, 768, ResolutionPolicy::ExactFit);
    Director::getInstance()->setOpenGLView(v);
}

void shutDownEngine() {
    Director::reset();
    trace::setSink(nullptr);
    log::setObserver(nullptr);
}

}  // namespace reef
