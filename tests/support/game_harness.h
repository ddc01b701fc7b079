#pragma once
// A headless game on the virtual clock for tests: fresh engine, globals,
// settings and trace per case; input in design points (origin bottom left).
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/director/director.h"
#include "engine/scene/scene.h"
#include "engine/scene/sprite.h"
#include "engine/time/frame_time.h"
#include "game/frame/screen_table.h"
#include "tests/support/trace_event.h"

class GameHarness {
public:
    GameHarness();
    ~GameHarness();
    GameHarness(const GameHarness&) = delete;
    GameHarness& operator=(const GameHarness&) = delete;

    // The full start-up of the application (first scene included).
    void boot();
    // Start-up's device profile and view only, then the given screen.
    void start(ScreenId screen);
    // Runs a scene of our own (engine-level tests of game pieces).
    void startWith(reef::Scene* scene);

    static constexpr double kFrame = reef::kFrameSeconds;
    void frames(int n = 1);
    void seconds(double s);
    double now() const;  // game seconds since the harness began

    void down(float x, float y);
    void move(float x, float y);
    void up(float x, float y);
    // Down, then up one frame later.
    void tap(float x, float y);
    // Down, a move every frame along the line for `secs`, then up.
    void drag(float x1, float y1, float x2, float y2, double secs);
    void back();
    // Touches at a point of a node's own space (screens squeeze their layer).
    void downIn(reef::Node* space, reef::Vec2 p);
    void moveIn(reef::Node* space, reef::Vec2 p);
    void upIn(reef::Node* space, reef::Vec2 p);
    void tapIn(reef::Node* space, reef::Vec2 p);
    // A tap on the centre of a node's box.
    void tapOn(reef::Node* n);
    // Plays a script file (the program's script language) to its end;
    // false with a message when it cannot be read or parsed.
    // `dump` and `screenshot` go to the given hooks when set.
    bool playScript(const std::string& path, std::string* error = nullptr, double maxSeconds = 600,
                    std::function<void()> onDump = {}, std::function<void(const std::string&)> onScreenshot = {});

    reef::Scene* scene() const;
    // The running scene's screen layer (its first child) as T, or null.
    template <class T>
    T* screen() const {
        reef::Scene* s = reef::Director::getInstance()->getActiveScene();
        if (!s || s->getChildrenCount() == 0) return nullptr;
        return dynamic_cast<T*>(s->getChildren().front().get());
    }
    // The screen started and drawn once, as T (null when it is not a T).
    template <class T>
    T* show(ScreenId id) {
        start(id);
        frames(1);
        return screen<T>();
    }
    // Every node under the running scene that shows the image, in draw order.
    std::vector<reef::Node*> findByImage(std::string_view image) const;
    reef::Node* findOneByImage(std::string_view image) const;
    std::vector<reef::Node*> findAll(const std::function<bool(reef::Node*)>& pred) const;
    // The world-space centre of a node's box (for tapping it).
    static reef::Vec2 centreOf(reef::Node* n);
    // A whole text file (empty when it cannot be read).
    static std::string readText(const std::string& path);

    // Trace lines since the start (JSON text, one event a line).
    std::vector<std::string> trace;
    std::vector<std::string> events(std::string_view ev) const;
    std::size_t count(std::string_view ev, std::string_view contains = {}) const;
    bool has(std::string_view ev, std::string_view contains = {}) const { return count(ev, contains) > 0; }
    void clearTrace() { trace.clear(); }
    // The events of that name from line `from` on, parsed.
    std::vector<TraceEvent> parsed(std::string_view ev, std::size_t from = 0) const;
    // The Java methods the game called from line `from` on, in order.
    std::vector<std::string> hostMethods(std::size_t from = 0) const;
    // Effects played so far with exactly this file name, and when (game seconds).
    std::size_t played(std::string_view file) const;
    std::vector<double> effectTimes(std::string_view file) const;

    std::string dataDir;  // where this case's settings live

private:
    int touchId_ = 0;
};
