/*
 * Builds the inside of a JSON object as text: each add writes a key and then one value, in call
 * order, and returns the report so calls can be chained.
 */
#include "engine/automation/inspect.h"

#include "engine/platform/trace.h"

namespace reef {

void StateReport::key(std::string_view k) {
    // A comma goes before every field but the first. Repeated keys are not merged.
    if (!fields_.empty()) fields_ += ',';
    trace::appendJsonString(fields_, k);
    fields_ += ':';
}

StateReport& StateReport::add(std::string_view k, bool v) {
    key(k);
    fields_ += v ? "true" : "false";
    return *this;
}

StateReport& StateReport::add(std::string_view k, int v) {
    key(k);
    fields_ += std::to_string(v);
    return *this;
}

StateReport& StateReport::add(std::string_view k, unsigned v) {
    key(k);
    fields_ += std::to_string(v);
    return *this;
}

StateReport& StateReport::add(std::string_view k, double v) {
    key(k);
    trace::appendJsonNumber(fields_, v);
    return *this;
}

StateReport& StateReport::add(std::string_view k, std::string_view v) {
    key(k);
    trace::appendJsonString(fields_, v);
    return *this;
}

}  // namespace reef
