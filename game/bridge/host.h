#pragma once
// Where the game's calls out go. The build links one host: the Java host
// over JNI (jni_host.cpp) on desktops and devices, the page's JavaScript
// host object (web_host.cpp) in a browser.
#include <initializer_list>
#include <string_view>
#include <variant>

namespace bridge {

// Argument of a host call: boolean, int or string.
using HostArg = std::variant<bool, int, std::string_view>;

// A static void method of a host class, its signature in JNI form.
struct HostCall {
    std::string_view simpleClass;
    const char* method;
    const char* signature;
    std::initializer_list<HostArg> args;
};

class Host {
public:
    virtual ~Host() = default;
    // Looks the method up, tells looked whether it was found (before it
    // runs, so what it causes comes after), then calls it. False when the
    // host has no such method: nothing was done.
    virtual bool call(const HostCall& c, void (*looked)(const HostCall&, bool found)) = 0;
    // Whether a host that takes calls is there at all (without one, every
    // lookup fails, and that is expected).
    virtual bool attached() const = 0;
};

// The host this build talks to.
Host& host();

}  // namespace bridge
