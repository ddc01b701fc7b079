// Callbacks fired from Java change the game's state; from another Java
// thread they wait for the start of the next frame.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

#include "engine/director/director.h"
#include "engine/time/frame_time.h"
#include "game/frame/globals.h"
#include "tests/bridge/bridge_fixture.h"
#include "tests/bridge/host_support.h"

namespace bridge_test {
namespace {

// What the callbacks can touch, to see that a case changes only what it
// should, and nothing before its frame when it came from another thread.
struct GameState {
    // The initializers read the live globals and the director, so every GameState{} is a snapshot
    // of the moment it is built. A new value that callbacks can change belongs here too, or a
    // stray change to it goes unnoticed.
    std::string morePath = MoreAppPath;
    bool moreApps = isMoreAppShowFromService;
    bool fullAd = isshowFullAdAtLevelScreenFromService;
    float scalePixels = ScalePixels;
    bool paused = reef::Director::getInstance()->isPaused();
    // Floats are compared exactly, so expected scales must be the very float that the callback
    // stores.
    bool operator==(const GameState&) const = default;
};

// GoogleTest finds this by argument lookup and uses it to show both states when a comparison
// fails.
void PrintTo(const GameState& s, std::ostream* os) {
    *os << "{morePath=\"" << s.morePath << "\" moreApps=" << s.moreApps << " fullAd=" << s.fullAd
        << " scalePixels=" << s.scalePixels << " paused=" << s.paused << "}";
}

// One callback with its argument and its whole expected effect. Since change edits a copy of the
// earlier state, a case names only what differs, and all else is required to stay as it was.
struct CallbackCase {
    const char* name;
    const char* callback;
    const char* arg;  // nullptr: a null Java string
    // Runs before the snapshot. The "off" cases use it to turn their flag on first; otherwise a
    // callback that did nothing would pass.
    std::function<void()> prepare;
    std::function<void(GameState&)> change;  // applied to the state before the call
    std::vector<LogLine> expectLogs;
};

void PrintTo(const CallbackCase& c, std::ostream* os) { *os << c.name; }

LogLine debug(std::string text) { return {"debug", std::move(text)}; }

std::vector<CallbackCase> callbackCases() {
    const auto none = [] {};
    // For callbacks that must leave the state alone.
    const auto same = [](GameState&) {};
    // Makes a change function that keeps its own copy of v. The expected value is the parsed
    // percentage plus one: " 75%" parses as 75 and gives 76, and null or "lots" parses as 0 and
    // gives 1. At the int limits float is too coarse for single steps: 2147483647 plus one is
    // 2147483648, while -2147483647.f is itself rounded to -2147483648.
    const auto scalePixels = [](float v) { return [v](GameState& s) { s.scalePixels = v; }; };
    return {
        {"MorePath", "getMorePath", "/data/more apps/button.png", none,
         [](GameState& s) { s.morePath = "/data/more apps/button.png"; },
         {debug("MoreAppBTNImgPath : /data/more apps/button.png"), debug("img Path 1")}},
        {"MorePathNull", "getMorePath", nullptr, [] { MoreAppPath = "old"; },
         [](GameState& s) { s.morePath = ""; }, {debug("MoreAppBTNImgPath : "), debug("img Path 1")}},
        {"MorePathWithFormatCharacters", "getMorePath", "%s%n%x%%", none,
         [](GameState& s) { s.morePath = "%s%n%x%%"; },
         {debug("MoreAppBTNImgPath : %s%n%x%%"), debug("img Path 1")}},
        {"MoreAppsOn", "isMoreAppShowFromService", "true", none, [](GameState& s) { s.moreApps = true; }, {}},
        {"MoreAppsOff", "isMoreAppShowFromService", "false", [] { isMoreAppShowFromService = true; },
         [](GameState& s) { s.moreApps = false; }, {}},
        {"FullAdOn", "isshowFullAdAtLevelScreenFromService", "true", none,
         [](GameState& s) { s.fullAd = true; }, {}},
        {"FullAdOff", "isshowFullAdAtLevelScreenFromService", "false",
         [] { isshowFullAdAtLevelScreenFromService = true; }, [](GameState& s) { s.fullAd = false; }, {}},
        {"PauseView", "PauseView", nullptr, none, [](GameState& s) { s.paused = true; }, {}},
        {"ResumeView", "ResumeView", nullptr, [] { reef::Director::getInstance()->pause(); },
         [](GameState& s) { s.paused = false; }, {}},
        // No running scene: only ScalePixels and the log line.
        {"ScaleNoScene", "ScaleMyView", "89", none, scalePixels(90.f), {debug("89 View Scale")}},
        {"ScaleNull", "ScaleMyView", nullptr, none, scalePixels(1.f), {debug("0 View Scale")}},
        {"ScaleNotANumber", "ScaleMyView", "lots", none, scalePixels(1.f), {debug("0 View Scale")}},
        {"ScaleTrailingText", "ScaleMyView", " 75%", none, scalePixels(76.f), {debug("75 View Scale")}},
        {"ScaleIntMax", "ScaleMyView", "2147483647", none, scalePixels(2147483648.f),
         {debug("2147483647 View Scale")}},
        {"ScaleTooLarge", "ScaleMyView", "99999999999999999999", none, scalePixels(2147483648.f),
         {debug("2147483647 View Scale")}},
        {"ScaleTooSmall", "ScaleMyView", "-99999999999999999999", none, scalePixels(-2147483647.f),
         {debug("-2147483648 View Scale")}},
        {"InternetTrue", "InternetTrueCallback", nullptr, none, same, {}},
        {"InternetFalse", "InternetFalseCallback", nullptr, none, same, {}},
        {"SignIn", "SignInSuccessfully", nullptr, none, same, {}},
        {"SignOut", "SignOutSuccessfully", nullptr, none, same, {}},
    };
}

// Each case is paired with both threads, so the same expected effect is checked for the direct and
// for the queued path.
class Callback : public BridgeFixture, public testing::WithParamInterface<std::tuple<CallbackCase, From>> {
protected:
    // Only this case's lines, not the fixture's or the director's.
    std::vector<LogLine> logsFrom(std::size_t first) const {
        return {logs.begin() + static_cast<std::ptrdiff_t>(first), logs.end()};
    }
};

TEST_P(Callback, ChangesTheGameOnTheMainThread) {
    const auto& [c, from] = GetParam();
    // Comes before the snapshot and the log mark, so neither its changes nor its log lines count
    // as effects of the callback.
    c.prepare();
    const GameState before;
    const std::size_t firstLog = logs.size();
    fireCallback(c.callback, c.arg, from);
    if (from == From::OtherThread) {
        // Queued: nothing changes until the director's next frame starts.
        EXPECT_EQ(GameState{}, before);
        // The log lines have to wait as well, which shows that the whole callback is deferred and
        // not just its writes.
        EXPECT_EQ(logsFrom(firstLog), std::vector<LogLine>{});
        // One step must be enough to run the queued call. For ResumeView the director is paused at
        // this point, so the queue has to be served during a pause too.
        reef::Director::getInstance()->step(reef::kFrameSeconds);
    }
    GameState expected = before;
    c.change(expected);
    EXPECT_EQ(GameState{}, expected);
    EXPECT_EQ(logsFrom(firstLog), c.expectLogs);
    // Handling a callback must not call back into the host.
    EXPECT_EQ(drainHost(), std::vector<std::string>{});
}

// Test names must be unique within the suite; the suffix separates the two runs of a case, as in
// MorePath_MainThread and MorePath_OtherThread.
std::string caseName(const testing::TestParamInfo<std::tuple<CallbackCase, From>>& info) {
    const auto& [c, from] = info.param;
    return std::string(c.name) + (from == From::MainThread ? "_MainThread" : "_OtherThread");
}

INSTANTIATE_TEST_SUITE_P(FromJava, Callback,
                         testing::Combine(testing::ValuesIn(callbackCases()),
                                          testing::Values(From::MainThread, From::OtherThread)),
                         caseName);

}  // namespace
}  // namespace bridge_test
