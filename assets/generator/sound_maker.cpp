/*
 * Makes one finished MP3 from a manifest entry by chaining outside tools through temporary files
 * beside the target. makeSound gets the raw wave from makeRaw, levels it, encodes it and moves the
 * result into place. makeRaw either plays a tune (ABC to MIDI to wave) or follows a recipe for
 * speech, notes or sox synthesis, with optional sox effects after it. soundInputs describes what a
 * sound is made from, and SoundTools tells which programs are absent. A tool that fails ends the
 * work with an exception.
 */
#include "sound_maker.h"


#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <sstream>
#include <stdexcept>

#include "midi_file.h"
#include "output_file.h"
#include "run_tool.h"
#include "sound_levels.h"
#include "wave.h"

namespace lagoonetta::assets {
namespace fs = std::filesystem;

namespace {

constexpr const char* kRecipesFile = "recipes.tsv";
constexpr const char* kVoiceRecipe = "voice";
constexpr double kTuneRingSeconds = 1.0;  // a tune played once keeps this much of its last notes' ring
constexpr double kCodedPeakSlack = 1.03;  // how far coding may lift a peak before it is redone

// Runs program with args; its standard output is dropped, errors still show.
void run(const std::string& program, const std::vector<std::string>& args) {
    if (const int status = runTool(program, args); status != 0)
        throw std::runtime_error(program + " failed (status " + std::to_string(status) + ")");
}

std::string readText(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + file.string());
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

bool isTune(const std::string& look) { return fs::path(look).extension() == ".abc"; }

// "word" or "word HZ": the number moves the tone (a pitch, or the filter
// of the noise recipes), so related effects can be told apart.
struct EffectLook {
    std::string word;
    double hz = 0;
};

// "pop 880" gives the word pop and 880. With no number hz is 0, which makeRaw takes as not asked
// for.
EffectLook effectLook(const std::string& look) {
    std::istringstream in(look);
    EffectLook l;
    in >> l.word >> l.hz;
    return l;
}

const Recipe& recipeFor(const std::string& word, const SoundSources& sources) {
    const Recipe* r = sources.recipes.find(word);
    if (!r) throw std::runtime_error("unknown sound recipe \"" + word + "\" (" + sources.recipes.words() + " in " +
                                     sources.recipes.file().string() + ")");
    return *r;
}

fs::path tunePath(const std::string& look, const SoundSources& sources) {
    const fs::path name(look);
    // A plain file name: the sources are the only place tunes come from.
    if (name.has_parent_path() || name.is_absolute()) throw std::runtime_error("a tune is a file name in " + sources.dir.string());
    return sources.dir / name;
}

// Renders a MIDI file with the General MIDI bank, in floats (nothing clips).
Wave playMidi(const fs::path& midi, const fs::path& target, const SoundTools& tools) {
    TempFile wav(target, ".synth.wav");
    run(tools.fluidsynth, {"-n", "-i", "-q", "-C", "no", "-g", "0.5", "-r", "44100", "-O", "float", "-T", "wav", "-F",
                           wav.path().string(), tools.soundFont, midi.string()});
    return toMono(readWav(wav.path()));
}

// The synthesiser keeps sounding after the last bar while notes ring out. Music folds that ring
// onto its start so that it loops at exactly the length of its bars; other kinds play once, keep
// up to a second of it and fade.
Wave playTune(const Entry& entry, const fs::path& target, const SoundTools& tools, const SoundSources& sources) {
    TempFile midi(target, ".mid");
    run(tools.abc2midi, {tunePath(entry.look, sources).string(), "-o", midi.path().string()});
    const double seconds = tuneSeconds(readText(midi.path()));
    Wave w = playMidi(midi.path(), target, tools);
    // A tune of 8 seconds at 44100 Hz has a period of 352800 frames.
    const auto period = std::size_t(std::lround(seconds * w.rate));
    if (entry.kind == Kind::Music) {
        foldLoop(w, period);
    } else {
        // Frames are used as a sample count here, which holds because playMidi returns one
        // channel.
        w.samples.resize(std::min(w.samples.size(), period + std::size_t(kTuneRingSeconds * w.rate)));
        trimAndFade(w, 0, kTuneRingSeconds / 2);
    }
    return w;
}

// The first argument is "drums" or a program number, and the others are notes. At 440 Hz the note
// "7/0.5/0.25" becomes key 76, starting at half a second and lasting a quarter, with the default
// velocity of 100.
Wave playNotes(const Recipe& recipe, double hz, const fs::path& target, const SoundTools& tools) {
    const bool drums = recipe.args[0] == "drums";
    // 440 Hz is key 69 and each doubling adds 12, so 880 Hz gives 81. The result is rounded to the
    // nearest semitone, and hz must be above zero for the logarithm.
    const int base = int(std::lround(69 + 12 * std::log2(hz / 440)));
    std::vector<Note> notes;
    for (std::size_t i = 1; i < recipe.args.size(); ++i) {
        Note n;
        char slash1 = 0, slash2 = 0, slash3 = 0;
        int semitones = 0;
        std::istringstream in(recipe.args[i]);
        in >> semitones >> slash1 >> n.start >> slash2 >> n.length;
        if (!in || slash1 != '/' || slash2 != '/')
            throw std::runtime_error(recipe.word + ": note \"" + recipe.args[i] + "\" is not SEMITONES/START/LENGTH[/VELOCITY]");
        // When the text ends after the length, slash3 stays 0 and the velocity keeps its default.
        if (in >> slash3 >> n.velocity; slash3 != 0 && slash3 != '/')
            throw std::runtime_error(recipe.word + ": note \"" + recipe.args[i] + "\" has a stray ending");
        // For drums the number is the key itself and picks the instrument, so hz has no effect.
        n.key = drums ? semitones : base + semitones;
        notes.push_back(n);
    }
    TempFile midi(target, ".mid");
    writeFileAtomically(midi.path(), notesMidi(drums ? 0 : std::atoi(recipe.args[0].c_str()), drums, notes));
    return playMidi(midi.path(), target, tools);
}

// The recipe's sox effects after its tool.
Wave applyAfter(Wave w, const Recipe& recipe, double hz, const fs::path& target, const SoundTools& tools) {
    if (recipe.after.empty()) return w;
    TempFile in(target, ".in.wav"), out(target, ".out.wav");
    // Room for filters that add level; the level is set afterwards anyway.
    if (const double peak = measure(w).peak; peak > 0)
        for (float& s : w.samples) s = float(s * 0.5 / peak);
    writeWav(in.path(), w);
    // sox applies format options to the file name that follows them, so these describe the output.
    // Effects have to come after that name, which is why they are appended last.
    std::vector<std::string> args = {"-q", in.path().string(), "-e", "floating-point", "-b", "32", out.path().string()};
    for (auto& a : withTone(recipe.after, hz)) args.push_back(std::move(a));
    run(tools.sox, args);
    return toMono(readWav(out.path()));
}

Wave makeRaw(const Entry& entry, const fs::path& target, const SoundTools& tools, const SoundSources& sources) {
    // Returns before the trim and fade at the end of this method: fading the edges of looped music
    // would leave a dip at its seam. A voice is excluded because its look is the line to speak,
    // whatever it ends in.
    if (entry.kind != Kind::Voice && isTune(entry.look)) return playTune(entry, target, tools, sources);
    const Recipe& recipe = recipeFor(entry.kind == Kind::Voice ? kVoiceRecipe : effectLook(entry.look).word, sources);
    // A pitch in the look wins, then the recipe's own tone, then 440: "pop 880" gives 880, and
    // "pop" with a recipe tone of 600 gives 600. Voices take the recipe's tone as it is.
    const double hz = entry.kind == Kind::Voice ? recipe.tone : [&] {
        const double asked = effectLook(entry.look).hz;
        return asked > 0 ? asked : recipe.tone > 0 ? recipe.tone : 440.0;
    }();
    Wave w;
    TempFile wav(target, ".raw.wav");
    switch (recipe.tool) {
        case SoundTool::Espeak: {
            // A line starting with "-" would be read as an option.
            if (entry.kind != Kind::Voice || entry.look.empty() || entry.look.front() == '-')
                throw std::runtime_error("espeak speaks a voice line that does not start with -");
            std::vector<std::string> args = withTone(recipe.args, hz);
            // The spoken line goes last, after the options, as a single argument, so its spaces
            // need no quoting.
            for (auto a : {std::string("-w"), wav.path().string(), entry.look}) args.push_back(a);
            run(tools.espeak, args);
            w = toMono(readWav(wav.path()));
            break;
        }
        case SoundTool::Gm: w = playNotes(recipe, hz, target, tools); break;
        case SoundTool::Sox: {
            // -n stands in for an input file: the sound comes from the recipe's arguments, which
            // follow the output name as effects.
            std::vector<std::string> args = {"-q", "-n", "-r", "44100", "-c", "1", "-e", "floating-point", "-b", "32",
                                             wav.path().string()};
            for (auto& a : withTone(recipe.args, hz)) args.push_back(std::move(a));
            run(tools.sox, args);
            w = toMono(readWav(wav.path()));
            break;
        }
    }
    w = applyAfter(std::move(w), recipe, hz, target, tools);
    // Comes after the sox effects so that the cut and the fades apply to whatever tail they leave.
    // The fade-in of 2 ms is 88 frames at 44100 Hz.
    trimAndFade(w, 0.002, entry.kind == Kind::Voice ? 0.05 : 0.03);
    return w;
}

// kbit/s, mono: speech (at espeak's 22 kHz) needs least, music most.
const char* bitrate(Kind kind) {
    switch (kind) {
        case Kind::Music: return "64";
        case Kind::Voice: return "40";
        default: return "56";
    }
}

}  // namespace

// Returns the absent tools joined by commas, or an empty text when the kind can be made; kinds
// that are not sounds need none. An effect asks for the synthesiser tools too, since it may be a
// tune or a notes recipe.
std::string SoundTools::missingFor(Kind kind) const {
    std::string missing;
    auto need = [&](const std::string& path, const char* name) {
        if (path.empty()) missing += (missing.empty() ? "" : ", ") + std::string(name);
    };
    if (kind == Kind::Voice) need(espeak, "espeak-ng");
    if (kind == Kind::Music || kind == Kind::Effect) {
        need(abc2midi, "abc2midi");
        need(fluidsynth, "fluidsynth");
        need(soundFont, kSoundFont);
    }
    if (isSound(kind)) {
        need(sox, "sox");
        need(lame, "lame");
    }
    return missing;
}

std::string SoundTools::missingAny() const {
    // The list for effects already covers all the tools except espeak-ng, so only that one is
    // added.
    std::string missing = missingFor(Kind::Effect);
    if (espeak.empty()) missing += (missing.empty() ? "" : ", ") + std::string("espeak-ng");
    return missing;
}

SoundTools findSoundTools() {
    std::error_code ec;
    // The values are matched to the fields by position, so their order has to follow the
    // declaration. With ec, a sound font that can't be checked counts as absent instead of
    // throwing.
    return {findInPath("espeak-ng"), findInPath("sox"),        findInPath("lame"),
            findInPath("abc2midi"),  findInPath("fluidsynth"), fs::is_regular_file(kSoundFont, ec) ? kSoundFont : ""};
}

SoundSources SoundSources::read(const fs::path& dir) { return {dir, Recipes::read(dir / kRecipesFile)}; }

// Covers what the look alone does not show: a tune's look is just a file name, so its content is
// added, and a recipe adds its own text. Editing either one changes the result while the manifest
// row stays the same.
std::string soundInputs(const Entry& entry, const SoundSources& sources) {
    // The level is part of it: a new level for a kind redoes that kind.
    const LevelTarget level = targetFor(entry.kind);
    std::ostringstream out;
    // For a voice this reads "sound 3, 40 kbit/s, level -20 dB, ceiling 0.56". A change to the
    // fixed words alters the text for all sounds.
    out << "sound 3, " << bitrate(entry.kind) << " kbit/s, level " << level.loudness << " dB, ceiling " << level.ceiling << '\n';
    if (entry.kind == Kind::Voice) out << recipeFor(kVoiceRecipe, sources).text;
    else if (isTune(entry.look)) out << readText(tunePath(entry.look, sources));
    else out << recipeFor(effectLook(entry.look).word, sources).text;
    return out.str();
}

void makeSound(const Entry& entry, const fs::path& target, const SoundTools& tools, const SoundSources& sources) {
    Wave w = makeRaw(entry, target, tools, sources);
    if (w.samples.empty()) throw std::runtime_error("the recipe made no sound");
    const LevelTarget level = targetFor(entry.kind);
    levelTo(w, level);
    TempFile wav(target, ".level.wav"), mp3(target, ".mp3"), decoded(target, ".decoded.wav");
    // Captures w by reference, so a second call writes the turned-down samples over the same two
    // temporaries.
    auto encode = [&] {
        writeWav(wav.path(), w);
        run(tools.lame, {"--quiet", "-m", "m", "-b", bitrate(entry.kind), wav.path().string(), mp3.path().string()});
    };
    encode();
    // Lossy coding can lift a peak (bright noise most): over the ceiling,
    // the sound is turned down by as much and coded again.
    run(tools.lame, {"--quiet", "--decode", mp3.path().string(), decoded.path().string()});
    // For music the ceiling of 0.30 allows a decoded peak of 0.309. A peak of 0.33 is over that,
    // so the samples are scaled by 0.30 / 0.33, about 0.91, and coded a second time.
    if (const double coded = measure(readWav(decoded.path())).peak; coded > level.ceiling * kCodedPeakSlack) {
        for (float& s : w.samples) s = float(s * level.ceiling / coded);
        encode();
    }
    // Reached only when each step before it succeeded, so a failure leaves an earlier file at
    // target as it was.
    mp3.moveTo(target);
}

}  // namespace lagoonetta::assets
