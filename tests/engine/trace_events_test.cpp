// Trace events that explain a run: touches as delivered, random draws with
// their use, named timers, effects with pitch, pan and gain. A frame with
// nothing to report writes nothing.
#include <string>
#include <vector>

#include "engine/audio/audio.h"
#include "engine/input/event_dispatcher.h"
#include "engine/platform/random.h"
#include "engine/platform/trace.h"
#include "tests/engine/engine_fixture.h"

using namespace reef;

namespace {
// The trace lines of one event kind without the time stamp and braces.
std::vector<std::string> linesOf(const std::vector<std::string>& trace, const std::string& ev) {
    std::vector<std::string> out;
    const std::string tag = "\"ev\":\"" + ev + "\"";
    for (const std::string& l : trace)
        if (l.find(tag) != std::string::npos) {
            // The + 1 skips the comma, so the text starts at the quote before ev, and the length
            // leaves out the closing brace: {"t":0.017,"ev":"x","id":4} gives "ev":"x","id":4.
            // Without a field before ev, find returns npos, npos + 1 wraps to 0 and the text would
            // start at the brace.
            const std::size_t from = l.find(",\"ev\"") + 1;
            out.push_back(l.substr(from, l.size() - 1 - from));
        }
    return out;
}
}  // namespace

TEST_F(EngineTest, TouchEventsFollowEachDeliveredPhaseInDesignPoints) {
    auto n = node();
    Ptr<TouchListener> l = TouchListener::create();
    l->onTouchBegan = [](Touch*, Event*) { return true; };
    Director::getInstance()->dispatcher().addEventListenerWithSceneGraphPriority(l.get(), n.get());
    GLView* v = Director::getInstance()->getOpenGLView();
    // Against the 1024x768 design area x is halved and y is flipped: (1000, 100) becomes (500, 768
    // - 100 = 668), and the move to 1010 becomes 505.
    v->setFrameSize(2048, 768);  // frame pixels stretched twice as wide
    v->touchBegan(4, 1000, 100);
    frames(1);
    v->touchMoved(4, 1010, 100);
    v->touchBegan(5, 10, 10);  // a second finger is not delivered
    frames(1);
    // The end of the touch is sent after this, so the exact list below holds a began and a moved
    // line but no ended one.
    Director::getInstance()->dispatcher().setEnabled(false);
    v->touchEnded(4, 1010, 100);  // dropped with input off
    frames(1);
    EXPECT_EQ(linesOf(trace, "touch"),
              (std::vector<std::string>{"\"ev\":\"touch\",\"phase\":\"began\",\"id\":4,\"x\":500,\"y\":668",
                                        "\"ev\":\"touch\",\"phase\":\"moved\",\"id\":4,\"x\":505,\"y\":668"}));
    std::string first;
    for (const std::string& line : trace)
        if (first.empty() && line.find("\"ev\":\"touch\"") != std::string::npos) first = line;
    // rfind with position 0 matches only at the start of the line, which makes this a prefix test.
    // The touch was sent before the first frame ran, yet carries the time of that frame.
    EXPECT_EQ(first.rfind("{\"t\":0.017,", 0), 0u) << "stamped with the frame that delivers it: " << first;
}

TEST_F(EngineTest, RandomDrawsReportRangeValueAndUse) {
    random::seed(3);
    // The bounds are given in the wrong order on purpose: the trace must show them sorted, as min
    // 2 and max 5.
    const int r = random::range(5, 2, "cloud gap");
    // A pick among 3 is an index, so its range is reported as 0 to 2.
    const std::size_t p = random::pick(3, "idle voice");
    const float u = random::unit("voice interval");
    const float f = random::real(1.5f, 2.5f, "tube pulse");
    // There is no valid index among zero items. The draw still returns and still writes a line,
    // with 0 for both bounds and the value.
    random::pick(0, "nothing to pick");
    const std::vector<std::string> lines = linesOf(trace, "random");
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[0], "\"ev\":\"random\",\"min\":2,\"max\":5,\"value\":" + std::to_string(r) + ",\"why\":\"cloud gap\"");
    EXPECT_EQ(lines[1], "\"ev\":\"random\",\"min\":0,\"max\":2,\"value\":" + std::to_string(p) + ",\"why\":\"idle voice\"");
    // The trace prints 1 as the upper bound, but the value itself stays below it, as the checks on
    // u show.
    EXPECT_NE(lines[2].find("\"min\":0,\"max\":1,"), std::string::npos);
    EXPECT_GE(u, 0.0f);
    EXPECT_LT(u, 1.0f);
    EXPECT_NE(lines[3].find("\"min\":1.5,\"max\":2.5,"), std::string::npos);
    EXPECT_GE(f, 1.5f);
    EXPECT_EQ(lines[4], "\"ev\":\"random\",\"min\":0,\"max\":0,\"value\":0,\"why\":\"nothing to pick\"");

    // The same seed gives the same values whatever the trace does.
    reef::trace::setSink(nullptr);
    // The draws repeat in the same order as after the first seeding, since each value depends on
    // the ones drawn before it. The bounds are now 2, 5 instead of 5, 2 and must still give r.
    random::seed(3);
    EXPECT_EQ(random::range(2, 5, "cloud gap"), r);
    EXPECT_EQ(random::pick(3, "idle voice"), p);
}

