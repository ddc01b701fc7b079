// mix_replay's reading of a trace: the sound requests with their fields,
// every other line skipped, JSON escapes in names undone.
#include <gtest/gtest.h>

#include <sstream>

#include "tools/mix_replay/trace_sound_events.h"

namespace {

using mixreplay::readSoundEvents;

// Nine lines go in and six events come out: the screen line, the log line and the one that is not
// JSON are dropped. The log line's text holds an escaped effect request, which must not be taken
// for a real one.
TEST(TraceSoundEvents, ReadsTheSoundRequestsAndSkipsTheRest) {
    std::istringstream trace(
        R"({"t":0.000,"ev":"screen","name":"SplashScreen"})" "\n"
        R"({"t":1.250,"ev":"music","file":"main screen.mp3","loop":true})" "\n"
        R"({"t":2.500,"ev":"effect","file":"water tube & Ball pick.mp3","loop":false,"id":7,"pitch":1,"pan":-0.5,"gain":0.25})" "\n"
        R"({"t":2.600,"ev":"log","tag":"game","text":"{\"ev\":\"effect\"}","level":"warn"})" "\n"
        R"({"t":3.000,"ev":"effect","file":"i'm \"here\" caf\u00e9.mp3","loop":true,"id":8,"pitch":1,"pan":0,"gain":1})" "\n"
        R"({"t":3.100,"ev":"effect_stop","id":7})" "\n"
        R"({"t":4.000,"ev":"volume","channel":"effects","value":0})" "\n"
        "not json at all\n"
        R"({"t":5.000,"ev":"effects_pause_all"})" "\n");
    const auto events = readSoundEvents(trace);
    ASSERT_EQ(events.size(), 6u);
    EXPECT_EQ(events[0].ev, "music");
    EXPECT_EQ(events[0].file, "main screen.mp3");
    EXPECT_TRUE(events[0].loop);
    // Pan -0.5 and gain 0.25 differ from the reader's defaults of 0 and 1, so a field it missed
    // would show here.
    EXPECT_DOUBLE_EQ(events[1].t, 2.5);
    EXPECT_EQ(events[1].file, "water tube & Ball pick.mp3");
    EXPECT_FALSE(events[1].loop);
    EXPECT_EQ(events[1].id, 7u);
    EXPECT_FLOAT_EQ(events[1].pan, -0.5f);
    EXPECT_FLOAT_EQ(events[1].gain, 0.25f);
    EXPECT_EQ(events[2].file, "i'm \"here\" caf\xc3\xa9.mp3");
    EXPECT_EQ(events[3].ev, "effect_stop");
    EXPECT_EQ(events[3].id, 7u);
    EXPECT_EQ(events[4].channel, "effects");
    // A volume of 0 must stay 0 and not turn into the default of 1.
    EXPECT_FLOAT_EQ(events[4].value, 0.0f);
    EXPECT_EQ(events[5].ev, "effects_pause_all");
}

}  // namespace
