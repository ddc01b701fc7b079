#pragma once
// Starts a Java host inside this process (desktop program and tests): the
// VM with the given class path, then the native callbacks bound to it.
#include <string>
#include <vector>

// False, with a log line, when the VM does not start or the host's
// AndroidJNI class cannot take the callbacks.
bool startJavaHost(const std::string& classPath, const std::vector<std::string>& vmOptions = {});
