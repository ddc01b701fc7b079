/*
 * Drives the game frame by frame from test code and reads back what it did. The constructor resets
 * the engine around a data directory and a trace sink; boot, start or startWith then puts a scene
 * on the Director. The input helpers hand an event to the view and step one frame so that the game
 * can react to it. Tests see the outcome through the running scene's draw list or through the
 * collected trace lines, which the query methods filter by event name. Each step passes the same
 * kFrame, so game time does not depend on the speed of the machine.
 */
#include "tests/support/game_harness.h"

#include <cstdlib>
#include <filesystem>
#include <unistd.h>

#include "engine/audio/audio.h"
#include "engine/backends/sdl/sdl_services.h"
#include "engine/automation/dump.h"
#include "engine/automation/script_player.h"
#include <fstream>
#include <sstream>
#include "engine/director/engine_reset.h"
#include "engine/director/glview.h"
#include "engine/input/event_dispatcher.h"
#include "engine/platform/log.h"
#include "engine/platform/random.h"
#include "engine/platform/trace.h"
#include "engine/scene/visit.h"
#include "engine/storage/file_utils.h"
#include "engine/storage/user_defaults.h"
#include "engine/time/frame_time.h"
#include "game/frame/app_delegate.h"
#include "game/frame/globals.h"
#include "game/frame/script_file.h"

using namespace reef;

namespace {
std::string makeTempDir() {
    std::string tmpl = (std::filesystem::temp_directory_path() / "lagoonetta-test-XXXXXX").string();
    // mkdtemp writes the chosen name over the XXXXXX in place, so it needs the string's own
    // writable buffer.
    if (!mkdtemp(tmpl.data())) return std::filesystem::temp_directory_path().string();
    return tmpl;
}
}  // namespace

GameHarness::GameHarness() {
    installSdlServices();
    releaseApplication();
    resetGlobals();
    // Set before resetEngine, whose writable path and settings file are both built from it.
    dataDir = makeTempDir();
    // The sink captures this harness, so the object must stay at one address while the engine
    // runs. Each line is copied into a string of its own, since the view is only lent for the
    // call.
    resetEngine({.searchPaths = {LAGOONETTA_TEST_ASSETS},
                 .writablePath = dataDir,
                 .settingsFile = dataDir + "/defaults.xml",
                 .echoLog = std::getenv("LAGOONETTA_TEST_LOG") != nullptr,
                 .traceSink = [this](std::string_view line) { trace.emplace_back(line); },
                 .viewName = "AndroidSampleProject"});
}

GameHarness::~GameHarness() {
    // The engine stops first, while the trace vector its sink writes to still exists; members are
    // destroyed after this body.
    shutDownEngine();
    releaseApplication();
    log::setEcho(true);
    // With an error code, remove_all reports a failed removal there and not by a filesystem
    // exception, which must not leave a destructor.
    std::error_code ec;
    std::filesystem::remove_all(dataDir, ec);
}

void GameHarness::boot() {
    // The constructor released the application, so this entry has to run before
    // currentApplication() is used below.
    lagoonettaNativeEntry();
    currentApplication()->initGLContextAttrs();
    currentApplication()->applicationDidFinishLaunching();
}

void GameHarness::start(ScreenId id) {
    applyDeviceProfile();
    Director::getInstance()->getOpenGLView()->setDesignResolutionSize(1024, 768, ResolutionPolicy::ExactFit);
    // The Ptr holds the scene until startWith, which takes a plain pointer, has handed it to the
    // Director.
    Ptr<Scene> s = createScreenScene(id);
    startWith(s.get());
}

void GameHarness::startWith(Scene* s) {
    Director* d = Director::getInstance();
    // A design resolution already chosen, by start for example, is kept. A null scene still gets
    // the view set up but runs nothing.
    if (!d->getOpenGLView()->hasDesignResolution())
        d->getOpenGLView()->setDesignResolutionSize(1024, 768, ResolutionPolicy::ExactFit);
    if (s) d->runWithScene(s);
}

void GameHarness::frames(int n) {
    for (int i = 0; i < n; ++i) Director::getInstance()->step(kFrame);
}

void GameHarness::seconds(double s) {
    // Rounded to whole frames; a hair of slack keeps 1.0 s at 60 frames.
    int n = int(reef::framesIn(s));
    frames(n);
}

double GameHarness::now() const { return Director::getInstance()->totalTime(); }

void GameHarness::down(float x, float y) {
    // Each press gets a new id, and move and up reuse the latest one. The harness therefore
    // follows one finger at a time: after a second down, the first touch can no longer be moved or
    // lifted.
    ++touchId_;
    Director::getInstance()->getOpenGLView()->designTouch(TouchPhase::Began, touchId_, {x, y});
    frames(1);
}
void GameHarness::move(float x, float y) {
    Director::getInstance()->getOpenGLView()->designTouch(TouchPhase::Moved, touchId_, {x, y});
    frames(1);
}
void GameHarness::up(float x, float y) {
    Director::getInstance()->getOpenGLView()->designTouch(TouchPhase::Ended, touchId_, {x, y});
    frames(1);
}
void GameHarness::tap(float x, float y) {
    down(x, y);
    up(x, y);
}
void GameHarness::drag(float x1, float y1, float x2, float y2, double secs) {
    down(x1, y1);
    // At least one move is made, even for zero seconds. With n = 4 and x going from 0 to 100, the
    // moves land on 25, 50, 75 and 100, so the finger reaches the end point before it lifts. The
    // whole drag takes n + 2 frames.
    int n = std::max(1, int(reef::framesIn(secs)));
    for (int i = 1; i <= n; ++i) {
        float f = float(i) / float(n);
        move(x1 + (x2 - x1) * f, y1 + (y2 - y1) * f);
    }
    up(x2, y2);
}
void GameHarness::back() {
    Director::getInstance()->getOpenGLView()->keyReleased(KeyCode::Back);
    frames(1);
}

