// A real window on a virtual X server: the fullscreen keys, fullscreen that
// still fills the screen by exact fit (with a window manager and without
// one: WINDOW_TEST_MANAGER says which), and the game's icon on the window.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string_view>

#include "apps/window_conventions.h"
#include "apps/window_manager.h"
#include "engine/director/glview.h"
#include "x11_geometry.h"
#include "x11_icon.h"

namespace {

// Only the scancode, modifiers and repeat count are filled in; the rest stays zero, the keysym's
// sym included, so the checks below rest on scancodes.
SDL_Event key(SDL_Scancode code, Uint16 mod = KMOD_NONE, Uint8 repeat = 0) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.scancode = code;
    e.key.keysym.mod = mod;
    e.key.repeat = repeat;
    return e;
}

TEST(FullscreenKeys, F11AndAltEnterOnly) {
    EXPECT_TRUE(isFullscreenKey(key(SDL_SCANCODE_F11)));
    EXPECT_TRUE(isFullscreenKey(key(SDL_SCANCODE_RETURN, KMOD_LALT)));
    EXPECT_TRUE(isFullscreenKey(key(SDL_SCANCODE_KP_ENTER, KMOD_RALT)));
    EXPECT_FALSE(isFullscreenKey(key(SDL_SCANCODE_RETURN)));
    EXPECT_FALSE(isFullscreenKey(key(SDL_SCANCODE_RETURN, KMOD_LCTRL)));
    // A held key sends repeats, which would flip the window back and forth if they counted.
    EXPECT_FALSE(isFullscreenKey(key(SDL_SCANCODE_F11, KMOD_NONE, 1)));  // held down
    EXPECT_FALSE(isFullscreenKey(key(SDL_SCANCODE_ESCAPE)));
    SDL_Event up = key(SDL_SCANCODE_F11);
    up.type = SDL_KEYUP;
    EXPECT_FALSE(isFullscreenKey(up));
}

// Each test gets its own window, renderer and toggle state. GoogleTest calls TearDown even when
// SetUp skips or fails, so the pointers start null and are checked before they are destroyed.
class RealWindow : public ::testing::Test {
protected:
    void SetUp() override {
        // Without a display the tests are skipped, while a window or renderer that cannot be made
        // is a failure.
        if (SDL_Init(SDL_INIT_VIDEO) != 0) GTEST_SKIP() << "no X server: " << SDL_GetError();
        window = SDL_CreateWindow("Lagoonetta", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 640, 480,
                                  SDL_WINDOW_RESIZABLE);
        ASSERT_NE(window, nullptr) << SDL_GetError();
        renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
        ASSERT_NE(renderer, nullptr) << SDL_GetError();
        settle();
    }
    void TearDown() override {
        // The renderer draws into the window, so it goes first.
        if (renderer) SDL_DestroyRenderer(renderer);
        if (window) SDL_DestroyWindow(window);
        SDL_Quit();
    }
    // Lets the X server's (and a window manager's) answers arrive.
    void settle() {
        // Thirty rounds of 10 ms, so at least 0.3 s; pumping lets SDL take in the events that
        // arrive meanwhile.
        for (int i = 0; i < 30; ++i) {
            SDL_PumpEvents();
            SDL_Delay(10);
        }
    }
    // The picture SDL draws has the window's real size.
    void expectPictureFitsWindow(int w, int h) {
        // A window manager on a loaded machine may answer late: up to 5 s.
        RealSize real = x11WindowSize(window);
        // Stops as soon as both the server's size and the renderer's output match. If they never
        // do, the checks below report the last sizes seen.
        for (int i = 0; i < 500 && !(real.known && real.width == w && real.height == h && pixels().x == w &&
                                     pixels().y == h);
             ++i) {
            SDL_PumpEvents();
            SDL_Delay(10);
            real = x11WindowSize(window);
        }
        // A fatal failure here leaves only this helper; the calling test goes on.
        ASSERT_TRUE(real.known);
        EXPECT_EQ(real.width, w);
        EXPECT_EQ(real.height, h);
        EXPECT_EQ(pixels().x, real.width);
        EXPECT_EQ(pixels().y, real.height);
    }
    SDL_Point pixels() const {
        SDL_Point p{};
        SDL_GetRendererOutputSize(renderer, &p.x, &p.y);
        return p;
    }
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    FullscreenToggle fullscreen;
};

TEST_F(RealWindow, SeesWhetherAWindowManagerRuns) {
    const char* expected = std::getenv("WINDOW_TEST_MANAGER");
    if (!expected) GTEST_SKIP() << "WINDOW_TEST_MANAGER not set";
    // Any value other than "yes" means no window manager is expected.
    EXPECT_EQ(hasWindowManager(window), std::string_view(expected) == "yes");
}

TEST_F(RealWindow, FullscreenCoversTheScreenAndTheDesignAreaStillFillsIt) {
    SDL_Rect screen{};
    ASSERT_EQ(SDL_GetDisplayBounds(0, &screen), 0);
    ASSERT_TRUE(fullscreen.toggle(window)) << SDL_GetError();
    settle();
    EXPECT_TRUE(fullscreen.fullscreen(window));
    expectPictureFitsWindow(screen.w, screen.h);
    // Taken once the wait above has ended, so the view gets the size the renderer really draws at.
    const SDL_Point full = pixels();

    // The game's view follows the window's pixels: the whole design area
    // stretches over the whole screen.
    reef::GLView* view = reef::GLView::create("test");
    view->setDesignResolutionSize(1024, 768, reef::ResolutionPolicy::ExactFit);
    view->setFrameSize(float(full.x), float(full.y));
    // Exact fit scales each axis on its own: a 1920x1080 screen gives 1.875 across and 1.40625
    // down.
    EXPECT_FLOAT_EQ(view->getScale().x, float(screen.w) / 1024.0f);
    EXPECT_FLOAT_EQ(view->getScale().y, float(screen.h) / 768.0f);
    delete view;

    ASSERT_TRUE(fullscreen.toggle(window)) << SDL_GetError();
    settle();
    EXPECT_FALSE(fullscreen.fullscreen(window));
    // SDL's desktop fullscreen flag includes this bit, so the check covers both kinds of
    // fullscreen.
    EXPECT_FALSE(SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN);
    int w = 0, h = 0;
    // Leaving fullscreen must restore the size from SetUp, first in SDL's own record, then on the
    // X server and in the renderer.
    SDL_GetWindowSize(window, &w, &h);
    EXPECT_EQ(w, 640);
    EXPECT_EQ(h, 480);
    expectPictureFitsWindow(640, 480);
}

TEST_F(RealWindow, IconIsTheGamesIcon) {
    // A missing file must be reported as false and not end the test.
    EXPECT_FALSE(setWindowIcon(window, WINDOW_TEST_PACK_DIR "/no such icon.png"));
    ASSERT_TRUE(setWindowIcon(window, WINDOW_TEST_PACK_DIR "/Icon.png")) << SDL_GetError();
    settle();
    const IconSize icon = x11IconSize(window);
    ASSERT_TRUE(icon.present) << "the window has no icon";
    EXPECT_EQ(icon.width, 114u);
    EXPECT_EQ(icon.height, 114u);
}

}  // namespace
