// Window events become the engine's input: one finger in frame pixels, the
// back key, and the application's background and foreground hooks once per
// change.
#include <gtest/gtest.h>

#include <SDL.h>

#include <string>
#include <vector>

#include "engine/director/director.h"
#include "engine/director/glview.h"
#include "engine/input/event_dispatcher.h"
#include "engine/scene/scene.h"
#include "engine/backends/sdl/sdl_input.h"
#include "engine/time/frame_time.h"

using namespace reef;

namespace {

// SDL events are built by hand, so no real window or device is needed. feed() gives each one to
// SdlInput and then steps the director, whose dispatcher calls the listeners set up in SetUp().
// These write each touch or key as a line of text into one list, in order of arrival, and the
// tests compare the whole list, so an event too many fails as surely as a missing one. Background
// and foreground changes go to two counters instead.
SDL_Event mouse(Uint32 type, int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    if (type == SDL_MOUSEMOTION) {
        // Every motion claims that the left button is held, even with no press before it, so this
        // flag alone must not start or move a touch.
        e.motion.x = x, e.motion.y = y, e.motion.which = which, e.motion.state = SDL_BUTTON_LMASK;
    } else {
        e.button.x = x, e.button.y = y, e.button.which = which, e.button.button = SDL_BUTTON_LEFT;
    }
    return e;
}

// SDL gives finger positions as shares of the window from 0 to 1, not in points.
SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = x, e.tfinger.y = y;
    return e;
}

// Only the scancode is filled in; the key symbol stays 0.
SDL_Event key(Uint32 type, SDL_Scancode code, bool repeat = false) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.scancode = code;
    e.key.repeat = repeat ? 1 : 0;
    return e;
}

SDL_Event window(Uint8 what) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = what;
    return e;
}

// A running scene with listeners that write down what they get, on a
// frame of 2048 x 1536 pixels over a window of 1024 x 768 points.
class WindowInput : public ::testing::Test {
protected:
    void SetUp() override {
        // The director is shared by the whole process, so a scene or view from an earlier test is
        // dropped first.
        Director::reset();
        Director* d = Director::getInstance();
        view = GLView::create("test");
        // Twice the window and the design size in both directions, so a conversion left out or
        // done twice shows as a factor of two.
        view->setFrameSize(2048, 1536);
        view->setDesignResolutionSize(1024, 768, ResolutionPolicy::ExactFit);
        d->setOpenGLView(view);
        scene = Scene::create();
        d->runWithScene(scene.get());
        Ptr<TouchListener> t = TouchListener::create();
        // note() returns nothing, so the comma supplies the true that the listener has to return.
        t->onTouchBegan = [this](Touch* touch, Event*) { return note("began", touch), true; };
        t->onTouchMoved = [this](Touch* touch, Event*) { note("moved", touch); };
        t->onTouchEnded = [this](Touch* touch, Event*) { note("ended", touch); };
        d->dispatcher().addEventListenerWithSceneGraphPriority(t.get(), scene.get());
        Ptr<KeyListener> k = KeyListener::create();
        k->onKeyPressed = [this](KeyCode c, Event*) { got.push_back("pressed " + std::to_string(int(c))); };
        k->onKeyReleased = [this](KeyCode c, Event*) { got.push_back("released " + std::to_string(int(c))); };
        d->dispatcher().addEventListenerWithSceneGraphPriority(k.get(), scene.get());
        d->step(0);
    }
    void TearDown() override {
        scene = nullptr;
        Director::reset();
    }
    void note(const char* what, Touch* t) {
        const Vec2 p = t->getLocation();
        got.push_back(std::string(what) + " " + std::to_string(int(p.x)) + " " + std::to_string(int(p.y)));
    }
    // Each event, then a frame so the view delivers it.
    bool feed(std::initializer_list<SDL_Event> events) {
        bool open = true;
        for (const SDL_Event& e : events) {
            // handle() stands before the &&, so later events are still handled after one has asked
            // to close. One such event makes the result false for good.
            open = input.handle(e, *view, {1024, 768}) && open;
            Director::getInstance()->step(reef::kFrameSeconds);
        }
        return open;
    }

    GLView* view = nullptr;
    Ptr<Scene> scene;
    int backgrounds = 0, foregrounds = 0;
    // The first hook is for going to the background, the second for coming back.
    SdlInput input{{[this] { ++backgrounds; }, [this] { ++foregrounds; }}};
    std::vector<std::string> got;
};

