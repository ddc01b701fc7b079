/*
 * Makes one MP3 per sound entry by running outside programs. findSoundTools looks up their paths;
 * makeSound then has espeak-ng speak the look, or sox play the arguments from soxRecipe, into a
 * temporary WAV that lame encodes. run waits for each program and throws when it fails, which
 * stops the chain before the target is touched. An empty path means the tool was not found, which
 * missingFor can tell before makeSound is called.
 */
#include "sound_maker.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <sstream>
#include <stdexcept>

#include "output_file.h"

extern char** environ;

namespace lagoonetta::assets {
namespace {

std::string findInPath(const std::string& program) {
    const char* path = std::getenv("PATH");
    std::stringstream dirs(path ? path : "/usr/bin:/bin");
    std::string dir;
    while (std::getline(dirs, dir, ':')) {
        // An empty PATH element stands for the current folder.
        auto candidate = (dir.empty() ? std::string(".") : dir) + "/" + program;
        if (::access(candidate.c_str(), X_OK) == 0) return candidate;
    }
    return {};
}

// Runs program with args; its standard output is dropped, errors still show.
void run(const std::string& program, const std::vector<std::string>& args) {
    // argv only borrows the characters of program and args, so both have to outlive the spawn; the
    // list must end in a null pointer.
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(program.c_str()));
    for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    int rc = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // posix_spawn returns the error number instead of setting errno.
    if (rc != 0) throw std::runtime_error("cannot start " + program + ": " + std::strerror(rc));
    int status = 0;
    // A signal can interrupt the wait while the child still runs, so EINTR means wait again.
    while (::waitpid(pid, &status, 0) < 0) {
        if (errno != EINTR) throw std::runtime_error("lost track of " + program);
    }
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        throw std::runtime_error(program + " failed (status " + std::to_string(status) + ")");
}

// The same name must give the same seed with every standard library, which std::hash does not
// promise. Overflow wraps as intended for unsigned numbers, and unsigned char keeps bytes above
// 127 from being sign-extended.
std::uint32_t nameSeed(const std::string& s) {
    std::uint32_t h = 2166136261u;
    for (unsigned char c : s) h = (h ^ c) * 16777619u;
    return h;
}

std::string num(double v) {
    std::ostringstream out;
    out << v;
    return out.str();
}

// A plucked melody on a major pentatonic scale, picked from the name so
// each tune differs but stays the same between runs.
std::vector<std::string> melody(const std::string& name, int notes, double noteSeconds, double root) {
    static const double steps[] = {1.0, 1.125, 1.25, 1.5, 1.6667, 2.0};
    std::uint32_t seed = nameSeed(name);
    std::vector<std::string> args;
    for (int i = 0; i < notes; ++i) {
        seed = seed * 1664525u + 1013904223u;
        // The upper bits are used because the lowest bits of such a sequence repeat after a few
        // steps. With root 392, index 2 gives 490 Hz.
        double f = root * steps[(seed >> 16) % 6];
        // A lone colon starts a new sox effects chain, so the notes follow one another: 12 notes
        // of 0.5 s last 6 s.
        if (i > 0) args.push_back(":");
        for (auto a : {std::string("synth"), num(noteSeconds), std::string("pluck"), num(f), std::string("vol"),
                       std::string("0.35")})
            args.push_back(a);
    }
    return args;
}

}  // namespace

std::string SoundTools::missingFor(Kind kind) const {
    std::string missing;
    auto need = [&](const std::string& path, const char* name) {
        if (path.empty()) missing += (missing.empty() ? "" : ", ") + std::string(name);
    };
    if (kind == Kind::Voice) need(espeak, "espeak-ng");
    if (kind == Kind::Effect || kind == Kind::Music) need(sox, "sox");
    if (isSound(kind)) need(lame, "lame");
    return missing;
}

std::string SoundTools::missingAny() const {
    // The needs of a voice already cover espeak-ng and lame, so only sox is left to add.
    std::string missing = missingFor(Kind::Voice);
    if (sox.empty()) missing += (missing.empty() ? "" : ", ") + std::string("sox");
    return missing;
}

SoundTools findSoundTools() { return {findInPath("espeak-ng"), findInPath("sox"), findInPath("lame")}; }

std::vector<std::string> soxRecipe(const Entry& entry) {
    // "word" or "word HZ": the number moves the tone (a pitch, or the filter
    // of the noise recipes), so related effects can be told apart.
    std::istringstream in(entry.look);
    std::string word;
    double hz = 0;
    in >> word >> hz;
    // Without a readable number hz stays 0 and the base applies: "pop" sweeps from 700 to 180 Hz,
    // "pop 500" from 500 to 180.
    auto f = [&](double base) { return num(hz > 0 ? hz : base); };
    if (word == "loop") return melody(entry.name, 16, 0.5, hz > 0 ? hz : 262);  // 8 s, loops cleanly
    if (word == "tune") return melody(entry.name, 12, 0.5, hz > 0 ? hz : 392);  // 6 s of radio music
    // In the recipes with a fade, its stop time repeats the synth length, here 0.15, so change
    // both together.
    if (word == "pop") return {"synth", "0.15", "sine", f(700) + "-180", "fade", "0", "0.15", "0.1", "vol", "0.8"};
    if (word == "click") return {"synth", "0.1", "square", f(1400), "fade", "0", "0.1", "0.09", "vol", "0.3"};
    if (word == "water")
        return {"synth", "0.5", "brownnoise", "lowpass", f(900), "tremolo", "9", "50", "fade", "0.05", "0.5", "0.15"};
    if (word == "rub")
        return {"synth", "0.4", "pinknoise", "bandpass", f(1800), "600h", "tremolo", "7", "70",
                "fade", "0.05", "0.4", "0.1", "vol", "0.7"};
    if (word == "chime") return {"synth", "0.6", "pluck", f(1319), "fade", "0", "0.6", "0.5", "vol", "0.6"};
    if (word == "whoosh")
        return {"synth", "0.4", "pinknoise", "highpass", f(300), "fade", "h", "0.15", "0.4", "0.2", "vol", "0.6"};
    if (word == "horn")
        return {"synth", "0.5", "sawtooth", f(440), "lowpass", "1800", "tremolo", "20", "15",
                "fade", "0.02", "0.5", "0.08", "vol", "0.35"};
    throw std::invalid_argument("unknown sound recipe \"" + word +
                                "\" (loop, tune, pop, click, water, rub, chime, whoosh or horn)");
}

void makeSound(const Entry& entry, const std::filesystem::path& target, const SoundTools& tools) {
    // Both temporaries belong to one target, and their suffixes keep the names apart. This one is
    // never moved, so its destructor deletes the WAV whether or not the encoding works.
    TempFile wav(target, ".wav");
    if (entry.kind == Kind::Voice) {
        // A bright, slightly slow child-friendly voice.
        run(tools.espeak, {"-v", "en-us+f4", "-p", "70", "-s", "150", "-w", wav.path().string(), entry.look});
    } else {
        // -n stands in for an input file, the options after it describe the output, and the recipe
        // has to follow the output name.
        std::vector<std::string> args = {"-q", "-n", "-r", "44100", "-c", "1", "-b", "16", wav.path().string()};
        for (auto& a : soxRecipe(entry)) args.push_back(std::move(a));
        run(tools.sox, args);
    }
    TempFile mp3(target, ".mp3");
    run(tools.lame, {"--quiet", "-m", "m", "-b", entry.kind == Kind::Voice ? "64" : "96", wav.path().string(),
                     mp3.path().string()});
    mp3.moveTo(target);
}

}  // namespace lagoonetta::assets
