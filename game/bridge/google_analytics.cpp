/*
 * Forwards analytics requests to static void methods of the host's analytics class. Each public
 * method pairs a method name with its JNI signature and arguments, and the shared call() sends
 * them through bridge::callHost. Nothing is returned to the game, so a failed lookup shows only in
 * the log.
 */
#include "game/bridge/google_analytics.h"

#include <initializer_list>

#include "engine/platform/log.h"
#include "game/bridge/host.h"
#include "game/bridge/host_call.h"
#include "game/bridge/host_classes.h"

namespace {

constexpr const char* kTag = "GoogleAnalyticsJni";

void call(const char* method, const char* signature, std::initializer_list<bridge::HostArg> args) {
    // Without a Java host every lookup fails, and that is expected.
    if (!bridge::callHost(bridge::analyticsClassName(), method, signature, args)) {
        // With a host attached, a miss means that the class, name or signature does not match, so
        // it is logged through printf and not infof.
        if (bridge::host().attached()) reef::log::printf(kTag, "Failed to find static method of %s", method);
        else reef::log::infof(kTag, "Failed to find static method of %s", method);
    }
}

}  // namespace

void GoogleAnalytics::setTrackUncaughtExceptions(bool on) {
    call("setTrackUncaughtExceptions", "(Z)V", {on});
}

void GoogleAnalytics::setDispatchInterval(int seconds) { call("setDispatchInterval", "(I)V", {seconds}); }

void GoogleAnalytics::setTrackerWithTrackingId(std::string_view trackingId) {
    call("setTrackerWithTrackingId", "(Ljava/lang/String;)V", {trackingId});
}

void GoogleAnalytics::sendScreen(std::string_view screenName) {
    reef::log::write(kTag, "called", reef::log::Level::Debug);
    call("sendScreen", "(Ljava/lang/String;)V", {screenName});
}

void GoogleAnalytics::sendEvent(std::string_view category, std::string_view action, std::string_view label,
                                int value) {
    // Three strings, then an int: the host takes the values by position, so the signature and the
    // list below must change together.
    call("sendEvent", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;I)V",
         {category, action, label, value});
}

void GoogleAnalytics::setCustomDimension(int index, std::string_view value) {
    call("setCustomDimension", "(ILjava/lang/String;)V", {index, value});
}
