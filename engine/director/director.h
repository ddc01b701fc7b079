#pragma once
// The director owns the frame loop, the running scene, the clock and the
// engine services (timers, actions, input).
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/time/frame_time.h"

namespace reef {

class Scene;
class GLView;
class Scheduler;
class ActionRunner;
class EventDispatcher;
class Renderer;
class FrameOverlay;
class FadeTransition;

class Director {
public:
    static Director* getInstance();
    // The director if one exists (nullptr after reset or at exit).
    static Director* peek();
    // Drops every scene, timer, action and listener and makes a fresh
    // director (tests and restarts).
    static void reset();

    GLView* getOpenGLView() const { return view_.get(); }
    void setOpenGLView(GLView* view);

    void setDisplayStats(bool on) { displayStats_ = on; }
    bool isDisplayStats() const { return displayStats_; }
    void setAnimationInterval(double seconds) { interval_ = seconds; }
    double getAnimationInterval() const { return interval_; }

    // The design size once a design resolution is set, else the frame size.
    Size getWinSize() const;
    // View point (design units, origin top left) to GL (origin bottom left).
    Vec2 convertToGL(Vec2 viewPoint) const;

    void runWithScene(Scene* scene);
    // Deferred: applied at the end of the current frame.
    void replaceScene(Scene* scene);
    void replaceSceneWithFade(Scene* scene, float duration, Color3B colour = Color3B::black());
    // During a fade this is the transition scene.
    Scene* getRunningScene() const;
    // The scene that input and the game see as current (the incoming one
    // during a fade).
    Scene* getActiveScene() const;
    bool isInTransition() const;

    void pause();
    void resume();
    bool isPaused() const { return paused_; }
    // The game asks to end, as a phone's home screen takes over; what the
    // program does with it is its own choice.
    void end();
    bool isEndRequested() const { return endRequested_; }

    // One frame: input, actions, updates, timers, scene swap, draw.
    void step(double dt);

    Scheduler& scheduler() { return *scheduler_; }
    ActionRunner& actions() { return *actions_; }
    EventDispatcher& dispatcher() { return *dispatcher_; }
    EventDispatcher* getEventDispatcher() { return dispatcher_.get(); }

    // Renderer used for the draw phase (nullptr: draw nothing).
    void setRenderer(Renderer* r) { renderer_ = r; }
    Renderer* renderer() const { return renderer_; }
    // Drawn over each frame, above the fade (nullptr: none).
    void setOverlay(FrameOverlay* o) { overlay_ = o; }

    // Thread safe: runs fn on the main thread at the start of the next frame.
    void runOnMainThread(std::function<void()> fn);

    // Clock of actions and timers (stands still while paused).
    double clock() const { return clock_; }
    // Frames and seconds since start, paused time included.
    std::uint64_t frameCount() const { return frames_; }
    double totalTime() const { return totalTime_; }

    // Observer of running-scene changes (the trace uses it).
    std::function<void(Scene*)> onSceneChanged;

    ~Director();

private:
    Director();
    void applyPendingScene();
    void setRunning(Scene* s);

    std::unique_ptr<GLView, void (*)(GLView*)> view_;
    std::unique_ptr<Scheduler> scheduler_;
    std::unique_ptr<ActionRunner> actions_;
    std::unique_ptr<EventDispatcher> dispatcher_;
    Renderer* renderer_ = nullptr;
    FrameOverlay* overlay_ = nullptr;

    Ptr<Scene> running_;
    Ptr<Scene> pending_;
    float pendingFade_ = 0;
    Color3B pendingColour_;
    bool hasPending_ = false;
    Ptr<FadeTransition> transition_;

    bool displayStats_ = true;
    bool paused_ = false;
    bool endRequested_ = false;
    double interval_ = kFrameSeconds;
    double clock_ = 0;
    double totalTime_ = 0;
    std::uint64_t frames_ = 0;

    std::mutex postedMutex_;
    std::vector<std::function<void()>> posted_;
    std::vector<std::function<void()>> postedSwap_;
};

}  // namespace reef
