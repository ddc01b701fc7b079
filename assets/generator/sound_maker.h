#pragma once
// Sounds: voice lines spoken by espeak-ng, effects and music made by sox,
// all encoded to MP3 by lame. Tools run with an argument vector, no shell,
// because the names hold spaces and apostrophes.

#include <filesystem>
#include <string>
#include <vector>

#include "manifest.h"

namespace lagoonetta::assets {

struct SoundTools {
    std::string espeak, sox, lame;  // full paths, empty when not installed

    // The tools this kind needs that are missing, e.g. "lame, sox"; empty if none.
    std::string missingFor(Kind kind) const;
    // Every missing tool, for a single warning.
    std::string missingAny() const;
};

SoundTools findSoundTools();

// The sox arguments after the output file for an effect or music recipe;
// throws std::invalid_argument for an unknown recipe word.
std::vector<std::string> soxRecipe(const Entry& entry);

// Writes entry as an MP3 at target; throws std::runtime_error.
void makeSound(const Entry& entry, const std::filesystem::path& target, const SoundTools& tools);

}  // namespace lagoonetta::assets
