#include "engine/platform/log.h"

#include <cstdarg>
#include <cstdio>
#include <string>

#include "engine/platform/trace.h"

namespace reef::log {
namespace {
bool g_echo = true;
Observer g_observer;

void vwrite(const char* tag, const char* fmt, va_list ap) {
    char buf[1024];
    std::vsnprintf(buf, sizeof buf, fmt, ap);
    write(tag, buf);
}
}  // namespace

void write(std::string_view tag, std::string_view text) {
    if (g_echo) std::fprintf(stderr, "[%.*s] %.*s\n", int(tag.size()), tag.data(), int(text.size()), text.data());
    trace::Event("log").str("tag", tag).str("text", text);
    if (g_observer) g_observer(tag, text);
}

void printf(const char* tag, const char* fmt, ...) {
    va_list ap;
    va_start(ap, fmt);
    vwrite(tag, fmt, ap);
    va_end(ap);
}

void debugf(const char* fmt, ...) {
    va_list ap;
    va_start(ap, fmt);
    vwrite("debug", fmt, ap);
    va_end(ap);
}

void setEcho(bool on) { g_echo = on; }
void setObserver(Observer o) { g_observer = std::move(o); }

}  // namespace reef::log
