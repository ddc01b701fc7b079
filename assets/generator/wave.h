#pragma once
// Sound as floats for measuring and levelling; WAV in (the tools' output)
// and out (what lame encodes).

#include <cstddef>
#include <filesystem>
#include <vector>

namespace lagoonetta::assets {

struct Wave {
    int rate = 44100;
    int channels = 1;
    std::vector<float> samples;  // interleaved, full scale 1.0

    std::size_t frames() const { return channels > 0 ? samples.size() / std::size_t(channels) : 0; }
};

// 16-, 24- or 32-bit PCM or 32-bit float WAV; throws std::runtime_error
// naming the file on anything else.
Wave readWav(const std::filesystem::path& file);

// 16-bit PCM; samples beyond full scale are clamped.
void writeWav(const std::filesystem::path& file, const Wave& wave);

// The channels averaged into one.
Wave toMono(const Wave& wave);

}  // namespace lagoonetta::assets
