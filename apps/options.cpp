/*
 * Turns the command line into an Options record and holds the help text. The parser walks argv
 * once, left to right: it splits off an inline "=value", matches the name in an if chain, and lets
 * the branches fetch their value through one shared lambda. The first bad argument ends the walk
 * with a message, and fields filled before it stay filled, so the record is complete only when no
 * message comes back. Numbers pass through two strict helpers that take the whole text or refuse
 * it. A value option given twice keeps the later value.
 */
#include "apps/options.h"

#include "engine/platform/log.h"

#include <charconv>
#include <cmath>
#include <cstring>
#include <string_view>

#include "engine/core/number_text.h"
#include "engine/platform/utf8.h"

namespace {
// Longest run in game seconds: its frame count must fit a whole number.
constexpr double kMaxRunSeconds = 1e9;

// Succeeds only if the number uses up the whole text: "10" passes, "10s" stops at the 's' and
// fails. The finite check matters to the callers, since a NaN compares false both ways and would
// slip through their range tests.
bool toDouble(std::string_view s, double& v) {
    auto r = reef::fromChars(s.data(), s.data() + s.size(), v);
    return r.ec == std::errc() && r.ptr == s.data() + s.size() && std::isfinite(v);
}
// An unsigned from_chars takes no sign and no leading space, so "-1" fails instead of wrapping to
// a huge number. Empty text fails too, and so does 18446744073709551616, one past the 64-bit
// range.
bool toU64(std::string_view s, std::uint64_t& v) {
    auto r = std::from_chars(s.data(), s.data() + s.size(), v);
    return r.ec == std::errc() && r.ptr == s.data() + s.size();
}
}  // namespace

// One literal joined at build time; the #ifdef picks the lines on data folders and the Java host
// for the platform. Limits and defaults are typed out here by hand, so a change to parseOptions or
// to the defaults in Options needs the same change in this text.
const char* helpText() {
    return "Usage: lagoonetta [options]\n"
           "\n"
           "Plays Lagoonetta, a princess care game: a bath, a pool, a spa and a dance party.\n"
           "Opens a 1024x768 window where there is a display; with --headless it runs on a\n"
           "virtual clock (1/60 s a frame) as fast as the machine allows.\n"
           "\n"
           "Options:\n"
           "  --headless            no window, no sound; virtual clock\n"
           "  --seconds S           stop after S seconds of game time\n"
           "  --script FILE         drive input from a script (see README: Scripts)\n"
           "  --trace FILE          write the JSON Lines trace to FILE ('-' = standard output;\n"
           "                        a FIFO must have its reader already)\n"
           "  --seed N              seed of the random source (default 1)\n"
           "  --window WxH          frame size in pixels (default 1024x768)\n"
           "  --assets DIR          your own art: files in DIR are used in place of the built-in\n"
           "                        pack's files of the same name (see README: Your own art)\n"
#ifdef _WIN32
           "  --data-dir DIR        where settings live (default %APPDATA%\\Lagoonetta)\n"
           "  --screenshot-dir DIR  where the script command 'screenshot NAME' writes NAME.png\n"
           "  --java-host           accepted, but this build has no Java host: host calls are not found\n"
#else
           "  --data-dir DIR        where settings live (default $XDG_DATA_HOME/lagoonetta,\n"
           "                        or ~/.local/share/lagoonetta when that is unset, or\n"
           "                        $TMPDIR/lagoonetta-UID without HOME either)\n"
           "  --screenshot-dir DIR  where the script command 'screenshot NAME' writes NAME.png\n"
           "  --java-host           start an embedded Java VM with the desktop host classes\n"
#endif
           "  --start SCREEN        go straight to a screen after start-up (the screens are listed below)\n"
           "  --monkey SECONDS      play SECONDS of seeded random input, checking invariants\n"
           "  --log-level LEVEL     error, warn (default), info or debug: which log lines reach\n"
           "                        standard error (the trace records them all)\n"
           "  --stats               print start-up and frame figures to standard error at the end\n"
           "  --labels              write each image's file name over it (F2 in the window turns it on and off)\n"
           "  --frame-times FILE    on the virtual clock, draw every frame as a window without a GPU\n"
           "                        draws it and write each frame's wall time (ms) to FILE\n"
           "  --check-display       exit 0 when a window can be opened here, 1 (saying why) when not\n"
           "  --version             print the version and exit\n"
           "  --help                show this text\n"
           "\n"
           "A headless run ends when its script ends or after --seconds, whichever comes first\n"
           "(60 s without either). Exit status: 0 when the run ends, 1 when it failed (a trace\n"
           "that could not be written, a broken monkey invariant), 2 for bad input (an option,\n"
           "a script), 128+N when stopped by signal N (Ctrl+C: 130) with the trace complete.\n"
           "Options take their value as --name VALUE or --name=VALUE.\n"
           "Keys in a window: F11 or Alt+Enter toggles fullscreen; F2 the file names (--labels);\n"
           "Escape is the back key.\n";
}

