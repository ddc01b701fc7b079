/*
 * Passes a call to the host of this build and traces the attempt. callHost packs its arguments
 * into a HostCall and hands over traceLookup, which the host calls once it knows whether the
 * method was found.
 */
#include "game/bridge/host_call.h"

#include <string>

#include "engine/platform/trace.h"

namespace bridge {

std::string hostArgsJson(std::initializer_list<HostArg> args) {
    std::string out = "[";
    for (const HostArg& arg : args) {
        // The text starts as "[", so a size above 1 means an element is already there: {true, 5}
        // gives [true,5] and an empty list gives [].
        if (out.size() > 1) out += ',';
        if (const bool* b = std::get_if<bool>(&arg)) {
            out += *b ? "true" : "false";
        } else if (const int* i = std::get_if<int>(&arg)) {
            out += std::to_string(*i);
        } else {
            reef::trace::appendJsonString(out, std::get<std::string_view>(arg));
        }
    }
    return out + "]";
}

namespace {

void traceLookup(const HostCall& c, bool found) {
    reef::trace::Event("host")
        .str("class", c.simpleClass)
        .str("method", c.method)
        .str("signature", c.signature)
        .raw("args", hostArgsJson(c.args))
        .boolean("found", found);
}

}  // namespace

bool callHost(std::string_view simpleClass, const char* method, const char* signature,
              std::initializer_list<HostArg> args) {
    return host().call({simpleClass, method, signature, args}, &traceLookup);
}

}  // namespace bridge
