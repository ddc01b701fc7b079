#include "engine/platform/trace.h"

#include <cmath>
#include <cstdio>

namespace reef::trace {
namespace {
Sink g_sink;
double g_time = 0;
}  // namespace

void setSink(Sink sink) { g_sink = std::move(sink); }
const Sink& sink() { return g_sink; }
bool enabled() { return static_cast<bool>(g_sink); }
void toStream(std::FILE* f) {
    if (!f) { g_sink = nullptr; return; }
    g_sink = [f](std::string_view line) {
        std::fwrite(line.data(), 1, line.size(), f);
        std::fputc('\n', f);
    };
}
void setTime(double seconds) { g_time = seconds; }
double time() { return g_time; }

void appendJsonString(std::string& out, std::string_view s) {
    out += '"';
    for (unsigned char c : s) {
        switch (c) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            default:
                if (c < 0x20) {
                    char buf[8];
                    std::snprintf(buf, sizeof buf, "\\u%04x", c);
                    out += buf;
                } else {
                    out += static_cast<char>(c);
                }
        }
    }
    out += '"';
}

void appendJsonNumber(std::string& out, double v) {
    if (!std::isfinite(v)) { out += "null"; return; }
    char buf[32];
    if (v == std::floor(v) && std::fabs(v) < 1e15) {
        std::snprintf(buf, sizeof buf, "%.0f", v);
    } else {
        std::snprintf(buf, sizeof buf, "%.6g", v);
    }
    out += buf;
}

Event::Event(std::string_view ev) : on_(enabled()) {
    if (!on_) return;
    char buf[48];
    std::snprintf(buf, sizeof buf, "{\"t\":%.3f,\"ev\":", g_time);
    line_ = buf;
    appendJsonString(line_, ev);
}

Event::~Event() {
    if (!on_) return;
    line_ += '}';
    if (g_sink) g_sink(line_);
}

void Event::key(std::string_view k) {
    line_ += ',';
    appendJsonString(line_, k);
    line_ += ':';
}

Event& Event::str(std::string_view k, std::string_view v) {
    if (on_) { key(k); appendJsonString(line_, v); }
    return *this;
}
Event& Event::num(std::string_view k, double v) {
    if (on_) { key(k); appendJsonNumber(line_, v); }
    return *this;
}
Event& Event::integer(std::string_view k, std::int64_t v) {
    if (on_) { key(k); line_ += std::to_string(v); }
    return *this;
}
Event& Event::boolean(std::string_view k, bool v) {
    if (on_) { key(k); line_ += v ? "true" : "false"; }
    return *this;
}
Event& Event::null(std::string_view k) {
    if (on_) { key(k); line_ += "null"; }
    return *this;
}
Event& Event::raw(std::string_view k, std::string_view json) {
    if (on_) { key(k); line_ += json; }
    return *this;
}

}  // namespace reef::trace