void GameHarness::downIn(Node* space, Vec2 p) {
    Vec2 w = space->convertToWorldSpace(p);
    down(w.x, w.y);
}
void GameHarness::moveIn(Node* space, Vec2 p) {
    Vec2 w = space->convertToWorldSpace(p);
    move(w.x, w.y);
}
void GameHarness::upIn(Node* space, Vec2 p) {
    Vec2 w = space->convertToWorldSpace(p);
    up(w.x, w.y);
}
void GameHarness::tapIn(Node* space, Vec2 p) {
    // The point is converted again for the release, one frame after the press, so it follows a
    // node that moved in between. tapOn works out its point once and releases where it pressed.
    downIn(space, p);
    upIn(space, p);
}
void GameHarness::tapOn(Node* n) {
    Vec2 c = centreOf(n);
    tap(c.x, c.y);
}

std::vector<TraceEvent> GameHarness::parsed(std::string_view ev, std::size_t from) const {
    // The text search spares parsing lines that cannot match. The pair could also sit inside a
    // nested value, so the parsed name is compared again below. To look only at what an action
    // causes, take trace.size() before it and pass that as the start.
    const std::string key = "\"ev\":\"" + std::string(ev) + "\"";
    std::vector<TraceEvent> out;
    for (std::size_t i = from; i < trace.size(); ++i) {
        if (trace[i].find(key) == std::string::npos) continue;
        TraceEvent e = parseTraceEvent(trace[i]);
        if (e.ev == ev) out.push_back(std::move(e));
    }
    return out;
}

std::vector<std::string> GameHarness::hostMethods(std::size_t from) const {
    std::vector<std::string> out;
    for (const TraceEvent& e : parsed("host", from))
        if (e.has("method")) out.push_back(e.field("method"));
    return out;
}

std::size_t GameHarness::played(std::string_view file) const { return effectTimes(file).size(); }

// Reads the trace from its first line, so after clearTrace the count starts again from zero.
std::vector<double> GameHarness::effectTimes(std::string_view file) const {
    std::vector<double> out;
    for (const TraceEvent& e : parsed("effect"))
        if (e.field("file") == file) out.push_back(e.t);
    return out;
}

Scene* GameHarness::scene() const { return Director::getInstance()->getActiveScene(); }

std::vector<Node*> GameHarness::findAll(const std::function<bool(Node*)>& pred) const {
    std::vector<Node*> out;
    Scene* s = scene();
    if (!s) return out;
    std::vector<DrawItem> items;
    // The search goes through the draw list and not the child tree, so a node that buildDrawList
    // leaves out is not found. The pointers returned do not keep their nodes alive.
    buildDrawList(s, false, items);
    for (auto& it : items)
        if (pred(it.node)) out.push_back(it.node);
    return out;
}

std::vector<Node*> GameHarness::findByImage(std::string_view image) const {
    return findAll([image](Node* n) {
        // The kind is tested first because the static_cast is valid only for a sprite.
        return n->kind() == NodeKind::Sprite && static_cast<Sprite*>(n)->getImageFile() == image;
    });
}

Node* GameHarness::findOneByImage(std::string_view image) const {
    auto all = findByImage(image);
    // The first in draw order, so the one painted beneath any other matches.
    return all.empty() ? nullptr : all.front();
}

Vec2 GameHarness::centreOf(Node* n) {
    Size s = n->getContentSize();
    // Half the content size is a point in the node's own space, (50, 20) for a 100 by 40 box; the
    // conversion then applies the node's transform and its parents'.
    return n->convertToWorldSpace({s.width / 2, s.height / 2});
}

std::vector<std::string> GameHarness::events(std::string_view ev) const {
    // Matches raw text with no parsing, so the pair must be written without spaces around the
    // colon.
    std::string key = "\"ev\":\"" + std::string(ev) + "\"";
    std::vector<std::string> out;
    for (auto& l : trace)
        if (l.find(key) != std::string::npos) out.push_back(l);
    return out;
}

std::size_t GameHarness::count(std::string_view ev, std::string_view contains) const {
    std::size_t n = 0;
    for (auto& l : events(ev))
        if (contains.empty() || l.find(contains) != std::string::npos) ++n;
    return n;
}

std::string GameHarness::readText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

bool GameHarness::playScript(const std::string& path, std::string* error, double maxSeconds,
                             std::function<void()> onDump, std::function<void(const std::string&)> onScreenshot) {
    // A script that loads gives true, also when it stops at maxSeconds or asks to quit; false is
    // kept for a failed load.
    ScriptFile parsed = loadScriptFile(path);
    if (!parsed.ok()) {
        if (error) *error = parsed.error;
        return false;
    }
    script::Hooks hooks;
    // The application is looked up when the hook fires and may be null, since start and startWith
    // do not create one.
    hooks.background = [] { if (auto* a = currentApplication()) a->applicationDidEnterBackground(); };
    hooks.foreground = [] { if (auto* a = currentApplication()) a->applicationWillEnterForeground(); };
    hooks.dump = onDump ? std::move(onDump) : std::function<void()>([] { traceDump(); });
    if (onScreenshot) hooks.screenshot = std::move(onScreenshot);
    script::Player player(std::move(parsed.commands), std::move(hooks));
    const long limit = reef::framesIn(maxSeconds);
    // The player acts before the step, so its input belongs to that frame. At 60 frames a second
    // the default 600 seconds allow 36000 steps.
    for (long f = 0; f < limit && !player.finished() && !player.quitRequested(); ++f) {
        player.beforeFrame();
        Director::getInstance()->step(kFrame);
    }
    return true;
}
