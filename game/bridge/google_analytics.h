#pragma once
// The game's side of the host's analytics service. Unlike the ad calls, a
// method the host lacks is logged under "GoogleAnalyticsJni".
#include <string_view>

class GoogleAnalytics {
public:
    static void setTrackUncaughtExceptions(bool on);
    static void setDispatchInterval(int seconds);
    static void setTrackerWithTrackingId(std::string_view trackingId);
    static void sendScreen(std::string_view screenName);
    static void sendEvent(std::string_view category, std::string_view action, std::string_view label,
                          int value);
    static void setCustomDimension(int index, std::string_view value);
};
