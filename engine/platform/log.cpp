#include "engine/platform/log.h"

#include <cstdarg>
#include <cstdio>
#include <string>

#include "engine/platform/trace.h"

namespace reef::log {
namespace {
bool g_echo = true;
Level g_level = Level::Warn;
Observer g_observer;
constexpr const char* kLevelNames[] = {"error", "warn", "info", "debug"};

void vwrite(const char* tag, Level level, const char* fmt, va_list ap) {
    char buf[1024];
    std::vsnprintf(buf, sizeof buf, fmt, ap);
    write(tag, buf, level);
}
}  // namespace

const char* levelName(Level level) { return kLevelNames[int(level)]; }

bool levelByName(std::string_view name, Level& out) {
    for (int i = 0; i < 4; ++i)
        if (name == kLevelNames[i]) {
            out = Level(i);
            return true;
        }
    return false;
}

void setLevel(Level level) { g_level = level; }
Level level() { return g_level; }

void write(std::string_view tag, std::string_view text, Level level) {
    if (g_echo && level <= g_level)
        std::fprintf(stderr, "[%.*s] %.*s\n", int(tag.size()), tag.data(), int(text.size()), text.data());
    trace::Event("log").str("tag", tag).str("text", text).str("level", levelName(level));
    if (g_observer) g_observer(tag, text);
}

void printf(const char* tag, const char* fmt, ...) {
    va_list ap;
    va_start(ap, fmt);
    vwrite(tag, Level::Warn, fmt, ap);
    va_end(ap);
}

void infof(const char* tag, const char* fmt, ...) {
    va_list ap;
    va_start(ap, fmt);
    vwrite(tag, Level::Info, fmt, ap);
    va_end(ap);
}

void debugf(const char* fmt, ...) {
    va_list ap;
    va_start(ap, fmt);
    vwrite("debug", Level::Debug, fmt, ap);
    va_end(ap);
}

void setEcho(bool on) { g_echo = on; }
void setObserver(Observer o) { g_observer = std::move(o); }

}  // namespace reef::log