// Returns nothing on success, or the message for the first bad argument. --help and --version just
// set flags, so the walk goes on and a later bad option still gives an error.
std::optional<std::string> parseOptions(int argc, char** argv, Options& o) {
    for (int i = 1; i < argc; ++i) {
        std::string_view a = argv[i];
        // --name=value as well as --name value.
        std::optional<std::string_view> inlineValue;
        // Cuts at the first '=' only, so "--script=a=b" names the value "a=b". Arguments without
        // the two dashes are left whole: "-h=1" matches no option and is reported as unknown.
        if (const auto eq = a.find('='); a.starts_with("--") && eq != std::string_view::npos) {
            inlineValue = a.substr(eq + 1);
            a = a.substr(0, eq);
        }
        // Set as soon as a branch asks for a value, which lets the check at the end of the loop
        // body spot a plain flag that was handed one.
        bool valueTaken = false;
        // Fetches the current option's value, inline form first. Call it at most once per option,
        // because the second form moves i past the argument it takes.
        auto value = [&](std::string_view& v) -> bool {
            valueTaken = true;
            if (inlineValue) {
                v = *inlineValue;
                return true;
            }
            // The option was the last argument, so there is nothing to take; the caller turns
            // false into its own message.
            if (i + 1 >= argc) return false;
            // The next argument is taken whatever it looks like, which is what lets "--trace -"
            // work.
            v = argv[++i];
            return true;
        };
        std::string_view v;
        if (a == "--help" || a == "-h") o.help = true;
        else if (a == "--version") o.version = true;
        else if (a == "--headless") o.headless = true;
        else if (a == "--java-host") o.javaHost = true;
        else if (a == "--stats") o.stats = true;
        else if (a == "--labels") o.labels = true;
        else if (a == "--check-display") o.checkDisplay = true;
        else if (a == "--log-level") {
            // The short-circuit keeps levelByName from seeing an unset v when no value was given.
            if (!value(v) || !reef::log::levelByName(v, o.logLevel)) return "--log-level needs error, warn, info or debug";
        }
        else if (a == "--seconds") {
            double s = 0;
            // Zero is accepted here, while --monkey below insists on more than zero.
            if (!value(v) || !toDouble(v, s) || s < 0 || s > kMaxRunSeconds)
                return "--seconds needs a number of seconds from 0 to 1000000000";
            o.seconds = s;
        } else if (a == "--monkey") {
            double s = 0;
            if (!value(v) || !toDouble(v, s) || s <= 0 || s > kMaxRunSeconds)
                return "--monkey needs a number of seconds above 0, at most 1000000000";
            o.monkey = s;
        } else if (a == "--seed") {
            // Parses straight into o.seed. seedGiven records that the user chose it, since a seed
            // of 1 looks the same as the default.
            if (!value(v) || !toU64(v, o.seed)) return "--seed needs a whole number >= 0";
            o.seedGiven = true;
        } else if (a == "--window") {
            if (!value(v)) return "--window needs WxH, for example 1024x768";
            auto x = v.find('x');
            std::uint64_t w = 0, h = 0;
            // For "1024x768" x is 4, giving w = 1024 and h = 768. "1024x" leaves an empty height
            // and "1024x768x2" leaves "768x2"; toU64 refuses both. The sides are compared as
            // 64-bit numbers, so an oversized one is caught before the narrowing to int below.
            if (x == std::string_view::npos || !toU64(v.substr(0, x), w) || !toU64(v.substr(x + 1), h) || w < 16 ||
                h < 16 || w > 16384 || h > 16384)
                return "--window needs WxH with sides from 16 to 16384, for example 1024x768";
            o.width = int(w);
            o.height = int(h);
        } else if (a == "--start") {
            // Only emptiness is checked here; whether the screen exists is settled when the
            // Session is built.
            if (!value(v) || v.empty()) return "--start needs a screen name (see --help)";
            o.startScreen = std::string(v);
        } else if (a == "--script" || a == "--trace" || a == "--assets" || a == "--data-dir" ||
                   a == "--screenshot-dir" || a == "--frame-times") {
            // An empty text is refused, as in "--trace=", because an empty string in these fields
            // means the option was not given.
            if (!value(v) || v.empty()) return std::string(a) + " needs a value";
            std::string s(v);
            if (a == "--script") o.script = s;
            else if (a == "--trace") o.trace = s;
            else if (a == "--assets") o.assets = s;
            else if (a == "--data-dir") o.dataDir = s;
            else if (a == "--frame-times") o.frameTimes = s;
            else o.screenshotDir = s;
        } else {
            return "unknown option " + reef::utf8::quoted(a) + " (try --help)";
        }
        // Catches "--headless=1": the flag branch has already run, but it never asked for the
        // value.
        if (inlineValue && !valueTaken) return std::string(a) + " takes no value";
    }
    return std::nullopt;
}
