// The game's calls reach the right host method with the right arguments,
// and every attempt leaves a "host" trace event.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/jni/jni_helper.h"
#include "game/bridge/demo_class.h"
#include "game/bridge/google_analytics.h"
#include "game/bridge/host_classes.h"
#include "tests/bridge/bridge_fixture.h"
#include "tests/bridge/host_support.h"

namespace bridge_test {
namespace {

// Taken from the bridge, so the expected lines follow the class name it uses.
const std::string kAnalytics(bridge::analyticsClassName());

// One game call and the three forms in which it must show up: the JNI method with its signature,
// the trace event and the host's own record.
struct OutgoingCase {
    const char* name;
    std::function<void()> call;
    std::string hostClass;
    std::string method;
    std::string signature;
    // A complete JSON array, with quotes inside strings escaped.
    std::string argsJson;  // as traced
    // The host writes arguments in its own style, with a space after each comma and inner quotes
    // left as they are: the trace has "say \"hi\"" where the host has "say "hi"".
    std::string received;  // as the host recorded it
};

// Builds the whole line as text, so the order of the fields and the spacing matter. The time is
// 0.000 because the fixture sets the trace clock to 0 and these tests never advance it. The
// arguments go in unquoted, being JSON already; Show_Banner, for one, ends in
// "args":[],"found":true}.
std::string traceLine(const OutgoingCase& c, bool found) {
    return R"({"t":0.000,"ev":"host","class":")" + c.hostClass + R"(","method":")" + c.method +
           R"(","signature":")" + c.signature + R"(","args":)" + c.argsJson +
           R"(,"found":)" + (found ? "true" : "false") + "}";
}

// Names on the two sides often differ: Show_Banner calls adshow, and
// MoreAppBTNOnClickListener(true) calls MoreAppBTNOnClickListenerF without passing its flag. The
// home screen popup turns its flag into a choice between two methods that take no arguments. The
// full screen ad is the one call that goes to AISActivity.
std::vector<OutgoingCase> outgoingCases() {
    // Shared by the two analytics calls that take a single string.
    const std::string str1 = "(Ljava/lang/String;)V";
    return {
        {"getInstance", [] { demoClass::getInstance(); }, "AppActivity", "getInstance", "()V", "[]",
         "AppActivity.getInstance()"},
        {"ShowMoreButton", [] { demoClass::AISPromotion_ShowMoreButton(); }, "AppActivity", "showMore", "()V",
         "[]", "AppActivity.showMore()"},
        {"HideMoreButton", [] { demoClass::AISPromotion_HideMoreButton(); }, "AppActivity", "hideMore", "()V",
         "[]", "AppActivity.hideMore()"},
        {"HomeScreenPopupTrue", [] { demoClass::AISPromotion_ShowHomeScreenPopup(true); }, "AppActivity",
         "mainScreenTrue", "()V", "[]", "AppActivity.mainScreenTrue()"},
        {"HomeScreenPopupFalse", [] { demoClass::AISPromotion_ShowHomeScreenPopup(false); }, "AppActivity",
         "mainScreenFalse", "()V", "[]", "AppActivity.mainScreenFalse()"},
        {"ShowFullScreenAd", [] { demoClass::ShowFullScreenAd(); }, "AISActivity", "showInterstitialAd", "()V",
         "[]", "AISActivity.showInterstitialAd()"},
        {"ShowBanner", [] { demoClass::Show_Banner(); }, "AppActivity", "adshow", "()V", "[]",
         "AppActivity.adshow()"},
        {"MoreAppButtonClick", [] { demoClass::MoreAppBTNOnClickListener(true); }, "AppActivity",
         "MoreAppBTNOnClickListenerF", "()V", "[]", "AppActivity.MoreAppBTNOnClickListenerF()"},
        {"TrackUncaughtExceptions", [] { GoogleAnalytics::setTrackUncaughtExceptions(true); }, kAnalytics,
         "setTrackUncaughtExceptions", "(Z)V", "[true]", kAnalytics + ".setTrackUncaughtExceptions(true)"},
        {"DispatchInterval", [] { GoogleAnalytics::setDispatchInterval(-30); }, kAnalytics,
         "setDispatchInterval", "(I)V", "[-30]", kAnalytics + ".setDispatchInterval(-30)"},
        {"TrackingId", [] { GoogleAnalytics::setTrackerWithTrackingId("UA-1"); }, kAnalytics,
         "setTrackerWithTrackingId", str1, R"(["UA-1"])", kAnalytics + R"(.setTrackerWithTrackingId("UA-1"))"},
        {"SendScreen", [] { GoogleAnalytics::sendScreen("B\xC3\xA4" "der"); }, kAnalytics, "sendScreen", str1,
         "[\"B\xC3\xA4" "der\"]", kAnalytics + ".sendScreen(\"B\xC3\xA4" "der\")"},
        {"SendEvent", [] { GoogleAnalytics::sendEvent("cat", "", "say \"hi\"", 7); }, kAnalytics, "sendEvent",
         "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;I)V", R"(["cat","","say \"hi\"",7])",
         kAnalytics + R"(.sendEvent("cat", "", "say "hi"", 7))"},
        {"CustomDimension", [] { GoogleAnalytics::setCustomDimension(3, "girl"); }, kAnalytics,
         "setCustomDimension", "(ILjava/lang/String;)V", R"([3,"girl"])",
         kAnalytics + R"(.setCustomDimension(3, "girl"))"},
    };
}

