// The game in a browser. The page passes the program's options as argv
// (see web/pre.js): a scripted run is `--headless --script FILE --seed N`
// on the virtual clock, as fast as the browser allows, its trace handed to
// the page; a play run draws on the canvas in real time with sound.
#include <SDL.h>
#include <emscripten/emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <string>

#include "apps/frame_driver.h"
#include "apps/options.h"
#include "apps/session.h"
#include "engine/audio/audio.h"
#include "engine/director/director.h"
#include "engine/director/glview.h"
#include "engine/platform/trace.h"
#include "engine/platform/url_opener.h"
#include "engine/backends/headless/headless_renderer.h"
#include "engine/render/renderer.h"
#include "engine/resources/texture_cache.h"
#include "engine/backends/sdl/sdl_audio.h"
#include "engine/backends/sdl/sdl_input.h"
#include "engine/backends/sdl/sdl_renderer.h"
#include "engine/backends/sdl/window_drawing.h"
#include "engine/time/frame_time.h"
#include "game/frame/app_delegate.h"
#include "game/menus/splash/splash_layout.h"

using namespace reef;

EM_JS(void, page_trace_line, (const char* text, int bytes), { Module['lagoonettaTraceLine'](UTF8ToString(text, bytes)); });
EM_JS(void, page_screenshot, (const char* name), { Module['lagoonettaScreenshot'](UTF8ToString(name)); });
EM_JS(void, page_finished, (int code), { Module['lagoonettaFinished'](code); });
EM_JS(void, page_frame, (double workMs, int drawn), { Module['lagoonettaFrame'](workMs, drawn); });
EM_JS(int, page_holds_splash, (), { return Module['lagoonettaHoldSplash'] ? 1 : 0; });
EM_JS(void, page_open_url, (const char* url), { Module['lagoonettaOpenUrl'](UTF8ToString(url)); });
EM_JS(int, page_width, (), { return window.innerWidth | 0; });
EM_JS(int, page_height, (), { return window.innerHeight | 0; });

namespace {
// A scripted run gives the browser back its thread this often.
constexpr double kSliceSeconds = 0.012;
using Clock = std::chrono::steady_clock;

double secondsSince(Clock::time_point t) { return std::chrono::duration<double>(Clock::now() - t).count(); }

struct WebRun {
    std::unique_ptr<Session> session;
    SDL_Window* window = nullptr;
    std::unique_ptr<WindowDrawing> canvas;  // what the director draws with
    std::unique_ptr<Renderer> headless;     // or this, when nothing is drawn
    std::unique_ptr<SdlInput> input;
    bool scripted = false;
    // The headless program's rules when scripted, the window's in play. A
    // screenshot holds the run before that frame's step; resume() goes on.
    std::unique_ptr<FrameDriver> driver;
    Clock::time_point frameStart;
    // Play: the game is in the background while the page is hidden or
    // turned to portrait (either one), back when neither holds.
    bool hidden = false, turnedAway = false, inBackground = false;
    // Play: game time stepped so far, for the splash's end; whether this
    // frame stepped (the page's progress bar shows while it does not).
    double played = 0;
    bool stepped = false;
    bool over = false;
};
WebRun* g_run = nullptr;

// Ends the run as the headless program ends: the session's tear-down
// still traces (timers cancelled with their scenes).
void finish(int code) {
    if (g_run->over) return;
    g_run->over = true;
    emscripten_cancel_main_loop();
    Director::getInstance()->setRenderer(nullptr);
    code = g_run->session->finish(code);
    page_finished(code);
}

// Scripted runs give the thread back each slice; play runs one frame.
void frame() {
    WebRun& r = *g_run;
    if (r.over) return;
    const Clock::time_point start = Clock::now();
    do {
        const FrameDriver::Status st = r.driver->frame();
        if (st == FrameDriver::Status::Over) return finish(0);
        if (st == FrameDriver::Status::Held) return;
    } while (r.scripted && secondsSince(start) < kSliceSeconds);
}

Size windowPoints(SDL_Window* w) {
    int ww = 0, wh = 0;
    SDL_GetWindowSize(w, &ww, &wh);
    return {float(ww), float(wh)};
}

void updateBackground() {
    WebRun& r = *g_run;
    const bool away = r.hidden || r.turnedAway;
    if (away == r.inBackground) return;
    r.inBackground = away;
    if (auto* a = currentApplication()) {
        if (away) a->applicationDidEnterBackground();
        else a->applicationWillEnterForeground();
    }
}

// Real time: the canvas follows the page, events become touches.
bool pumpPage() {
    WebRun& r = *g_run;
    const int pw = page_width(), ph = page_height();
    int ww = 0, wh = 0;
    SDL_GetWindowSize(r.window, &ww, &wh);
    if (pw > 0 && ph > 0 && (pw != ww || ph != wh)) SDL_SetWindowSize(r.window, pw, ph);
    GLView* view = Director::getInstance()->getOpenGLView();
    const Size px = r.canvas->followWindow();
    if (view && !(px == view->getFrameSize())) view->setFrameSize(px.width, px.height);
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        if (!view) continue;
        // A hidden page is an app in the background.
        if (e.type == SDL_WINDOWEVENT && (e.window.event == SDL_WINDOWEVENT_HIDDEN || e.window.event == SDL_WINDOWEVENT_SHOWN))
            e.window.event = e.window.event == SDL_WINDOWEVENT_HIDDEN ? SDL_WINDOWEVENT_MINIMIZED : SDL_WINDOWEVENT_RESTORED;
        r.input->handle(e, *view, windowPoints(r.window));
    }
    return true;
}

