#pragma once
// Plays a parsed script against the director, one frame at a time. Input
// commands take a frame each (a tap: down, then up a frame later); wait
// holds for whole frames; the others happen at once.
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "engine/automation/script.h"
#include "engine/time/frame_time.h"

namespace reef::script {

struct Hooks {
    std::function<void()> background, foreground, dump;
    std::function<void(const std::string& name, const std::string& arg, bool hasArg)> host;
    std::function<void(const std::string& name)> screenshot;
};

class Player {
public:
    Player(std::vector<Command> commands, Hooks hooks, double frameSeconds = kFrameSeconds);
    // Call once before each frame step: queues this frame's input.
    void beforeFrame();
    bool finished() const {
        return next_ >= commands_.size() && pending_.empty() && waitFrames_ == 0 && !drag_.active;
    }
    bool quitRequested() const { return quit_; }
    // Inputs made ahead and waiting for their frame (a long drag makes its
    // moves as it plays, so this stays small).
    std::size_t queuedInputs() const { return pending_.size(); }
    // No finger is down for it: a good moment to stop playing it.
    bool betweenGestures() const { return pending_.empty() && !drag_.active && !fingerDown_; }
    // The last commands run (newest last), for error reports.
    const std::deque<std::string>& recent() const { return recent_; }

private:
    void remember(const Command& c);
    std::vector<Command> commands_;
    Hooks hooks_;
    double frame_;
    std::size_t next_ = 0;
    long waitFrames_ = 0;
    std::deque<std::function<void()>> pending_;  // one input per frame
    // A drag in progress: its moves are made as it plays, one a frame, so
    // a long one costs no memory.
    struct Drag {
        bool active = false;
        int id = 0;
        double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        long steps = 0, done = 0;
    } drag_;
    std::deque<std::string> recent_;
    bool quit_ = false;
    bool fingerDown_ = false;  // after "down", until "up"
    int touchId_ = 0;
};

}  // namespace reef::script
