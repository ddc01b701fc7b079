#pragma once
// Tagged debug log: standard error and the trace ("log" events). Outside
// text must go in as an argument, never as the format.
#include <functional>
#include <string_view>

namespace reef::log {

void write(std::string_view tag, std::string_view text);
// printf-style; the format must be a literal of the caller.
void printf(const char* tag, const char* fmt, ...) __attribute__((format(printf, 2, 3)));
// The engine's own debug log (tag "debug").
void debugf(const char* fmt, ...) __attribute__((format(printf, 1, 2)));

// Standard error echo on or off (tests and headless runs keep it quiet).
void setEcho(bool on);
// Extra observer of every line (tests read lines back through it).
using Observer = std::function<void(std::string_view tag, std::string_view text)>;
void setObserver(Observer o);

}  // namespace reef::log
