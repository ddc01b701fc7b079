/*
 * Sends each message to up to three places: stderr, the trace and the observer. The printf-style
 * calls format through vwrite, which ends in write just as a direct call does. Echo and level
 * decide only about stderr, so a debug line hidden there still goes to the other two. A separate
 * set remembers what was already said.
 */
#include "engine/platform/log.h"

#include <cstdarg>
#include <cstdio>
#include <set>
#include <string>

#include "engine/platform/trace.h"
#include "engine/platform/utf8.h"

namespace reef::log {
namespace {
bool g_echo = true;
Level g_level = Level::Warn;
Observer g_observer;
std::set<std::string, std::less<>> g_said;
constexpr std::size_t kMaxSaid = 4096;
constexpr const char* kLevelNames[] = {"error", "warn", "info", "debug"};

void vwrite(const char* tag, Level level, const char* fmt, va_list ap) {
    char buf[1024];
    const int n = std::vsnprintf(buf, sizeof buf, fmt, ap);
    if (n < 0) return;
    // vsnprintf returns the full length even when it cuts, so 1023 bytes still fit beside the NUL
    // and 1024 do not. A 1500-byte message keeps about 960 bytes, followed by the note with its
    // full size.
    if (std::size_t(n) < sizeof buf) {
        write(tag, buf, level);
        return;
    }
    // Too long for one line: cut between characters and say so.
    const std::string_view whole(buf, sizeof buf - 1);
    std::string text(whole.substr(0, utf8::cutPoint(whole, sizeof buf - 64)));
    text += "... [cut, " + std::to_string(n) + " bytes in all]";
    write(tag, text, level);
}
}  // namespace

const char* levelName(Level level) { return kLevelNames[int(level)]; }

// out keeps its old value when the name is unknown.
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
    if (g_echo && level <= g_level) {
        // Outside text in a line must not drive the terminal.
        std::string safe;
        utf8::appendValid(safe, text);
        for (char& c : safe)
            if ((static_cast<unsigned char>(c) < 0x20 && c != '\t') || c == 0x7F) c = '?';
        std::fprintf(stderr, "[%.*s] %s\n", int(tag.size()), tag.data(), safe.c_str());
    }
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

bool once(std::string_view what) {
    // A text gets true the first time only. Once 4096 are held, new ones get false too, which
    // bounds the memory until forgetOnce empties the set.
    if (g_said.count(what) || g_said.size() >= kMaxSaid) return false;
    g_said.emplace(what);
    return true;
}

void forgetOnce() { g_said.clear(); }

void setEcho(bool on) { g_echo = on; }
void setObserver(Observer o) { g_observer = std::move(o); }

}  // namespace reef::log