// Window points to frame pixels to design points with the origin at the
// bottom left.
TEST_F(WindowInput, MouseIsOneFingerInDesignPoints) {
    // The press at (100, 50) is frame pixel (200, 100) and design point (100, 768 - 50 = 718). The
    // motions before the press and after the release must leave no line.
    feed({mouse(SDL_MOUSEMOTION, 10, 10), mouse(SDL_MOUSEBUTTONDOWN, 100, 50), mouse(SDL_MOUSEMOTION, 512, 384),
          mouse(SDL_MOUSEBUTTONUP, 1000, 700), mouse(SDL_MOUSEMOTION, 10, 10)});
    EXPECT_EQ(got, (std::vector<std::string>{"began 100 718", "moved 512 384", "ended 1000 68"}));
}

TEST_F(WindowInput, TouchScreensSpeakThroughFingersOnly) {
    // SDL also reports touches as mouse events under SDL_TOUCH_MOUSEID; taking those too would
    // count a touch twice. Finger 7 lands at (0.5 x 1024, 768 - 0.25 x 768) = (512, 576). Finger 8
    // comes while 7 is down, so its press, move and lift are all ignored.
    feed({mouse(SDL_MOUSEBUTTONDOWN, 100, 100, SDL_TOUCH_MOUSEID), finger(SDL_FINGERDOWN, 7, 0.5f, 0.25f),
          finger(SDL_FINGERDOWN, 8, 0.1f, 0.1f), finger(SDL_FINGERMOTION, 8, 0.2f, 0.2f), finger(SDL_FINGERMOTION, 7, 0.75f, 0.5f),
          finger(SDL_FINGERUP, 8, 0.2f, 0.2f), mouse(SDL_MOUSEBUTTONUP, 100, 100, SDL_TOUCH_MOUSEID),
          finger(SDL_FINGERUP, 7, 0.75f, 0.5f)});
    EXPECT_EQ(got, (std::vector<std::string>{"began 512 576", "moved 768 384", "ended 768 384"}));
}

TEST_F(WindowInput, EscapeAndTheSystemBackKeyAreTheBackKey) {
    // The held key's repeat adds no second press, and the space bar's release adds nothing. The
    // system back key gives the same code as Escape, here without a press before it.
    feed({key(SDL_KEYDOWN, SDL_SCANCODE_ESCAPE), key(SDL_KEYDOWN, SDL_SCANCODE_ESCAPE, true), key(SDL_KEYUP, SDL_SCANCODE_ESCAPE),
          key(SDL_KEYUP, SDL_SCANCODE_SPACE), key(SDL_KEYUP, SDL_SCANCODE_AC_BACK)});
    EXPECT_EQ(got, (std::vector<std::string>{"pressed 6", "released 6", "released 6"}));
}

TEST_F(WindowInput, LeavingAndComingBackRunTheHooksOncePerChange) {
    // Gaining focus while already in front is no change, and minimizing after focus is lost is
    // still the same absence.
    feed({window(SDL_WINDOWEVENT_FOCUS_GAINED), window(SDL_WINDOWEVENT_FOCUS_LOST), window(SDL_WINDOWEVENT_MINIMIZED)});
    EXPECT_EQ(backgrounds, 1);
    EXPECT_EQ(foregrounds, 0);
    // Coming back also arrives as two events, and the first of them already counts.
    feed({window(SDL_WINDOWEVENT_RESTORED), window(SDL_WINDOWEVENT_FOCUS_GAINED)});
    EXPECT_EQ(foregrounds, 1);
    feed({window(SDL_WINDOWEVENT_FOCUS_LOST), window(SDL_WINDOWEVENT_FOCUS_GAINED)});
    EXPECT_EQ(backgrounds, 2);
    EXPECT_EQ(foregrounds, 2);
}

TEST_F(WindowInput, ClosingEndsTheRun) {
    // Resizing and moving the mouse keep the run going; closing the window and SDL's quit event
    // each end it.
    EXPECT_TRUE(feed({window(SDL_WINDOWEVENT_RESIZED), mouse(SDL_MOUSEMOTION, 1, 1)}));
    EXPECT_FALSE(feed({window(SDL_WINDOWEVENT_CLOSE)}));
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    EXPECT_FALSE(feed({quit}));
}

}  // namespace
