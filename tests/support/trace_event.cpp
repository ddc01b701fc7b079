/*
 * Turns one line of JSON trace text into a TraceEvent with a small scanner. parseTraceEvent walks
 * the pairs of the outer object and shares one index with readString and readRaw, which move it
 * past what they read. Nested lists and objects stay as text, and a malformed line ends the walk
 * with the fields found so far.
 */
#include "tests/support/trace_event.h"

#include <cstdlib>

namespace {

// Three bytes are enough because four hex digits reach 0xFFFF at most. For example, 0xE9 takes the
// middle branch and becomes C3 A9.
void appendUtf8(std::string& out, unsigned c) {
    if (c < 0x80) {
        out += char(c);
    } else if (c < 0x800) {
        out += char(0xC0 | (c >> 6));
        out += char(0x80 | (c & 0x3F));
    } else {
        out += char(0xE0 | (c >> 12));
        out += char(0x80 | ((c >> 6) & 0x3F));
        out += char(0x80 | (c & 0x3F));
    }
}

// Reads a JSON string at s[i] == '"'; leaves i after its closing quote.
std::string readString(std::string_view s, std::size_t& i) {
    std::string out;
    for (++i; i < s.size() && s[i] != '"'; ++i) {
        if (s[i] != '\\' || i + 1 >= s.size()) {
            out += s[i];
            continue;
        }
        const char e = s[++i];
        switch (e) {
            case 'n': out += '\n'; break;
            case 't': out += '\t'; break;
            case 'r': out += '\r'; break;
            case 'b': out += '\b'; break;
            case 'f': out += '\f'; break;
            case 'u':
                // Here i is on the u. Adding 4 leaves it on the last digit, and the loop's own
                // step moves on.
                if (i + 4 < s.size()) {
                    appendUtf8(out, unsigned(std::strtoul(std::string(s.substr(i + 1, 4)).c_str(), nullptr, 16)));
                    i += 4;
                }
                break;
            default: out += e;  // \" \\ \/
        }
    }
    // If the closing quote is missing, i ends beyond the text, so callers compare with >= before
    // they read.
    ++i;
    return out;
}

// Any other value, as written: up to the comma or brace that ends it.
std::string readRaw(std::string_view s, std::size_t& i) {
    const std::size_t from = i;
    int depth = 0;
    for (; i < s.size(); ++i) {
        const char c = s[i];
        if (c == '"') {
            // Strings are skipped whole so that commas and brackets inside them do not count:
            // [1,"a,b"] stays one value. The step back cancels the loop's increment.
            readString(s, i);
            --i;
        } else if (c == '[' || c == '{') {
            ++depth;
        } else if (c == ']' || c == '}') {
            // At depth 0 this bracket closes the enclosing object, so it is left unread.
            if (depth == 0) break;
            --depth;
        } else if (c == ',' && depth == 0) {
            break;
        }
    }
    return std::string(s.substr(from, i - from));
}

}  // namespace

bool TraceEvent::has(std::string_view key) const {
    for (const auto& [k, v] : fields)
        if (k == key) return true;
    return false;
}

std::string TraceEvent::field(std::string_view key) const {
    // The first field wins when a key is repeated.
    for (const auto& [k, v] : fields)
        if (k == key) return v;
    return {};
}

double TraceEvent::number(std::string_view key) const { return std::strtod(field(key).c_str(), nullptr); }

TraceEvent parseTraceEvent(std::string_view line) {
    TraceEvent e;
    std::size_t i = line.find('{');
    if (i == std::string_view::npos) return e;
    ++i;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == ',')) ++i;
        if (i >= line.size() || line[i] != '"') break;
        std::string key = readString(line, i);
        if (i >= line.size() || line[i] != ':') break;
        ++i;
        std::string value = i < line.size() && line[i] == '"' ? readString(line, i) : readRaw(line, i);
        e.fields.emplace_back(std::move(key), std::move(value));
    }
    // Without a time the event gets -1, because number() would give 0, which is a valid time.
    e.t = e.has("t") ? e.number("t") : -1;
    e.ev = e.field("ev");
    return e;
}
