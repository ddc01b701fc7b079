#pragma once
// One frame loop for every front end: the script's input, the game's step,
// then what ends a run, checked in one place. A front end brings only its
// event pump and what it does after a step (present, wait, count).
#include <chrono>
#include <functional>
#include <optional>

struct Options;
class Session;

// What ends a run besides a stop signal, a failed trace and a script's
// `quit`, which end every run.
struct EndRules {
    std::optional<double> seconds;  // game time
    bool atScriptEnd = true;        // the script's last line ends the run
    bool atDirectorEnd = true;      // the game asked to end (the title's back key, no host)
};
// Headless and scripted browser runs: the script's end, --seconds, or 60 s
// when neither; the game's end request leaves the script to carry on.
EndRules scriptedRules(const Options& o, bool hasScript);
// A window or the browser's play: goes on after its script, until the
// player closes it, the game ends it or --seconds.
EndRules playRules(const Options& o);

// The calls the driver makes into a run.
struct FramePlay {
    std::function<void()> scriptStep;
    std::function<bool()> quitRequested, hasScript, scriptDone, endRequested;
    std::function<void(double)> step;
    std::function<double()> gameTime;
};
// The session's script and the director (defined with the session).
FramePlay sessionPlay(Session& s);

class FrameDriver {
public:
    // Virtual: 1/60 s a frame as fast as it goes. Real: the time measured
    // since the last step, never more than one frame (a stall must not
    // fast-forward the game).
    enum class Clock { Virtual, Real };
    enum class Status { Running, Held, Over };
    enum class End { None, Seconds, ScriptEnd, Quit, DirectorEnd, Closed, Signal, TraceFailed };
    struct FrontEnd {
        // Events; false: the player closed the run.
        std::function<bool()> pump;
        // Present, wait, count; false: the front end ends the run there.
        std::function<bool()> afterStep;
    };

    FrameDriver(FramePlay play, Clock clock, EndRules rules, FrontEnd front = {});
    // One frame; Held when hold() was called during its script step (the
    // step then waits for resume()), Over once something ended the run.
    Status frame();
    // Frames until the run ends.
    void run();
    void hold() { held_ = true; }
    void resume() { held_ = false; }
    End end() const { return end_; }
    long frames() const { return frames_; }
    // Seconds since the step before, as measured (real clock) or one frame.
    double lastInterval() const { return lastInterval_; }

private:
    bool timeUp() const;
    Status stop(End why);

    FramePlay play_;
    Clock clock_;
    EndRules rules_;
    FrontEnd front_;
    long frames_ = 0;
    long maxFrames_ = 0;
    bool held_ = false, midFrame_ = false;
    End end_ = End::None;
    double lastInterval_ = 0;
    std::chrono::steady_clock::time_point last_;
};
