/*
 * Owns the single application object and carries it through start-up, leaving and returning.
 * lagoonettaNativeEntry() creates it; applicationDidFinishLaunching() then prepares the view, the
 * stored keys, analytics and the device profile before it runs the splash scene. The background
 * and foreground handlers pair up around the director and the audio engine.
 */
#include "game/frame/app_delegate.h"

#include <memory>

#include "engine/audio/audio.h"
#include "engine/director/director.h"
#include "engine/director/glview.h"
#include "engine/platform/log.h"
#include "engine/storage/user_defaults.h"
#include "engine/time/frame_time.h"
#include "game/frame/globals.h"
#include "game/frame/screen_table.h"
#include "game/bridge/google_analytics.h"
#include "game/bridge/main_thread.h"

#ifndef LAGOONETTA_ANALYTICS_ID
#error "LAGOONETTA_ANALYTICS_ID comes from the build (see the top-level CMakeLists.txt)"
#endif

using namespace reef;

namespace {
std::unique_ptr<AppDelegate>& owner() {
    static std::unique_ptr<AppDelegate> app;
    return app;
}
}  // namespace

void lagoonettaNativeEntry() {
    log::write("main", "native entry: creating the application", log::Level::Debug);
    // Destroys the old object before the new one is constructed; assignment alone would build the
    // new one first, and both would exist for a moment.
    owner().reset();
    owner() = std::make_unique<AppDelegate>();
}

AppDelegate* currentApplication() { return owner().get(); }
void releaseApplication() { owner().reset(); }

void AppDelegate::initGLContextAttrs() { GLView::setGLContextAttrs({8, 8, 8, 8, 24, 8, 0}); }

bool AppDelegate::applicationDidFinishLaunching() {
    // Host callbacks from other threads wait for this one.
    bridgeSetMainThread();
    Director* director = Director::getInstance();
    // A view that is already set is kept.
    if (!director->getOpenGLView()) director->setOpenGLView(GLView::create("AndroidSampleProject"));

    UserDefaults& prefs = UserDefaults::get();
    prefs.setFloatForKey("AdScaleRatio", 1.0f);
    prefs.flush();
    prefs.setFloatForKey("Scale_Ratio", 1.0f);
    prefs.flush();
    prefs.setBoolForKey("Ad_Gravity_Bottom", true);
    prefs.flush();

    GoogleAnalytics::setTrackerWithTrackingId(LAGOONETTA_ANALYTICS_ID);

    // Must run before the first scene is created, as layout rows read the I5 insets while their
    // nodes are built.
    applyDeviceProfile();

    director->setDisplayStats(false);
    director->setAnimationInterval(reef::kFrameSeconds);
    director->getOpenGLView()->setDesignResolutionSize(1024, 768, ResolutionPolicy::ExactFit);

    director->runWithScene(createScreenScene(ScreenId::Splash).get());
    return true;
}

void AppDelegate::applicationDidEnterBackground() {
    Director::getInstance()->pause();
    AudioEngine& audio = AudioEngine::get();
    audio.pauseAllEffects();
    audio.setEffectsVolume(0);
    audio.setBackgroundMusicVolume(0);
}

void AppDelegate::applicationWillEnterForeground() {
    Director::getInstance()->resume();
    AudioEngine& audio = AudioEngine::get();
    audio.resumeAllEffects();
    // Leaving set both volumes to 0, so a switch that is off needs no action here: its volume
    // simply stays at 0.
    if (music == 1) audio.setBackgroundMusicVolume(1.0f);
    if (effects == 1) audio.setEffectsVolume(1.0f);
}
