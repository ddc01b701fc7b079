// A real window: SDL drawing, sound and input, measured frame times.
#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string_view>

#include "apps/frame_driver.h"
#include "apps/frontends.h"
#include "apps/session.h"
#include "apps/window_conventions.h"
#include "engine/audio/audio.h"
#include "engine/director/director.h"
#include "engine/director/glview.h"
#include "engine/platform/url_opener.h"
#include "engine/platform/log.h"
#include "engine/render/file_name_overlay.h"
#include "engine/platform/memory_policy.h"
#include "engine/resources/image_preparer.h"
#include "engine/resources/texture_cache.h"
#include "engine/storage/file_utils.h"
#include "engine/backends/sdl/sdl_audio.h"
#include "engine/backends/sdl/sdl_input.h"
#include "engine/backends/sdl/window_drawing.h"
#include "engine/time/frame_time.h"
#include "game/frame/app_delegate.h"

using namespace reef;

namespace {
constexpr double kFrame = reef::kFrameSeconds;
constexpr int kIdleWaitMs = 250;
using Clock = std::chrono::steady_clock;
// The longest start-up waits for the first screen's images.
constexpr std::chrono::milliseconds kFirstImagesWait{1500};

double secondsSince(Clock::time_point t) { return std::chrono::duration<double>(Clock::now() - t).count(); }

// Frame figures for the stats line. Frames that slept waiting for an event
// (paused, in the background) are counted apart: their wait is no work and
// their interval no frame time.
struct FrameStats {
    long frames = 0, idleFrames = 0;
    double interval = 0, work = 0, worstWork = 0, idleWait = 0;
    void add(double frameInterval, double frameWork, double wait) {
        if (wait > 0) {
            ++idleFrames;
            idleWait += wait;
            return;
        }
        ++frames;
        interval += frameInterval;
        work += frameWork;
        worstWork = std::max(worstWork, frameWork);
    }
};

// Neither failure stops the run: the function prints a reason and leaves the audio engine without
// this backend.
void installSound() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        std::fprintf(stderr, "lagoonetta: no audio device (%s); playing without sound\n", SDL_GetError());
        return;
    }
    if (auto audio = SdlMixerAudio::open()) AudioEngine::get().setBackend(std::move(audio));
    else std::fprintf(stderr, "lagoonetta: the audio device did not open; playing without sound\n");
}

// Needs SDL's video part to be running, since no current driver counts as no display. With the
// driver "dummy" the answer is false if SDL_VIDEODRIVER is unset and true if it is exactly
// "dummy".
bool showsWindows() {
    const char* driver = SDL_GetCurrentVideoDriver();
    if (!driver) return false;
    const std::string_view d(driver);
    if (d != "offscreen" && d != "dummy") return true;
    const char* asked = SDL_getenv("SDL_VIDEODRIVER");
    return asked && d == asked;
}

// Size in window coordinates, handed to the input code with each event. The view's frame size
// comes from the renderer's pixel size instead, and the two can differ on some screens.
Size windowPoints(SDL_Window* w) {
    int ww = 0, wh = 0;
    SDL_GetWindowSize(w, &ww, &wh);
    return {float(ww), float(wh)};
}
}  // namespace

// Starts SDL just to ask the question and shuts it down again. The result reads like an exit
// status: 0 when a display answers, 1 when not.
int checkDisplay() {
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "%s\n", SDL_GetError());
        return 1;
    }
    const bool ok = showsWindows();
    if (!ok) std::fprintf(stderr, "no display answers (SDL video driver %s)\n", SDL_GetCurrentVideoDriver());
    SDL_Quit();
    return ok ? 0 : 1;
}