// Without this GoogleTest would print the struct as raw bytes.
void PrintTo(const OutgoingCase& c, std::ostream* os) { *os << c.name; }

class Outgoing : public BridgeFixture, public testing::WithParamInterface<OutgoingCase> {};

TEST_P(Outgoing, ReachesTheHostMethodWithItsArguments) {
    const OutgoingCase& c = GetParam();
    c.call();
    // The fixture emptied the host's record beforehand, so this demands exactly one call and no
    // extra ones.
    EXPECT_EQ(drainHost(), std::vector<std::string>{c.received});
    EXPECT_EQ(hostTraces(), std::vector<std::string>{traceLine(c, true)});
    std::vector<LogLine> expected;
    // sendScreen announces itself even when it succeeds; the other calls are silent then.
    if (c.method == "sendScreen") expected.emplace_back("GoogleAnalyticsJni", "called");
    EXPECT_EQ(logs, expected);
}

TEST_P(Outgoing, WithoutVmIsTracedAsNotFoundAndCallsNothing) {
    const OutgoingCase& c = GetParam();
    JavaVM* vm = reef::jni::javaVM();
    // The VM is taken away for the length of the call only, because drainHost needs it to read the
    // host's record.
    reef::jni::setJavaVM(nullptr);
    c.call();
    reef::jni::setJavaVM(vm);
    EXPECT_EQ(drainHost(), std::vector<std::string>{});
    // The event still carries the class, signature and arguments of the attempt; only "found"
    // turns false.
    EXPECT_EQ(hostTraces(), std::vector<std::string>{traceLine(c, false)});
    // Only the analytics wrapper speaks up about a missing method.
    std::vector<LogLine> expected;
    // The order matters: "called" is logged before the lookup fails.
    if (c.method == "sendScreen") expected.emplace_back("GoogleAnalyticsJni", "called");
    if (c.hostClass == kAnalytics) {
        expected.emplace_back("GoogleAnalyticsJni", "Failed to find static method of " + c.method);
    }
    EXPECT_EQ(logs, expected);
}

// The case name becomes the test's suffix, so it has to be unique and must not contain spaces or
// punctuation.
INSTANTIATE_TEST_SUITE_P(Calls, Outgoing, testing::ValuesIn(outgoingCases()),
                         [](const testing::TestParamInfo<OutgoingCase>& info) { return info.param.name; });

using SmallAds = BridgeFixture;

TEST_F(SmallAds, CallNothingAtAll) {
    demoClass::Show_Small_Ad();
    demoClass::Hide_Small_Ad();
    EXPECT_EQ(drainHost(), std::vector<std::string>{});
    // An attempt leaves a trace event even if the method is missing, so an empty list means that
    // these two calls do not even try to reach the host.
    EXPECT_EQ(hostTraces(), std::vector<std::string>{});
}

}  // namespace
}  // namespace bridge_test
