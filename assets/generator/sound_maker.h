#pragma once
// Sounds from the sources in assets/sounds: tunes written in ABC (abc2midi,
// then fluidsynth with a General MIDI bank), effects from the recipes file
// (sox, or General MIDI notes) and voice lines (espeak-ng); each levelled
// for its kind (sound_levels.h) and encoded to MP3 by lame. Tools run
// with an argument vector, no shell, because the names hold spaces and
// apostrophes.

#include <filesystem>
#include <string>
#include <vector>

#include "manifest.h"
#include "sound_recipes.h"

namespace lagoonetta::assets {

// The General MIDI bank the tunes and note effects are played with.
inline constexpr const char* kSoundFont = "/usr/share/sounds/sf2/TimGM6mb.sf2";

struct SoundTools {
    // full paths, empty when not installed
    std::string espeak, sox, lame, abc2midi, fluidsynth, soundFont;

    // The tools this kind needs that are missing, e.g. "lame, sox"; empty if none.
    std::string missingFor(Kind kind) const;
    // Every missing tool, for a single warning.
    std::string missingAny() const;
};

SoundTools findSoundTools();

struct SoundSources {
    std::filesystem::path dir;  // the tunes and recipes.tsv
    Recipes recipes;

    // Throws std::runtime_error for a missing or bad recipes file.
    static SoundSources read(const std::filesystem::path& dir);
};

// What the entry is made from besides its manifest line (the tune's text,
// or its recipe's line), so a changed source redoes just its sounds;
// throws std::runtime_error for an unknown word or a missing tune.
std::string soundInputs(const Entry& entry, const SoundSources& sources);

// Writes entry as an MP3 at target; throws std::runtime_error.
void makeSound(const Entry& entry, const std::filesystem::path& target, const SoundTools& tools,
               const SoundSources& sources);

}  // namespace lagoonetta::assets
