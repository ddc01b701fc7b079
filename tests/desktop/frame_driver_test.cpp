// What ends a run, for each front end's rules and clock, on a fake game:
// frames are counted, so the ending frame is exact.
#include <gtest/gtest.h>

#include "apps/frame_driver.h"
#include "apps/options.h"
#include "engine/time/frame_time.h"

namespace {
using End = FrameDriver::End;

// A game whose script lasts `scriptFrames` (or none), quits at `quitAt`,
// asks to end at `endAt` and whose player closes at `closeAt` (frames).
struct Fake {
    long scriptFrames = -1, quitAt = -1, endAt = -1, closeAt = -1;
    long steps = 0, scriptSteps = 0;
    double time = 0;
    FramePlay play() {
        return {[this] { ++scriptSteps; },
                [this] { return quitAt >= 0 && scriptSteps > quitAt; },
                [this] { return scriptFrames >= 0; },
                [this] { return steps >= scriptFrames; },
                [this] { return endAt >= 0 && steps >= endAt; },
                [this](double dt) {
                    ++steps;
                    time += dt;
                },
                [this] { return time; }};
    }
};

enum class Front { Headless, Window, BrowserScripted, BrowserPlay };

struct Case {
    const char* name;
    Front front;
    std::optional<double> seconds;
    long scriptFrames, quitAt, endAt, closeAt;
    End end;
    long steps;
};

const Case kCases[] = {
    // name                     front                  --seconds  script quit  end  close  ends by           steps
    {"headless_default_60s", Front::Headless, {}, -1, -1, -1, -1, End::Seconds, 3600},
    {"headless_seconds", Front::Headless, 1.0, -1, -1, -1, -1, End::Seconds, 60},
    {"headless_zero_seconds", Front::Headless, 0.0, -1, -1, -1, -1, End::Seconds, 0},
    {"headless_script_end", Front::Headless, {}, 90, -1, -1, -1, End::ScriptEnd, 90},
    {"headless_script_past_60s", Front::Headless, {}, 4000, -1, -1, -1, End::ScriptEnd, 4000},
    {"headless_seconds_before_script", Front::Headless, 1.0, 90, -1, -1, -1, End::Seconds, 60},
    {"headless_quit", Front::Headless, {}, 90, 30, -1, -1, End::Quit, 30},
    {"headless_goes_on_at_end", Front::Headless, {}, 90, -1, 10, -1, End::ScriptEnd, 90},
    {"browser_scripted_script_end", Front::BrowserScripted, {}, 90, -1, 10, -1, End::ScriptEnd, 90},
    {"browser_scripted_quit", Front::BrowserScripted, 2.0, 90, 30, -1, -1, End::Quit, 30},
    {"window_seconds", Front::Window, 1.0, -1, -1, -1, -1, End::Seconds, 60},
    {"window_goes_on_after_script", Front::Window, 1.0, 30, -1, -1, -1, End::Seconds, 60},
    {"window_quit", Front::Window, 1.0, 90, 30, -1, -1, End::Quit, 30},
    {"window_director_end", Front::Window, 1.0, -1, -1, 20, -1, End::DirectorEnd, 20},
    {"window_closed", Front::Window, {}, -1, -1, -1, 45, End::Closed, 45},
    {"browser_play_seconds", Front::BrowserPlay, 1.0, 30, -1, -1, -1, End::Seconds, 60},
    {"browser_play_quit", Front::BrowserPlay, {}, 90, 30, -1, -1, End::Quit, 30},
    {"browser_play_director_end", Front::BrowserPlay, {}, -1, -1, 20, -1, End::DirectorEnd, 20},
};

class EndRulesTest : public testing::TestWithParam<Case> {};

TEST_P(EndRulesTest, EndsWhereTheRulesSay) {
    const Case& c = GetParam();
    Options o;
    o.seconds = c.seconds;
    Fake game{c.scriptFrames, c.quitAt, c.endAt, c.closeAt};
    const bool scripted = c.front == Front::Headless || c.front == Front::BrowserScripted;
    // Real-clock fronts run here on a virtual clock as well: the rules are
    // the same either way, and the count stays exact.
    for (FrameDriver::Clock clock : {FrameDriver::Clock::Virtual, FrameDriver::Clock::Real}) {
        if (scripted && clock == FrameDriver::Clock::Real) continue;
        game.steps = game.scriptSteps = 0;
        game.time = 0;
        FramePlay play = game.play();
        // The real clock's steps are measured; the fake counts them as frames.
        if (clock == FrameDriver::Clock::Real) play.step = [&game](double) {
            ++game.steps;
            game.time += reef::kFrameSeconds;
        };
        long pumped = 0;
        FrameDriver d(std::move(play), clock, scripted ? scriptedRules(o, c.scriptFrames >= 0) : playRules(o),
                      {[&] { return c.closeAt < 0 || pumped++ < c.closeAt; }, {}});
        // Bounded, so a rule that never fires fails instead of hanging.
        for (int i = 0; i < 10000 && d.frame() != FrameDriver::Status::Over; ++i) {
        }
        EXPECT_EQ(d.end(), c.end);
        EXPECT_EQ(game.steps, c.steps);
        EXPECT_EQ(d.frames(), c.steps);
    }
}

INSTANTIATE_TEST_SUITE_P(Fronts, EndRulesTest, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<Case>& i) { return std::string(i.param.name); });

// A screenshot holds a frame between its script step and its game step.
TEST(FrameDriver, HeldFrameStepsOnlyAfterResume) {
    Fake game{3, -1, -1, -1};
    FrameDriver d(game.play(), FrameDriver::Clock::Virtual, scriptedRules(Options{}, true));
    d.hold();
    EXPECT_EQ(d.frame(), FrameDriver::Status::Held);
    EXPECT_EQ(d.frame(), FrameDriver::Status::Held);
    EXPECT_EQ(game.scriptSteps, 1);
    EXPECT_EQ(game.steps, 0);
    d.resume();
    EXPECT_EQ(d.frame(), FrameDriver::Status::Running);
    EXPECT_EQ(game.scriptSteps, 1);
    EXPECT_EQ(game.steps, 1);
    d.run();
    EXPECT_EQ(d.end(), End::ScriptEnd);
    EXPECT_EQ(game.steps, 3);
}
}  // namespace
