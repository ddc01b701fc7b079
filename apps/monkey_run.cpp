// The monkey: seeded random play everywhere, biased towards what is on
// screen so it gets deep, with invariant checks after every frame.
#include <cmath>
#include <cstdio>
#include <deque>
#include <string>
#include <vector>

#include "apps/frame_driver.h"
#include "apps/frontends.h"
#include "apps/monkey_dice.h"
#include "apps/monkey_screen.h"
#include "apps/monkey_steering.h"
#include "apps/session.h"
#include "engine/backends/headless/headless_renderer.h"
#include "engine/director/director.h"
#include "engine/director/glview.h"
#include "engine/platform/log.h"
#include "engine/platform/trace.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene.h"
#include "engine/scene/sprite.h"
#include "engine/scene/visit.h"
#include "engine/time/frame_time.h"
#include "game/frame/app_delegate.h"
#include "game/frame/screen_layer.h"

using namespace reef;

namespace {

bool finite(float v) { return std::isfinite(v); }


// Makes the input for each frame in frame() and inspects the result in check() after the step. A
// gesture begins at once and leaves the rest of its steps in queued, one for each later frame; no
// new input is chosen until that queue is empty. inputs holds the latest 50 actions for the
// failure report.
struct Monkey {
    Dice dice;
    std::deque<std::string> inputs;
    std::deque<std::function<void()>> queued;  // one step a frame
    int touchId = 1000;
    int completionsThisScene = 0;
    std::string sceneName;
    Steering steering;

    // The arguments are passed as doubles, so fmt must use conversions such as %.0f even for whole
    // numbers; %d would be undefined behaviour. Text too long for the buffers is cut.
    void note(const char* fmt, double a = 0, double b = 0, double c = 0, double d = 0) {
        char buf[160];
        std::snprintf(buf, sizeof buf, fmt, a, b, c, d);
        char line[200];
        std::snprintf(line, sizeof line, "t=%.3f %s", Director::getInstance()->totalTime(), buf);
        inputs.emplace_back(line);
        if (inputs.size() > 50) inputs.pop_front();
    }

    // Gives a point in design coordinates. Seven times in ten it is the centre of a random visible
    // sprite; otherwise, or when no sprite qualifies, it is anywhere in 1024 by 768.
    Vec2 target() {
        // Mostly the centre of something drawn on screen; now and then anywhere.
        if (dice.below(10) < 7) {
            std::vector<DrawItem> items;
            if (Scene* s = Director::getInstance()->getActiveScene()) buildDrawList(s, true, items);
            std::vector<Vec2> spots;
            for (auto& it : items) {
                if (it.node->kind() != NodeKind::Sprite || it.node->getOpacity() == 0) continue;
                Size sz = it.node->getContentSize();
                // Sprites 900 or more wide are skipped, so near full-width images do not draw
                // touches to their middle.
                if (sz.width <= 0 || sz.width >= 900) continue;
                Vec2 c = it.world.apply({sz.width / 2, sz.height / 2});
                if (c.x >= 0 && c.x <= 1024 && c.y >= 0 && c.y <= 768) spots.push_back(c);
            }
            if (!spots.empty()) return spots[std::size_t(dice.below(int(spots.size())))];
        }
        return {dice.real(0, 1024), dice.real(0, 768)};
    }

    void touch(TouchPhase p, int id, Vec2 v) { Director::getInstance()->getOpenGLView()->designTouch(p, id, v); }

