/*
 * Turns commands into touches, back-key releases and hook calls, driven by one beforeFrame() call
 * a frame. Each call first deals with what an earlier command left over: a queued input, then a
 * running drag, then a wait. Only when none of these holds the frame are commands read, and
 * reading goes on until one of them uses the frame up.
 */
#include "engine/automation/script_player.h"

#include <cmath>
#include <cstdio>

#include "engine/director/director.h"
#include "engine/director/glview.h"

namespace reef::script {

namespace {
void inject(TouchPhase phase, int id, double x, double y) {
    // Without a view the touch is dropped and the script plays on.
    if (GLView* v = Director::getInstance()->getOpenGLView()) v->designTouch(phase, id, {float(x), float(y)});
}
}  // namespace

// Wait and drag times are divided by frameSeconds, so it must be above zero.
Player::Player(std::vector<Command> commands, Hooks hooks, double frameSeconds)
    : commands_(std::move(commands)), hooks_(std::move(hooks)), frame_(frameSeconds) {}

void Player::remember(const Command& c) {
    char buf[160];
    // Text past 159 characters is cut off; numbers the command does not use print as 0.
    std::snprintf(buf, sizeof buf, "line %d: %s %g %g %g %g %g %s %s", c.line, opName(c.op), c.a[0], c.a[1], c.a[2],
                  c.a[3], c.a[4], c.name.c_str(), c.arg.c_str());
    recent_.emplace_back(buf);
    if (recent_.size() > 50) recent_.pop_front();
}

void Player::beforeFrame() {
    if (quit_) return;
    if (!pending_.empty()) {
        auto fn = std::move(pending_.front());
        // Taken off the queue before it runs, so code reached through the touch sees the queue
        // without it.
        pending_.pop_front();
        fn();
        return;
    }
    if (drag_.active) {
        Drag& g = drag_;
        if (g.done < g.steps) {
            // Runs from 1/steps to 1, so the last move lands on the end point and the finger lifts
            // one frame later.
            const double f = double(++g.done) / double(g.steps);
            inject(TouchPhase::Moved, g.id, g.x1 + (g.x2 - g.x1) * f, g.y1 + (g.y2 - g.y1) * f);
        } else {
            inject(TouchPhase::Ended, g.id, g.x2, g.y2);
            g.active = false;
        }
        return;
    }
    if (waitFrames_ > 0) {
        --waitFrames_;
        // The call that brings the count to 0 goes on to read commands. A wait of 3 frames returns
        // now and on the next two calls, and the third plays the next command.
        if (waitFrames_ > 0) return;
    }
    while (next_ < commands_.size()) {
        const Command& c = commands_[next_++];
        remember(c);
        switch (c.op) {
            case Op::Wait:
                // Rounds to the nearest frame; a wait under half a frame gives 0 and does not
                // hold.
                waitFrames_ = std::lround(c.a[0] / frame_);
                if (waitFrames_ > 0) return;
                break;
            case Op::Tap: {
                const int id = ++touchId_;
                inject(TouchPhase::Began, id, c.a[0], c.a[1]);
                double x = c.a[0], y = c.a[1];
                pending_.push_back([id, x, y] { inject(TouchPhase::Ended, id, x, y); });
                return;
            }
            case Op::Down:
                inject(TouchPhase::Began, ++touchId_, c.a[0], c.a[1]);
                fingerDown_ = true;
                return;
            case Op::Move:
                // Reuses the id of the touch begun last, so it belongs to a "down" with no tap or
                // drag in between.
                inject(TouchPhase::Moved, touchId_, c.a[0], c.a[1]);
                return;
            case Op::Up:
                inject(TouchPhase::Ended, touchId_, c.a[0], c.a[1]);
                fingerDown_ = false;
                return;
            case Op::Drag: {
                // At least one step, so a drag of 0 seconds still moves to its end before lifting.
                drag_ = Drag{true, ++touchId_, c.a[0], c.a[1], c.a[2], c.a[3],
                             std::max(1L, std::lround(c.a[4] / frame_)), 0};
                inject(TouchPhase::Began, drag_.id, drag_.x1, drag_.y1);
                return;
            }
            case Op::KeyBack:
                if (GLView* v = Director::getInstance()->getOpenGLView()) v->keyReleased(KeyCode::Back);
                return;
            case Op::Background:
                if (hooks_.background) hooks_.background();
                break;
            case Op::Foreground:
                if (hooks_.foreground) hooks_.foreground();
                break;
            case Op::Host:
                if (hooks_.host) hooks_.host(c.name, c.arg, c.hasArg);
                break;
            case Op::Dump:
                if (hooks_.dump) hooks_.dump();
                break;
            case Op::Screenshot:
                if (hooks_.screenshot) hooks_.screenshot(c.name);
                break;
            case Op::Quit:
                // Commands after this are not read and finished() may stay false, so a caller has
                // to look at quitRequested() as well.
                quit_ = true;
                return;
            case Op::Route:
                break;
        }
    }
}

}  // namespace reef::script