int runWindowed(Session& s) {
    const Options& o = s.options();
    if (returnsMemoryAt(o.width, o.height)) returnLargeBlocksToSystem();
    // Fingers arrive as fingers; a mouse stays a mouse.
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        std::fprintf(stderr, "lagoonetta: cannot open a window (%s); running headless\n", SDL_GetError());
        return runHeadless(s);
    }
    // Without a display SDL falls back to windows nobody sees; those count
    // only when asked for by name.
    if (!showsWindows()) {
        std::fprintf(stderr, "lagoonetta: no display to open a window on (SDL video driver %s); running headless\n",
                     SDL_GetCurrentVideoDriver());
        SDL_Quit();
        return runHeadless(s);
    }
    SDL_Window* window = SDL_CreateWindow("Lagoonetta", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, o.width, o.height,
                                          SDL_WINDOW_RESIZABLE);
    std::unique_ptr<WindowDrawing> drawing = window ? openWindowDrawing(window, true) : nullptr;
    if (!drawing) {
        std::fprintf(stderr, "lagoonetta: cannot open a window (%s); running headless\n", SDL_GetError());
        if (window) SDL_DestroyWindow(window);
        SDL_Quit();
        return runHeadless(s);
    }
    if (!setWindowIcon(window, FileUtils::get().fullPathForFilename("Icon.png")))
        log::printf("engine", "no window icon: %s", IMG_GetError());
    installSound();
    setUrlHandler([](std::string_view u) { launchBrowser(u); });

    const bool stats = o.stats;
    if (stats) {
        const char* video = SDL_GetCurrentVideoDriver();
        std::fprintf(stderr, "window: video %s, %s\n", video ? video : "?", drawing->describe().c_str());
    }

    Director* d = Director::getInstance();
    FileNameOverlay overlay(o.labels);
    d->setRenderer(&drawing->renderer());
    d->setOverlay(&overlay);
    // The GPU path uploads the pixels decoded at load; pixman takes them
    // from the preparer, decoded ahead on its worker.
    const bool ownImages = drawing->decodesOwnImages();
    TextureCache::get().setKeepPixels(!ownImages);
    ImagePreparer::get().setEnabled(ownImages);
    s.start();
    // The first screen (the splash, or the one --start names) has just asked
    // for its images: they are decoded before its first frame, at start-up,
    // not in a frame of play.
    if (ownImages) ImagePreparer::get().waitIdle(Clock::now() + kFirstImagesWait);
    SdlInput input({[] { if (auto* a = currentApplication()) a->applicationDidEnterBackground(); },
                    [] { if (auto* a = currentApplication()) a->applicationWillEnterForeground(); }});

    FullscreenToggle fullscreen;
    FrameStats figures;
    Clock::time_point frameStart;
    bool idle = false;
    double wait = 0;
    // Events, and the exact fit following the window's pixels.
    auto pump = [&] {
        frameStart = Clock::now();
        GLView* view = d->getOpenGLView();
        const Size px = drawing->followWindow();
        if (view && !(px == view->getFrameSize())) view->setFrameSize(px.width, px.height);
        SDL_Event e;
        // Paused or in the background nothing moves: sleep until something
        // happens (a few frames a second keep the window drawn).
        idle = d->isPaused() && !s.hasScript();
        const Clock::time_point waitStart = Clock::now();
        bool waited = idle && SDL_WaitEventTimeout(&e, kIdleWaitMs);
        wait = idle ? secondsSince(waitStart) : 0;
        bool open = true;
        while (waited || SDL_PollEvent(&e)) {
            waited = false;
            if (isLabelsKey(e)) {
                overlay.toggle();
            } else if (isFullscreenKey(e)) {
                if (!fullscreen.toggle(window)) log::printf("engine", "fullscreen refused: %s", SDL_GetError());
            } else if (view && !input.handle(e, *view, windowPoints(window))) {
                open = false;
            }
        }
        return open;
    };
    FrameDriver driver(sessionPlay(s), FrameDriver::Clock::Real, playRules(o), {pump, [&] {
        const double work = std::max(0.0, secondsSince(frameStart) - wait - drawing->lastPresentSeconds());
        if (d->frameCount() > 1) figures.add(driver.lastInterval(), work, wait);
        // Where the present does not wait for the screen, wait here.
        const double spent = secondsSince(frameStart);
        if (!idle && spent < kFrame * 0.75) SDL_Delay(Uint32((kFrame - spent) * 1000.0));
        return true;
    }});
    driver.run();

    if (stats && figures.frames + figures.idleFrames > 0) {
        const double n = double(std::max(1L, figures.frames));
        std::fprintf(stderr,
                     "window: frames=%ld mean_frame_ms=%.3f mean_work_ms=%.3f worst_work_ms=%.3f idle_frames=%ld "
                     "idle_wait_s=%.3f\n",
                     figures.frames, 1000.0 * figures.interval / n, 1000.0 * figures.work / n, 1000.0 * figures.worstWork,
                     figures.idleFrames, figures.idleWait);
    }
    d->setRenderer(nullptr);
    d->setOverlay(nullptr);
    AudioEngine::get().setBackend(nullptr);
    setUrlHandler(nullptr);
    ImagePreparer::get().setEnabled(false);
    drawing.reset();
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