    void plan() {
        // The tests below are cumulative: under 45 is a tap, 45 to 64 a drag, 65 to 71 a long
        // press. Rolls from 86 to 99 match no branch and leave the frame idle.
        const int roll = dice.below(100);  // taps 45, drags 20, long presses 7, back 2, app and host 14, rest idle
        const int id = ++touchId;
        if (roll < 45) {
            Vec2 p = target();
            note("tap %.0f %.0f", p.x, p.y);
            touch(TouchPhase::Began, id, p);
            // The lambda copies id and p, since it runs on the next frame, after plan() has
            // returned.
            queued.push_back([=, this] { touch(TouchPhase::Ended, id, p); });
        } else if (roll < 65) {
            Vec2 a = target(), b = target();
            int steps = 5 + dice.below(60);
            note("drag %.0f %.0f -> %.0f %.0f", a.x, a.y, b.x, b.y);
            touch(TouchPhase::Began, id, a);
            for (int i = 1; i <= steps; ++i) {
                // The loop starts at 1 because Began already marked a. From x 100 to 200 in 5
                // steps the moves are 120, 140, 160, 180 and 200, so the last one lands on b
                // before the finger lifts there.
                Vec2 q = a + (b - a) * (float(i) / float(steps));
                queued.push_back([=, this] { touch(TouchPhase::Moved, id, q); });
            }
            queued.push_back([=, this] { touch(TouchPhase::Ended, id, b); });
        } else if (roll < 72) {
            Vec2 p = target();
            int hold = 30 + dice.below(120);
            note("long press %.0f %.0f for %.0f frames", p.x, p.y, hold);
            touch(TouchPhase::Began, id, p);
            // Empty steps use up frames with the finger down: hold is 30 to 149, and Ended comes
            // on the frame after the last of them.
            for (int i = 0; i < hold; ++i) queued.push_back([] {});
            queued.push_back([=, this] { touch(TouchPhase::Ended, id, p); });
        } else if (roll < 74) {
            note("key back");
            Director::getInstance()->getOpenGLView()->keyReleased(KeyCode::Back);
        } else if (roll < 76) {
            int away = 1 + dice.below(90);
            note("background for %.0f frames", away);
            if (auto* a = currentApplication()) a->applicationDidEnterBackground();
            // While these wait in the queue no touch or route step is made, so the application
            // gets no monkey input between going to the background and coming back.
            for (int i = 0; i < away; ++i) queued.push_back([] {});
            queued.push_back([] { if (auto* a = currentApplication()) a->applicationWillEnterForeground(); });
        } else if (roll < 78) {
            note("host PauseView, ResumeView");
            applyHostCommand("PauseView", "", false);
            for (int i = 0; i < 10; ++i) queued.push_back([] {});
            queued.push_back([] { applyHostCommand("ResumeView", "", false); });
        } else if (roll < 86) {
            // Includes empty, non-numeric, negative and padded text, and a number too large for 64
            // bits. The dice.below() bounds further down must match the sizes of these arrays.
            static const char* texts[] = {"89", "99", "", "abc", "99999999999999999999", "-5", "  42x", "100"};
            static const char* flags[] = {"isMoreAppShowFromService", "isshowFullAdAtLevelScreenFromService"};
            switch (dice.below(3)) {
                case 0: {
                    const char* t = texts[dice.below(8)];
                    inputs.emplace_back(std::string("host ScaleMyView '") + t + "'");
                    applyHostCommand("ScaleMyView", t, true);
                    break;
                }
                case 1: {
                    const char* f = flags[dice.below(2)];
                    bool v = dice.below(2) == 0;
                    inputs.emplace_back(std::string("host ") + f + (v ? " true" : " false"));
                    applyHostCommand(f, v ? "true" : "false", true);
                    break;
                }
                default: {
                    const char* paths[] = {"", "/nonexistent/more.png", "/etc/passwd", "level_btn.png"};
                    const char* p = paths[dice.below(4)];
                    inputs.emplace_back(std::string("host getMorePath '") + p + "'");
                    applyHostCommand("getMorePath", p, true);
                }
            }
        }
        // note() trims for itself; this covers the host commands, which append directly. One pop
        // is enough because a plan adds at most one entry.
        if (inputs.size() > 50) inputs.pop_front();
    }

    void frame() {
        const ScreenLook look = ScreenLook::now();
        // Called before the queue is looked at, so time on a screen is also counted while a
        // gesture is still playing.
        steering.observe(look, dice, reef::kFrameSeconds);
        // The step leaves the queue before it runs, and returning here keeps it to one step a
        // frame.
        if (!queued.empty()) {
            auto f = std::move(queued.front());
            queued.pop_front();
            f();
            return;
        }
        const Steering::Move m = steering.act(look, dice);
        if (!m.note.empty()) remember(m.note);
        if (m.kind == Steering::Move::Kind::Tap) {
            const int id = ++touchId;
            touch(TouchPhase::Began, id, m.at);
            queued.push_back([=, this] { touch(TouchPhase::Ended, id, m.at); });
        } else if (m.kind == Steering::Move::Kind::None) {  // Wait: nothing this frame
            plan();
        }
    }

    void remember(const std::string& what) {
        char stamp[32];
        std::snprintf(stamp, sizeof stamp, "t=%.3f ", Director::getInstance()->totalTime());
        inputs.emplace_back(stamp + what);
        if (inputs.size() > 50) inputs.pop_front();
    }

