/*
 * Runs a game frame by frame and decides when the run ends. Before a step it checks the time
 * limit, interrupts, the trace, the front end's pump and the director, then lets the script act;
 * after the step it checks the front end, the time and the script's end. The first reason found is
 * kept in end_, and later calls to frame() return Over without touching the game.
 */
#include "apps/frame_driver.h"

#include <algorithm>

#include "apps/options.h"
#include "engine/platform/interrupt.h"
#include "engine/platform/trace.h"
#include "engine/time/frame_time.h"

EndRules scriptedRules(const Options& o, bool hasScript) {
    EndRules r;
    // --seconds wins; without it a script runs unlimited, and a run with neither gets 60 seconds.
    r.seconds = o.seconds ? o.seconds : hasScript ? std::nullopt : std::optional<double>(60.0);
    r.atDirectorEnd = false;
    return r;
}

EndRules playRules(const Options& o) {
    EndRules r;
    r.seconds = o.seconds;
    r.atScriptEnd = false;
    return r;
}

FrameDriver::FrameDriver(FramePlay play, Clock clock, EndRules rules, FrontEnd front)
    : play_(std::move(play)), clock_(clock), rules_(rules), front_(std::move(front)),
      last_(std::chrono::steady_clock::now()) {
    if (rules_.seconds) maxFrames_ = reef::framesIn(*rules_.seconds);
}

// The virtual clock counts whole frames, so a limit never drifts by a sum's
// ulps; the real one reads the game's time.
bool FrameDriver::timeUp() const {
    if (!rules_.seconds) return false;
    // The real clock needs one finished step before its limit can apply.
    return clock_ == Clock::Virtual ? frames_ >= maxFrames_ : frames_ > 0 && play_.gameTime() >= *rules_.seconds;
}

FrameDriver::Status FrameDriver::stop(End why) {
    end_ = why;
    return Status::Over;
}

FrameDriver::Status FrameDriver::frame() {
    if (end_ != End::None) return Status::Over;
    // Set once the script has acted, so a held frame goes straight to its step on resume and the
    // script's input is not played twice.
    if (!midFrame_) {
        if (timeUp()) return stop(End::Seconds);
        if (reef::interruptRequested()) return stop(End::Signal);
        // Nothing would record the rest: the run ends failed at once.
        if (!reef::trace::streamError().empty()) return stop(End::TraceFailed);
        if (front_.pump && !front_.pump()) return stop(End::Closed);
        if (rules_.atDirectorEnd && play_.endRequested()) return stop(End::DirectorEnd);
        play_.scriptStep();
        if (play_.quitRequested()) return stop(End::Quit);
        midFrame_ = true;
    }
    if (held_) return Status::Held;
    midFrame_ = false;
    if (clock_ == Clock::Virtual) {
        lastInterval_ = reef::kFrameSeconds;
    } else {
        const auto now = std::chrono::steady_clock::now();
        lastInterval_ = std::chrono::duration<double>(now - last_).count();
        last_ = now;
    }
    // After a 0.5 s stall lastInterval_ reports 0.5, but the game moves on by one frame's time.
    play_.step(std::min(lastInterval_, reef::kFrameSeconds));
    ++frames_;
    if (front_.afterStep && !front_.afterStep()) return stop(End::Closed);
    if (timeUp()) return stop(End::Seconds);
    if (rules_.atScriptEnd && play_.hasScript() && play_.scriptDone()) return stop(End::ScriptEnd);
    return Status::Running;
}

void FrameDriver::run() {
    // Held ends this loop as well, so after resume() the caller has to call run() again.
    while (frame() == Status::Running) {
    }
}
