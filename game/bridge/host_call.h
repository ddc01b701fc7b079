#pragma once
// One call into the host: a static void Java method of a host class. Every
// attempt leaves a "host" trace event, found or not, VM or not.
#include <initializer_list>
#include <string_view>
#include <variant>

namespace bridge {

// Argument of a host call: Java boolean, int or String.
using HostArg = std::variant<bool, int, std::string_view>;

// Looks the method up in the host class named simpleClass, converts the
// arguments, calls it and drops the local references. False when the
// method was not found (then nothing was called).
bool callHost(std::string_view simpleClass, const char* method, const char* signature,
              std::initializer_list<HostArg> args = {});

}  // namespace bridge