    // Returns an empty string when all is well.
    std::string check() {
        Scene* s = Director::getInstance()->getActiveScene();
        if (!s) return "no running scene";
        std::vector<DrawItem> items;
        buildDrawList(s, false, items);
        for (auto& it : items) {
            Node* n = it.node;
            // NaN and infinity spread through later arithmetic, so a bad value is caught here on
            // the node itself before the combined world transform is tested.
            if (!finite(n->getPositionX()) || !finite(n->getPositionY()) || !finite(n->getScaleX()) ||
                !finite(n->getScaleY()) || !finite(n->getRotation()))
                return "a node has a non-finite transform (" + n->getName() + ")";
            if (!finite(it.world.tx) || !finite(it.world.ty) || !finite(it.world.a) || !finite(it.world.d))
                return "a node has a non-finite world transform";
        }
        // Just the first child is asked for its own invariants, and it is passed over when it is
        // not a ScreenLayer.
        if (s->getChildrenCount() > 0)
            if (auto* screen = dynamic_cast<ScreenLayer*>(s->getChildren().front().get())) {
                std::string p = screen->invariantProblem();
                if (!p.empty()) return s->getName() + ": " + p;
            }
        // The count goes back to zero on each scene line in the trace, so a second burst counts as
        // broken only within one visit.
        if (completionsThisScene > 1) return "the completion burst played twice in one visit (" + sceneName + ")";
        return {};
    }
};

}  // namespace

int runMonkey(Session& s) {
    const Options& o = s.options();
    HeadlessRenderer renderer;
    Director* d = Director::getInstance();
    d->setRenderer(&renderer);
    Monkey m;
    reef::log::setEcho(false);  // the trace keeps the log lines
    // Unsigned arithmetic wraps, so any seed is valid; seed 0 starts the dice at 7. The same seed
    // gives the same sequence of rolls.
    m.dice.s = o.seed * 0x2545f4914f6cdd1dull + 7;
    // Watch the trace for scene changes and completion bursts.
    trace::Sink downstream = trace::sink();
    // Installed before start() so that the first scene's trace line is seen too. Each line still
    // goes on to the sink that was there before.
    trace::setSink([&m, downstream](std::string_view line) {
        if (line.find("\"ev\":\"scene\"") != std::string_view::npos) {
            m.completionsThisScene = 0;
            // This is the whole trace line, not just the name; check() prints it as it stands.
            m.sceneName = std::string(line);
        } else if (line.find("\"ev\":\"effect\"") != std::string_view::npos &&
                   line.find("ViewCmplt_StarParticle.mp3") != std::string_view::npos) {
            ++m.completionsThisScene;
            if (Scene* active = Director::getInstance()->getActiveScene()) m.steering.completed(active->getName());
        }
        if (downstream) downstream(line);
    });
    s.start();
    // No script: the monkey's own input each frame, its invariants after.
    EndRules rules;
    // o.monkey must hold a value; main tests that before choosing this run.
    rules.seconds = *o.monkey;
    rules.atDirectorEnd = false;
    bool broken = false;
    // The input is the monkey's own: a --script beside it is not played.
    FramePlay play = sessionPlay(s);
    play.scriptStep = [] {};
    // With hasScript false the driver's script-end rule, still on by default, cannot end the run.
    play.quitRequested = play.hasScript = [] { return false; };
    FrameDriver driver(std::move(play), FrameDriver::Clock::Virtual, rules,
                       {[&m] {
                            m.frame();
                            return true;
                        },
                        [&] {
                            const std::string bad = m.check();
                            if (bad.empty()) return true;
                            std::fprintf(stderr,
                                         "monkey: invariant broken at frame %ld (t=%.3f): %s\nmonkey: seed %llu\nmonkey: last "
                                         "inputs:\n",
                                         driver.frames() - 1, d->totalTime(), bad.c_str(),
                                         static_cast<unsigned long long>(o.seed));
                            for (auto& in : m.inputs) std::fprintf(stderr, "  %s\n", in.c_str());
                            m.steering.report(stderr);
                            broken = true;
                            // False makes the driver stop with End::Closed; broken is what tells
                            // this apart from a run that played out.
                            return false;
                        }});
    driver.run();
    if (broken) {
        d->setRenderer(nullptr);
        return 1;
    }
    const long played = driver.frames();
    // A stopped run counts what it played, not what was asked.
    std::fprintf(stderr, "monkey: %ld frames with seed %llu, no invariant broken\n", played,
                 static_cast<unsigned long long>(o.seed));
    m.steering.report(stderr);
    d->setRenderer(nullptr);
    return 0;
}