TEST_F(EngineTest, NamedTimersReportScheduleRetimeFireAndCancel) {
    auto n = node();
    n->scheduleOnce("hint", [](float) {}, 2.0f);
    seconds(1);
    // Due at 1 + 0.5 = 1.5 s instead of 2, which puts the fire line of "hint" ahead of that of
    // "blink", due at 2 s.
    n->scheduleOnce("hint", [](float) {}, 0.5f);  // pending: re-timed from now
    n->schedule("blink", [](float) {}, 1.0f);
    seconds(1);
    n->unschedule("blink");
    n->unschedule("blink");  // no longer there: nothing to report
    // One repeat makes two calls: the first with no delay, the second 0.25 s later.
    n->schedule("loop", [](float) {}, 0.25f, 1, 0.0f);
    seconds(1);
    // The delay is the time to the next call. A fire line therefore shows the interval while calls
    // remain and null after the last one, as for "hint" and the second "loop" call. The list is
    // exact, so the second unschedule of "blink" must add nothing.
    EXPECT_EQ(linesOf(trace, "timer"), (std::vector<std::string>{
                                           "\"ev\":\"timer\",\"name\":\"hint\",\"what\":\"schedule\",\"delay\":2",
                                           "\"ev\":\"timer\",\"name\":\"hint\",\"what\":\"retime\",\"delay\":0.5",
                                           "\"ev\":\"timer\",\"name\":\"blink\",\"what\":\"schedule\",\"delay\":1",
                                           "\"ev\":\"timer\",\"name\":\"hint\",\"what\":\"fire\",\"delay\":null",
                                           "\"ev\":\"timer\",\"name\":\"blink\",\"what\":\"fire\",\"delay\":1",
                                           "\"ev\":\"timer\",\"name\":\"blink\",\"what\":\"cancel\",\"delay\":1",
                                           "\"ev\":\"timer\",\"name\":\"loop\",\"what\":\"schedule\",\"delay\":0",
                                           "\"ev\":\"timer\",\"name\":\"loop\",\"what\":\"fire\",\"delay\":0.25",
                                           "\"ev\":\"timer\",\"name\":\"loop\",\"what\":\"fire\",\"delay\":null",
                                       }));
    trace.clear();
    n->scheduleOnce("late", [](float) {}, 3.0f);
    seconds(1);
    n->removeFromParent();  // leaving ends its timers
    const std::vector<std::string> lines = linesOf(trace, "timer");
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_NE(lines[1].find("\"name\":\"late\",\"what\":\"cancel\",\"delay\":2"), std::string::npos) << lines[1];
}

TEST_F(EngineTest, EffectsCarryPitchPanAndGainAndQuietFramesWriteNothing) {
    // The file does not exist, yet the request must be traced. The numbers are exact in binary, so
    // they print without rounding digits and can be compared as text.
    AudioEngine::get().playEffect("no such file.mp3", true, 1.5f, -0.25f, 0.5f);
    const std::vector<std::string> lines = linesOf(trace, "effect");
    ASSERT_EQ(lines.size(), 1u);
    // The match stops before the id's value, which this test does not fix.
    EXPECT_NE(lines[0].find("\"loop\":true,\"id\":"), std::string::npos);
    EXPECT_NE(lines[0].find(",\"pitch\":1.5,\"pan\":-0.25,\"gain\":0.5"), std::string::npos) << lines[0];

    auto n = node();
    n->schedule("blink", [](float) {}, 10.0f);
    // Scheduling writes a timer line of its own, so the trace is emptied after it. The first call
    // is due at 10 s, outside the 5 s that follow.
    trace.clear();
    seconds(5);  // a running timer and nothing else
    EXPECT_EQ(trace.size(), 0u);
}
