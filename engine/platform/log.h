#pragma once
// Tagged log: standard error and the trace ("log" events). Outside text
// must go in as an argument, never as the format.
#include <functional>
#include <string_view>

// MinGW's C99 printf (the build defines __USE_MINGW_ANSI_STDIO) checks as GNU's.
#ifdef __MINGW32__
#define REEF_PRINTF_LIKE gnu_printf
#else
#define REEF_PRINTF_LIKE printf
#endif

namespace reef::log {

// How much a line matters; standard error shows lines up to the chosen
// level, the trace records every line with its level.
enum class Level { Error, Warn, Info, Debug };
const char* levelName(Level level);
bool levelByName(std::string_view name, Level& out);
void setLevel(Level level);  // default Warn
Level level();

void write(std::string_view tag, std::string_view text, Level level = Level::Warn);
// printf-style; the format must be a literal of the caller. Warnings.
void printf(const char* tag, const char* fmt, ...) __attribute__((format(REEF_PRINTF_LIKE, 2, 3)));
// Progress worth knowing but not worth showing by default.
void infof(const char* tag, const char* fmt, ...) __attribute__((format(REEF_PRINTF_LIKE, 2, 3)));
// The engine's own debug log (tag "debug").
void debugf(const char* fmt, ...) __attribute__((format(REEF_PRINTF_LIKE, 1, 2)));

// True the first time `what` is asked since the engine was last reset: a
// problem with one file is said once, not every frame. Past a few thousand
// different ones, false.
bool once(std::string_view what);
// Forgets what was said once (the engine's reset).
void forgetOnce();

// Standard error echo on or off (tests and headless runs keep it quiet).
void setEcho(bool on);
// Extra observer of every line (tests read lines back through it).
using Observer = std::function<void(std::string_view tag, std::string_view text)>;
void setObserver(Observer o);

}  // namespace reef::log
