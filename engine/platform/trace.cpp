/*
 * Builds events as JSON text and passes each finished line to one sink. An Event's constructor
 * writes the opening fields, the chained calls append a key and a value each, and the destructor
 * closes the object and emits it. Without a sink at construction, all of these steps do nothing.
 * The sink, the clock and the stream error are globals, so setTime has to run before an event is
 * built for its stamp to be current.
 */
#include "engine/platform/trace.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "engine/platform/utf8.h"

namespace reef::trace {
namespace {
Sink g_sink;
double g_time = 0;
std::string g_streamError;
}  // namespace

void setSink(Sink sink) { g_sink = std::move(sink); }
const Sink& sink() { return g_sink; }
bool enabled() { return static_cast<bool>(g_sink); }
void toStream(std::FILE* f) {
    if (!f) { g_sink = nullptr; return; }
    // A new stream starts without the old one's failure, which would otherwise silence it from the
    // first line.
    g_streamError.clear();
    // The lambda holds the bare stream pointer, so the stream must stay open for as long as this
    // sink is installed.
    g_sink = [f](std::string_view line) {
        if (!g_streamError.empty()) return;
        std::fwrite(line.data(), 1, line.size(), f);
        std::fputc('\n', f);
        if (std::fflush(f) != 0 || std::ferror(f)) g_streamError = std::strerror(errno ? errno : EIO);
    };
}
const std::string& streamError() { return g_streamError; }
void setTime(double seconds) { g_time = seconds; }
double time() { return g_time; }

void appendJsonString(std::string& out, std::string_view s) {
    out += '"';
    for (std::size_t i = 0; i < s.size(); ++i) {
        const auto c = static_cast<unsigned char>(s[i]);
        if (c >= 0x80) {
            // One whole character, or U+FFFD for a byte that starts none.
            const std::size_t n = utf8::charLength(s, i);
            if (n == 0) out += "\xEF\xBF\xBD";
            else out.append(s.substr(i, n));
            // The loop adds one itself: a three-byte character moves on by 2 here and 1 there, a
            // bad byte by the loop's step alone.
            i += n == 0 ? 0 : n - 1;
            continue;
        }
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
    // JSON has no form for NaN or infinity.
    if (!std::isfinite(v)) { out += "null"; return; }
    char buf[32];
    // Whole numbers keep all their digits this way; %.6g would turn 1234567 into 1.23457e+06.
    if (v == std::floor(v) && std::fabs(v) < 1e15) {
        std::snprintf(buf, sizeof buf, "%.0f", v);
    } else {
        std::snprintf(buf, sizeof buf, "%.6g", v);
    }
    out += buf;
}

// Decided once, so a sink installed halfway through never receives a line without its beginning.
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
    // The sink may have been removed since construction, and calling an empty std::function
    // throws.
    if (g_sink) g_sink(line_);
}

void Event::key(std::string_view k) {
    // A comma is right even for the first added field, since "t" and "ev" are already in the line.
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
    // Does not go through double, which would lose digits above 2^53.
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
