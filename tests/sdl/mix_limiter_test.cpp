// The limiter on the mix: quiet sound passes untouched (only delayed),
// loud sound is turned down under the ceiling without being clipped, the
// gain comes back after, and on the real mixer a pile of full-scale tones
// reaches the device under full scale.
#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/audio/audio.h"
#include "engine/backends/sdl/mix_limiter.h"
#include "engine/backends/sdl/sdl_audio.h"
#include "engine/platform/log.h"
#include "tests/sdl/sdl_files.h"

using namespace reef;

namespace {

constexpr int kRate = 44100;
constexpr std::size_t kDelay = MixLimiter::kLookahead;

// Stereo: a sine on the left, the same sine at half on the right.
std::vector<float> sine(double amplitude, double seconds, double hz = 440) {
    std::vector<float> out;
    const auto frames = std::size_t(seconds * kRate);
    for (std::size_t f = 0; f < frames; ++f) {
        const auto v = float(amplitude * std::sin(2 * M_PI * hz * double(f) / kRate));
        out.push_back(v);
        out.push_back(v / 2);
    }
    return out;
}

// Through the limiter in uneven pieces, as the mixer's callback hands them.
std::vector<float> limit(MixLimiter& l, std::vector<float> in) {
    static const std::size_t pieces[] = {1, 7, 64, 100, 1024, 3};
    std::size_t at = 0, i = 0;
    while (at < in.size() / 2) {
        const std::size_t n = std::min(pieces[i++ % std::size(pieces)], in.size() / 2 - at);
        l.process(in.data() + at * 2, n);
        at += n;
    }
    return in;
}

float peakOf(const std::vector<float>& s, std::size_t from = 0, std::size_t to = SIZE_MAX) {
    float p = 0;
    for (std::size_t i = from; i < std::min(to, s.size()); ++i) p = std::max(p, std::fabs(s[i]));
    return p;
}

TEST(MixLimiter, QuietSoundComesOutUntouchedOnlyDelayed) {
    MixLimiter l(2, kRate);
    const auto in = sine(0.8, 0.5);
    const auto out = limit(l, in);
    for (std::size_t i = 0; i < kDelay * 2; ++i) ASSERT_EQ(out[i], 0.0f) << i;
    for (std::size_t i = kDelay * 2; i < out.size(); ++i) ASSERT_EQ(out[i], in[i - kDelay * 2]) << i;
    EXPECT_EQ(l.limitedFrames(), 0u);
}

TEST(MixLimiter, LoudSoundStaysUnderTheCeilingAndKeepsItsShape) {
    MixLimiter l(2, kRate);
    auto in = sine(0.3, 0.2);
    const auto loud = sine(2.5, 0.5);
    in.insert(in.end(), loud.begin(), loud.end());
    in[in.size() / 2] = 40.0f;  // a lone spike
    in[in.size() / 2 + 10] = NAN;
    const auto out = limit(l, in);
    EXPECT_LE(peakOf(out), MixLimiter::kCeiling);
    for (float v : out) ASSERT_TRUE(std::isfinite(v));
    EXPECT_GT(l.limitedFrames(), 0u);
    EXPECT_GE(l.inputPeak(), 40.0f);

    // Once the gain has settled on the steady loud sine, the output is that
    // sine scaled, not flattened at the top.
    const std::size_t from = (std::size_t(0.5 * kRate) + kDelay) * 2, to = from + 2 * kRate / 20;
    const float gain = peakOf(out, from, to) / 2.5f;
    EXPECT_NEAR(peakOf(out, from, to), MixLimiter::kCeiling, 0.02);
    for (std::size_t i = from; i < to; ++i) ASSERT_NEAR(out[i], in[i - kDelay * 2] * gain, 0.01) << i;
}

TEST(MixLimiter, GainComesBackAfterTheLoudPart) {
    MixLimiter l(2, kRate);
    auto in = sine(3.0, 0.3);
    const auto quiet = sine(0.5, 1.0);
    in.insert(in.end(), quiet.begin(), quiet.end());
    const auto out = limit(l, in);
    // Half a second after the loud part (five release times) the quiet
    // sine is back at its own level.
    const std::size_t from = (std::size_t(0.8 * kRate) + kDelay) * 2;
    EXPECT_NEAR(peakOf(out, from), 0.5f, 0.01f);
}

// The mixer opened on the disk driver writing to a file.
TEST(MixLimiter, PiledUpFullScaleTonesReachTheDeviceUnderFullScale) {
    sdltest::TempDir dir;
    sdltest::useDiskAudio();
    const std::string output = dir.file("mix.raw"), tone = dir.file("loud.wav");
    const std::string before = std::getenv("SDL_DISKAUDIOFILE") ? std::getenv("SDL_DISKAUDIOFILE") : "";
    setenv("SDL_DISKAUDIOFILE", output.c_str(), 1);
    sdltest::writeWav(tone, 0.3, 330, 32000);
    {
        auto audio = SdlMixerAudio::open();
        if (!before.empty()) setenv("SDL_DISKAUDIOFILE", before.c_str(), 1);
        ASSERT_TRUE(audio);
        for (unsigned id = 1; id <= 4; ++id) ASSERT_TRUE(audio->playEffect(id, tone, false, 1, 0, 1));
        const auto until = SDL_GetTicks64() + 5000;
        while (audio->isPlaying(4) && SDL_GetTicks64() < until) SDL_Delay(1);
        EXPECT_FALSE(audio->isPlaying(4));
    }
    std::ifstream in(output, std::ios::binary);
    const std::vector<char> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    std::vector<float> mix(bytes.size() / sizeof(float));
    std::memcpy(mix.data(), bytes.data(), mix.size() * sizeof(float));
    ASSERT_GT(mix.size(), std::size_t(0.3 * kRate * 2)) << "the tones were not mixed into the file";
    // Four tones near full scale sum to four times it; the device gets under one.
    EXPECT_GT(peakOf(mix), 0.8f);
    EXPECT_LE(peakOf(mix), MixLimiter::kCeiling);
}

}  // namespace
