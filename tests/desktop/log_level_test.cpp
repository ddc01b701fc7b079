// Standard error shows lines up to the chosen level; the trace and the
// observers get every line, with its level.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/platform/log.h"
#include "engine/platform/trace.h"

namespace {
using reef::log::Level;

TEST(LogLevel, EchoFollowsTheLevelTheTraceKeepsAll) {
    std::vector<std::string> traced;
    reef::trace::setSink([&](std::string_view line) { traced.emplace_back(line); });
    reef::log::setEcho(true);
    for (Level chosen : {Level::Error, Level::Warn, Level::Info, Level::Debug}) {
        // Each round starts empty, so the count of four and the indexes below refer to this
        // level's lines alone.
        traced.clear();
        reef::log::setLevel(chosen);
        ::testing::internal::CaptureStderr();
        reef::log::write("t", "an error", Level::Error);
        // Neither this call nor the next two pass a level; the trace checks below expect warn,
        // info and debug from the function used. The debug call has no tag either, so its echo is
        // looked up under [debug].
        reef::log::printf("t", "a warning");
        reef::log::infof("t", "some %s", "news");
        reef::log::debugf("%d,%d", 1, 2);
        const std::string shown = ::testing::internal::GetCapturedStderr();
        EXPECT_NE(shown.find("[t] an error"), std::string::npos);
        // Both sides are booleans, so a line that shows up too early fails just like a missing
        // one. This leans on the order Error < Warn < Info < Debug: with Info chosen the warning
        // and the news must appear and the debug line must not.
        EXPECT_EQ(shown.find("[t] a warning") != std::string::npos, chosen >= Level::Warn) << shown;
        EXPECT_EQ(shown.find("[t] some news") != std::string::npos, chosen >= Level::Info) << shown;
        EXPECT_EQ(shown.find("[debug] 1,2") != std::string::npos, chosen >= Level::Debug) << shown;
        ASSERT_EQ(traced.size(), 4u);
        EXPECT_NE(traced[0].find("\"level\":\"error\""), std::string::npos) << traced[0];
        EXPECT_NE(traced[1].find("\"level\":\"warn\""), std::string::npos) << traced[1];
        EXPECT_NE(traced[2].find("\"level\":\"info\""), std::string::npos) << traced[2];
        EXPECT_NE(traced[3].find("\"level\":\"debug\""), std::string::npos) << traced[3];
    }
    reef::log::setLevel(Level::Warn);
    reef::trace::setSink(nullptr);
}

TEST(LogLevel, NamesRoundTrip) {
    for (Level l : {Level::Error, Level::Warn, Level::Info, Level::Debug}) {
        // For Error this start value would already match, so the returned flag has to be checked
        // as well.
        Level back = Level::Error;
        ASSERT_TRUE(reef::log::levelByName(reef::log::levelName(l), back));
        EXPECT_EQ(back, l);
    }
    // A failed lookup must leave the caller's level as it was.
    Level unchanged = Level::Info;
    EXPECT_FALSE(reef::log::levelByName("verbose", unchanged));
    EXPECT_EQ(unchanged, Level::Info);
}

}  // namespace
