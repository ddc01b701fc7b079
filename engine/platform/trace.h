#pragma once
// The trace: one JSON object a line ("t" = game seconds, "ev" = kind). It
// is the program's automation interface, so event and field names are
// stable. Anything may emit; a sink decides where lines go.
#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>
#include <string_view>

namespace reef::trace {

using Sink = std::function<void(std::string_view line)>;

// nullptr sink switches the trace off (the default).
void setSink(Sink sink);
// The sink in use (so an observer can wrap it).
const Sink& sink();
bool enabled();
// Writes lines to a stdio stream (not closed by the trace), each one
// flushed as it is written, so a run that is stopped loses nothing.
void toStream(std::FILE* f);
// The reason the stream stopped taking lines (empty while all went out).
// After a failure the trace drops further lines.
const std::string& streamError();
// The game time stamped on every event.
void setTime(double seconds);
double time();

// Appends JSON text for a string, escaped; bad UTF-8 bytes become U+FFFD.
void appendJsonString(std::string& out, std::string_view s);

// Builds one event and emits it when destroyed (if the trace is on).
class Event {
public:
    explicit Event(std::string_view ev);
    ~Event();
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    Event& str(std::string_view key, std::string_view value);
    Event& num(std::string_view key, double value);
    Event& integer(std::string_view key, std::int64_t value);
    Event& boolean(std::string_view key, bool value);
    Event& null(std::string_view key);
    // value must already be valid JSON
    Event& raw(std::string_view key, std::string_view json);

private:
    void key(std::string_view k);
    bool on_;
    std::string line_;
};

// Formats a number the way the trace does (shortest round-trip-ish, finite).
void appendJsonNumber(std::string& out, double v);

}  // namespace reef::trace