void installSound() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        std::fprintf(stderr, "lagoonetta: no Web Audio (%s); playing without sound\n", SDL_GetError());
        return;
    }
    if (auto audio = SdlMixerAudio::open()) AudioEngine::get().setBackend(std::move(audio));
}

}  // namespace

// Called by the page when a touch device turns to portrait (1) and back (0).
extern "C" EMSCRIPTEN_KEEPALIVE void lagoonetta_setTurnedAway(int away) {
    if (!g_run || g_run->scripted) return;
    g_run->turnedAway = away != 0;
    updateBackground();
}

// Called by the page once it has taken a screenshot.
extern "C" EMSCRIPTEN_KEEPALIVE void lagoonetta_resume() {
    if (g_run && g_run->driver) g_run->driver->resume();
}

int main(int argc, char** argv) {
    Options opt;
    if (auto err = parseOptions(argc, argv, opt)) {
        std::fprintf(stderr, "lagoonetta: %s\n", err->c_str());
        page_finished(2);
        return 2;
    }
    // The trace goes to the page, from the first event on.
    trace::setSink([](std::string_view line) { page_trace_line(line.data(), int(line.size())); });

    g_run = new WebRun;
    WebRun& r = *g_run;
    r.scripted = opt.headless;
    const bool draw = !r.scripted || !opt.screenshotDir.empty();
    if (draw) {
        SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
        SDL_SetHint(SDL_HINT_EMSCRIPTEN_KEYBOARD_ELEMENT, "#canvas");
        if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
            std::fprintf(stderr, "lagoonetta: no canvas (%s)\n", SDL_GetError());
            page_finished(1);
            return 1;
        }
        const int w = r.scripted ? opt.width : std::max(page_width(), 1);
        const int h = r.scripted ? opt.height : std::max(page_height(), 1);
        // The drawing buffer at the page's pixel ratio (bounded by the page).
        r.window = SDL_CreateWindow("Lagoonetta", 0, 0, w, h, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
        // WebGL where the browser has it; pixman's frames on the canvas
        // where it has not.
        if (r.window) r.canvas = gpuDrawing(SdlRenderer::forWindow(r.window, false));
        if (r.window && !r.canvas) r.canvas = pixmanDrawing(r.window);
        if (!r.canvas) {
            std::fprintf(stderr, "lagoonetta: cannot draw on the canvas (%s)\n", SDL_GetError());
            page_finished(1);
            return 1;
        }
        // At a pixel ratio above 1 the frames are as the program's at
        // the buffer's size in pixels.
        const Size px = r.canvas->followWindow();
        opt.width = int(px.width);
        opt.height = int(px.height);
    } else {
        r.headless = std::make_unique<HeadlessRenderer>();
    }

    r.session = std::make_unique<Session>(opt);
    if (!r.session->ok()) {
        page_finished(r.session->exitCode);
        return r.session->exitCode;
    }
    // A script's screenshot holds the run until the page has taken the
    // canvas's picture.
    if (r.scripted && draw)
        r.session->takeScreenshotsWith([](const std::string& name) {
            if (g_run->driver) g_run->driver->hold();
            page_screenshot(name.c_str());
        });
    Director* d = Director::getInstance();
    d->setRenderer(r.canvas ? &r.canvas->renderer() : r.headless.get());
    if (!r.scripted) {
        installSound();
        setUrlHandler([](std::string_view u) {
            const std::string url(u);
            if (url.starts_with("https://") || url.starts_with("http://")) page_open_url(url.c_str());
        });
    }
    // Images are decoded once, at load; the renderer uploads those pixels.
    if (draw) TextureCache::get().setKeepPixels(true);
    r.session->start();
    if (!r.scripted)
        r.input = std::make_unique<SdlInput>(SdlInput::Hooks{
            [] { g_run->hidden = true; updateBackground(); },
            [] { g_run->hidden = false; updateBackground(); }});
    d->step(0);  // the first drawn frame
    if (r.scripted) {
        r.driver = std::make_unique<FrameDriver>(sessionPlay(*r.session), FrameDriver::Clock::Virtual,
                                                 scriptedRules(opt, r.session->hasScript()));
    } else {
        // The rest of the pack loads while the splash plays; its last frame
        // stays (with the page's progress bar) until the rest is in.
        FramePlay play = sessionPlay(*r.session);
        play.step = [step = play.step](double dt) {
            WebRun& w = *g_run;
            const double change = splash::kSceneChange - 0.5 * reef::kFrameSeconds;
            w.stepped = !(w.played < splash::kSceneChange && w.played + dt >= change && page_holds_splash());
            if (!w.stepped) return;
            w.played += dt;
            step(dt);
        };
        r.driver = std::make_unique<FrameDriver>(
            std::move(play), FrameDriver::Clock::Real, playRules(opt),
            FrameDriver::FrontEnd{[] {
                                      g_run->frameStart = Clock::now();
                                      return pumpPage();
                                  },
                                  [] {
                                      page_frame(1000.0 * secondsSince(g_run->frameStart), g_run->stepped ? 1 : 0);
                                      return true;
                                  }});
    }
    if (!r.scripted) page_frame(0.0, 1);
    emscripten_set_main_loop(frame, 0, 0);
    return 0;
}
