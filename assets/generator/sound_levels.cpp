/*
 * Measures sounds and changes their samples in place: level, loop and edges. measure is the base
 * for levelTo, which derives a gain from its result, and for trimAndFade, which sets its silence
 * limit from the peak. Samples are interleaved, so lengths in frames are multiplied by the channel
 * count before they index anything.
 */
#include "sound_levels.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

namespace lagoonetta::assets {

namespace {
// The limit of 1e-12 is -120 dB itself, so silence gets that value instead of the logarithm of
// zero.
double dB(double power) { return power > 1e-12 ? 10 * std::log10(power) : -120; }
}  // namespace

Levels measure(const Wave& wave) {
    Levels l;
    for (float s : wave.samples) l.peak = std::max(l.peak, double(std::fabs(s)));
    // At 44100 Hz a block is 2205 frames. The minimum of one keeps the step above zero at very low
    // rates.
    const std::size_t block = std::max<std::size_t>(1, std::size_t(wave.rate) / 20) * std::size_t(wave.channels);
    std::vector<double> powers;
    for (std::size_t at = 0; at < wave.samples.size(); at += block) {
        const std::size_t end = std::min(wave.samples.size(), at + block);
        double sum = 0;
        for (std::size_t i = at; i < end; ++i) sum += double(wave.samples[i]) * wave.samples[i];
        powers.push_back(sum / double(end - at));
    }
    auto gatedMean = [&](double gate) {
        double sum = 0;
        int n = 0;
        for (double p : powers)
            if (dB(p) > gate) sum += p, ++n;
        return n > 0 ? sum / n : 0.0;
    };
    const double absolute = gatedMean(-60);
    // Blocks at -20 and -40 dB average about -23, so the second gate lies near -33: the quiet
    // block drops out and the result is -20.
    l.loudness = dB(gatedMean(std::max(-60.0, dB(absolute) - 10)));
    return l;
}

LevelTarget targetFor(Kind kind) {
    switch (kind) {
        case Kind::Music: return {-24, 0.30};
        case Kind::Voice: return {-20, 0.56};
        default: return {-20, 0.45};
    }
}

double levelTo(Wave& wave, const LevelTarget& target) {
    const Levels now = measure(wave);
    if (now.peak <= 0) return 1;
    // A voice at -26 dB with a peak of 0.4 would need a gain of about 2 to reach -20, but the
    // ceiling allows 0.56 / 0.4 = 1.4, and the smaller one wins.
    const double gain = std::min(std::pow(10.0, (target.loudness - now.loudness) / 20), target.ceiling / now.peak);
    for (float& s : wave.samples) s = float(s * gain);
    return gain;
}

void foldLoop(Wave& wave, std::size_t periodFrames) {
    const auto ch = std::size_t(wave.channels);
    const std::size_t period = periodFrames * ch;
    if (period == 0 || wave.samples.size() <= period) {
        wave.samples.resize(period, 0.0f);
        return;
    }
    // The remainder wraps a tail longer than one period as often as needed: with a period of 4,
    // sample 9 lands on 1. As period is a multiple of ch, each sample stays in its channel.
    for (std::size_t i = period; i < wave.samples.size(); ++i) wave.samples[i % period] += wave.samples[i];
    wave.samples.resize(period);
}

void trimAndFade(Wave& wave, double fadeInSeconds, double fadeOutSeconds) {
    const auto ch = std::size_t(wave.channels);
    const Levels l = measure(wave);
    const double floor = l.peak * 0.001;
    std::size_t end = wave.frames();
    while (end > 0) {
        bool quiet = true;
        for (std::size_t c = 0; c < ch; ++c) quiet = quiet && std::fabs(wave.samples[(end - 1) * ch + c]) <= floor;
        if (!quiet) break;
        --end;
    }
    const auto fadeOut = std::size_t(fadeOutSeconds * wave.rate);
    end = std::min(wave.frames(), end + fadeOut);  // the fade runs over the quiet tail first
    wave.samples.resize(end * ch);
    const auto fadeIn = std::min(end, std::size_t(fadeInSeconds * wave.rate));
    for (std::size_t f = 0; f < fadeIn; ++f)
        for (std::size_t c = 0; c < ch; ++c) wave.samples[f * ch + c] *= float(f) / float(fadeIn);
    const std::size_t out = std::min(end, fadeOut);
    // Counts back from the end, so f = 0 silences the last frame.
    for (std::size_t f = 0; f < out; ++f)
        for (std::size_t c = 0; c < ch; ++c) wave.samples[(end - 1 - f) * ch + c] *= float(f) / float(out);
}

Steps steps(const Wave& wave) {
    Steps s;
    const auto ch = std::size_t(wave.channels);
    const std::size_t frames = wave.frames();
    if (frames < 2) return s;
    std::vector<float> all;
    all.reserve(wave.samples.size());
    // Going back ch samples compares a frame with the one before it in the same channel.
    for (std::size_t i = ch; i < wave.samples.size(); ++i) all.push_back(std::fabs(wave.samples[i] - wave.samples[i - ch]));
    auto at = all.begin() + std::ptrdiff_t(all.size() * 99 / 100);
    // Puts the value of that rank in place without sorting the rest.
    std::nth_element(all.begin(), at, all.end());
    s.typical = *at;
    for (std::size_t c = 0; c < ch; ++c)
        s.seam = std::max(s.seam, double(std::fabs(wave.samples[c] - wave.samples[(frames - 1) * ch + c])));
    return s;
}

}  // namespace lagoonetta::assets
