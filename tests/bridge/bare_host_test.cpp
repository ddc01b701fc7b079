// Runs against the host built without the analytics class (the ctest run
// passes --host-classes with that build): analytics calls are logged as
// missing, and the rest of the bridge works as before.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "game/bridge/demo_class.h"
#include "game/bridge/google_analytics.h"
#include "tests/bridge/bridge_fixture.h"
#include "tests/bridge/host_support.h"

namespace bridge_test {
namespace {

class BareHost : public BridgeFixture {
protected:
    void SetUp() override {
        BridgeFixture::SetUp();
        // A skip raised in SetUp keeps the test body from running, while TearDown still does. The
        // base SetUp therefore comes first, so that its TearDown has something to undo.
        if (hostHasAnalytics()) GTEST_SKIP() << "needs the host without the analytics class (--host-classes)";
    }
};

// Builds the expected log entry; the tag is the same for all analytics lines.
LogLine analytics(std::string text) { return {"GoogleAnalyticsJni", std::move(text)}; }

TEST_F(BareHost, SendScreenLogsCalledThenTheMissingMethod) {
    GoogleAnalytics::sendScreen("Title");
    // sendScreen logs "called" before it looks for the method, so it leaves two lines where the
    // calls in the next test leave one.
    EXPECT_EQ(logs, (std::vector<LogLine>{analytics("called"),
                                          analytics("Failed to find static method of sendScreen")}));
    EXPECT_EQ(drainHost(), std::vector<std::string>{});
}

TEST_F(BareHost, EveryAnalyticsCallLogsItsMissingMethod) {
    // The name is used twice: as the trace label and as the end of the expected message.
    const std::pair<const char*, std::function<void()>> calls[] = {
        {"setTrackUncaughtExceptions", [] { GoogleAnalytics::setTrackUncaughtExceptions(false); }},
        {"setDispatchInterval", [] { GoogleAnalytics::setDispatchInterval(10); }},
        {"setTrackerWithTrackingId", [] { GoogleAnalytics::setTrackerWithTrackingId("UA-1"); }},
        {"sendEvent", [] { GoogleAnalytics::sendEvent("a", "b", "c", 1); }},
        {"setCustomDimension", [] { GoogleAnalytics::setCustomDimension(1, "v"); }},
    };
    for (const auto& [method, call] : calls) {
        SCOPED_TRACE(method);
        // The fixture gathers lines for the whole test; without clearing, the second call would be
        // compared against two lines.
        logs.clear();
        call();
        EXPECT_EQ(logs, std::vector<LogLine>{analytics(std::string("Failed to find static method of ") + method)});
    }
    // One drain after the loop covers all five calls.
    EXPECT_EQ(drainHost(), std::vector<std::string>{});
}

TEST_F(BareHost, AdCallsStillReachTheHost) {
    demoClass::Show_Banner();
    // The counterpart to the tests above: an advertising call still arrives and logs nothing.
    EXPECT_EQ(drainHost(), std::vector<std::string>{"AppActivity.adshow()"});
    EXPECT_EQ(logs, std::vector<LogLine>{});
}

}  // namespace
}  // namespace bridge_test
