/*
 * Picks the sound requests out of a trace by searching each line's text, without a full JSON
 * parser. readSoundEvents takes one line at a time and asks stringField and numberField for its
 * fields; both find their place through valueAt. A field that is absent or of the wrong kind comes
 * back as nullopt, which the reader turns into a default or, for the name and time, into a skipped
 * line.
 */
#include "tools/mix_replay/trace_sound_events.h"

#include <cstdlib>
#include <set>

namespace mixreplay {

namespace {
// Where the value of "key" starts, or npos.
std::size_t valueAt(const std::string& line, const std::string& key) {
    // The colon must follow the quote directly, with no space. Keys quoted inside a string value
    // don't match, since their closing quote has a backslash before it.
    const std::string quoted = "\"" + key + "\":";
    const auto at = line.find(quoted);
    return at == std::string::npos ? at : at + quoted.size();
}
}  // namespace

std::optional<std::string> stringField(const std::string& line, const std::string& key) {
    auto at = valueAt(line, key);
    if (at == std::string::npos || at >= line.size() || line[at] != '"') return std::nullopt;
    std::string out;
    for (++at; at < line.size(); ++at) {
        const char c = line[at];
        if (c == '"') return out;
        if (c != '\\' || at + 1 >= line.size()) {
            out += c;
            continue;
        }
        const char e = line[++at];
        if (e == 'n') out += '\n';
        else if (e == 't') out += '\t';
        else if (e == 'u' && at + 4 < line.size()) {
            // Four hex digits become one to three UTF-8 bytes: 00e9 is below 0x800 and gives c3
            // a9.
            const long code = std::strtol(line.substr(at + 1, 4).c_str(), nullptr, 16);
            at += 4;
            if (code < 0x80) out += char(code);
            else if (code < 0x800) out += char(0xc0 | (code >> 6)), out += char(0x80 | (code & 0x3f));
            else out += char(0xe0 | (code >> 12)), out += char(0x80 | ((code >> 6) & 0x3f)), out += char(0x80 | (code & 0x3f));
        } else out += e;
    }
    // The line ended before the closing quote, so the partial text is dropped.
    return std::nullopt;
}

std::optional<double> numberField(const std::string& line, const std::string& key) {
    const auto at = valueAt(line, key);
    if (at == std::string::npos) return std::nullopt;
    const char* start = line.c_str() + at;
    char* end = nullptr;
    // strtod stops at the comma or brace after the number; if it reads nothing, as with true or a
    // quoted string, there is no value.
    const double v = std::strtod(start, &end);
    if (end == start) return std::nullopt;
    return v;
}

std::vector<SoundEvent> readSoundEvents(std::istream& in) {
    static const std::set<std::string> kSound = {"music", "music_stop", "effect", "effect_stop", "effects_stop_all",
                                                 "effects_pause_all", "effects_resume_all", "volume"};
    std::vector<SoundEvent> out;
    for (std::string line; std::getline(in, line);) {
        const auto ev = stringField(line, "ev");
        const auto t = numberField(line, "t");
        // An event without a time can't be placed in the replay, so it is skipped like an unknown
        // name.
        if (!ev || !t || !kSound.count(*ev)) continue;
        SoundEvent e;
        e.t = *t;
        e.ev = *ev;
        e.file = stringField(line, "file").value_or("");
        e.loop = line.find("\"loop\":true") != std::string::npos;
        e.id = unsigned(numberField(line, "id").value_or(0));
        e.pan = float(numberField(line, "pan").value_or(0));
        // Gain, pitch and value default to 1, so a line without them doesn't fall silent.
        e.gain = float(numberField(line, "gain").value_or(1));
        e.pitch = float(numberField(line, "pitch").value_or(1));
        e.channel = stringField(line, "channel").value_or("");
        e.value = float(numberField(line, "value").value_or(1));
        out.push_back(std::move(e));
    }
    return out;
}

}  // namespace mixreplay
