/*
 * Turns script text into a list of commands, or into one error that names its line. parse() cuts
 * the text into lines, takes the first word as the command and lets the matching branch read the
 * rest. The helpers work on views into the caller's text; only names and arguments are copied. The
 * first bad line ends the parse and drops the commands before it, so a caller gets the whole
 * script or nothing.
 */
#include "engine/automation/script.h"

#include <charconv>
#include <cmath>

#include "engine/core/number_text.h"
#include "engine/platform/utf8.h"

namespace reef::script {

namespace {
// Bounds the times that the player rounds to a count of frames: at 60 frames a second a full day
// is 5,184,000 frames.
constexpr double kMaxSeconds = 24.0 * 3600.0;
// Below 2^24, so a whole coordinate within the limit stays exact when the player narrows it to
// float.
constexpr double kMaxCoord = 1.0e6;

std::string_view trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t' || s.front() == '\r')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
    return s;
}

// Takes one word off the front and leaves s at the separator after it. When only blanks are left
// the word is empty, which callers treat as a missing argument.
std::string_view nextWord(std::string_view& s) {
    s = trim(s);
    std::size_t n = 0;
    while (n < s.size() && s[n] != ' ' && s[n] != '\t') ++n;
    std::string_view w = s.substr(0, n);
    s.remove_prefix(n);
    return w;
}

// The whole word has to be a number: "12px" fails because reading stops before the end. Infinity
// and NaN are refused, so the range checks that follow see only finite values.
bool number(std::string_view w, double& out) {
    if (w.empty()) return false;
    const char* b = w.data();
    if (*b == '+') ++b;
    auto r = fromChars(b, w.data() + w.size(), out);
    return r.ec == std::errc() && r.ptr == w.data() + w.size() && std::isfinite(out);
}
}  // namespace

const char* opName(Op op) {
    // Indexed by the enumerator's value, so the names must stand in the order of Op.
    static const char* names[] = {"wait", "tap", "down", "move", "up", "drag", "key", "background",
                                  "foreground", "host", "dump", "screenshot", "quit", "route"};
    return names[int(op)];
}

ParseResult parse(std::string_view text) {
    ParseResult r;
    int lineNo = 0;
    if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
    auto fail = [&](const std::string& msg) {
        r.ok = false;
        r.errorLine = lineNo;
        r.error = "line " + std::to_string(lineNo) + ": " + msg;
        r.commands.clear();
        return r;
    };
    while (!text.empty()) {
        ++lineNo;
        std::size_t nl = text.find('\n');
        std::string_view line = text.substr(0, nl);
        // A last line without a newline takes all that is left, which empties text and ends the
        // loop.
        text.remove_prefix(nl == std::string_view::npos ? text.size() : nl + 1);
        // Cuts at the first '#' wherever it stands, so neither a name nor a host argument can
        // contain one.
        if (std::size_t hash = line.find('#'); hash != std::string_view::npos) line = line.substr(0, hash);
        line = trim(line);
        if (line.empty()) continue;
        if (line.find('\0') != std::string_view::npos) return fail("contains a NUL byte");
        std::string_view rest = line;
        std::string word(nextWord(rest));
        Command c;
        c.line = lineNo;
        // True only for exactly n numbers with nothing after them. No command asks for more than
        // the five that Command::a holds.
        auto numbers = [&](int n, Op op) -> bool {
            c.op = op;
            for (int i = 0; i < n; ++i) {
                std::string_view w = nextWord(rest);
                if (!number(w, c.a[i])) return false;
            }
            return trim(rest).empty();
        };
        bool good = true;
        if (word == "wait") good = numbers(1, Op::Wait) && c.a[0] >= 0 && c.a[0] <= kMaxSeconds;
        else if (word == "tap") good = numbers(2, Op::Tap);
        else if (word == "down") good = numbers(2, Op::Down);
        else if (word == "move") good = numbers(2, Op::Move);
        else if (word == "up") good = numbers(2, Op::Up);
        else if (word == "drag") good = numbers(5, Op::Drag) && c.a[4] >= 0 && c.a[4] <= kMaxSeconds;
        else if (word == "key") {
            c.op = Op::KeyBack;
            good = nextWord(rest) == "back" && trim(rest).empty();
        } else if (word == "background" || word == "foreground" || word == "dump" || word == "quit") {
            c.op = word == "background" ? Op::Background : word == "foreground" ? Op::Foreground
                 : word == "dump" ? Op::Dump : Op::Quit;
            good = trim(rest).empty();
        } else if (word == "host") {
            c.op = Op::Host;
            c.name = std::string(nextWord(rest));
            // Blanks inside the argument are kept: "host buy big  box" gives the name "buy" and
            // the argument "big  box".
            rest = trim(rest);
            c.hasArg = !rest.empty();
            c.arg = std::string(rest);
            good = !c.name.empty();
        } else if (word == "screenshot") {
            c.op = Op::Screenshot;
            c.name = std::string(nextWord(rest));
            // A plain name: it becomes a file in the screenshot folder.
            good = !c.name.empty() && trim(rest).empty() && c.name.find('/') == std::string::npos &&
                   c.name != "." && c.name != "..";
        } else if (word == "route") {
            c.op = Op::Route;
            c.name = std::string(nextWord(rest));
            good = !c.name.empty() && trim(rest).empty();
        } else {
            return fail("unknown command " + utf8::quoted(word));
        }
        // Checks points only: the fifth number of a drag is its time and was checked above.
        if (good && (c.op == Op::Tap || c.op == Op::Down || c.op == Op::Move || c.op == Op::Up || c.op == Op::Drag))
            for (int i = 0; i < (c.op == Op::Drag ? 4 : 2); ++i)
                if (std::fabs(c.a[i]) > kMaxCoord) good = false;
        if (!good) return fail("bad arguments for " + utf8::quoted(word));
        r.commands.push_back(std::move(c));
    }
    return r;
}

}  // namespace reef::script
