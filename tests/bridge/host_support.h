#pragma once
// Test access to the Java test host: the calls it received and a way to
// fire the game's callbacks from Java.
#include <string>
#include <vector>

namespace bridge_test {

// The calls the host received since the last drain, one line each, like
// AppActivity.showMore() or Analytics.sendScreen("Bath").
std::vector<std::string> drainHost();

enum class From { MainThread, OtherThread };
// Fires AndroidJNI.<callback>(arg) from Java; arg nullptr passes a null
// String. From::OtherThread returns once that Java thread has ended.
void fireCallback(const char* callback, const char* arg, From from = From::MainThread);

// True when the running host has the analytics class.
bool hostHasAnalytics();

}  // namespace bridge_test
