#pragma once
// One call into the host: a static void method of a host class. Every
// attempt leaves a "host" trace event, found or not, host or not.
#include <initializer_list>
#include <string>
#include <string_view>

#include "game/bridge/host.h"

namespace bridge {

// Hands the call to the host (see host.h). False when the method was not
// found (then nothing was called).
// The arguments as a JSON list (strings escaped), as traced.
std::string hostArgsJson(std::initializer_list<HostArg> args);

bool callHost(std::string_view simpleClass, const char* method, const char* signature,
              std::initializer_list<HostArg> args = {});

}  // namespace bridge
