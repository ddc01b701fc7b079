#include "engine/backends/sdl/mix_limiter.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "engine/platform/log.h"

namespace reef {

namespace {
constexpr double kReleaseSeconds = 0.1;
}  // namespace

MixLimiter::MixLimiter(int channels, int rate)
    : channels_(std::clamp(channels, 1, kMaxChannels)),
      release_(float(1 - std::exp(-1.0 / (kReleaseSeconds * std::max(rate, 1))))) {
    need_.fill(1);
    held_.fill(1);
}

void MixLimiter::process(float* samples, std::size_t frames) {
    const auto ch = std::size_t(channels_);
    float peakIn = inputPeak_.load(std::memory_order_relaxed);
    std::uint64_t limited = 0;
    for (std::size_t f = 0; f < frames; ++f) {
        float* frame = samples + f * ch;
        float peak = 0;
        for (std::size_t c = 0; c < ch; ++c) peak = std::max(peak, std::fabs(frame[c]));
        if (!(peak < 1e30f)) peak = 1e30f;  // NaN and infinity count as huge
        peakIn = std::max(peakIn, peak);
        need_[at_] = peak > kCeiling ? kCeiling / peak : 1.0f;
        // The least gain any frame still in the delay needs, averaged over
        // the delay: the average reaches that need by the time its frame
        // comes out, having eased down over the look-ahead.
        const float held = *std::min_element(need_.begin(), need_.end());
        heldSum_ += double(held) - held_[at_];
        held_[at_] = held;
        const float target = float(heldSum_ / double(kLookahead));
        gain_ = std::min(target, gain_ + (1 - gain_) * release_);
        if (gain_ < 1) ++limited;

        float* delayed = delay_.data() + at_ * ch;
        for (std::size_t c = 0; c < ch; ++c) {
            const float in = frame[c];
            frame[c] = std::clamp(delayed[c] * gain_, -kCeiling, kCeiling);
            delayed[c] = std::isfinite(in) ? in : 0.0f;
        }
        at_ = (at_ + 1) % kLookahead;
    }
    inputPeak_.store(peakIn, std::memory_order_relaxed);
    limited_.fetch_add(limited, std::memory_order_relaxed);
}

namespace {

struct Installed {
    MixLimiter limiter;
    Uint16 format;
    int channels;
    std::vector<float> scratch;  // a 16-bit mix as floats
};
std::unique_ptr<Installed> g_installed;

// On the mixer's thread, after it has summed music and channels.
void postMix(void* data, Uint8* stream, int len) {
    auto* in = static_cast<Installed*>(data);
    const auto samples = std::size_t(std::max(len, 0)) / (in->format == AUDIO_F32SYS ? sizeof(float) : sizeof(Sint16));
    const std::size_t frames = samples / std::size_t(in->channels);
    if (in->format == AUDIO_F32SYS) {
        in->limiter.process(reinterpret_cast<float*>(stream), frames);
        return;
    }
    // A 16-bit mix was clamped while summing; the limiter still keeps it off full scale.
    auto* s16 = reinterpret_cast<Sint16*>(stream);
    in->scratch.resize(samples);
    for (std::size_t i = 0; i < samples; ++i) in->scratch[i] = float(s16[i]) / 32768.0f;
    in->limiter.process(in->scratch.data(), frames);
    for (std::size_t i = 0; i < samples; ++i) s16[i] = Sint16(std::lround(in->scratch[i] * 32767.0f));
}

}  // namespace

void startMixLimiter() {
    stopMixLimiter();
    int rate = 0, channels = 0;
    Uint16 format = 0;
    if (Mix_QuerySpec(&rate, &format, &channels) == 0) return;
    if ((format != AUDIO_F32SYS && format != AUDIO_S16SYS) || channels < 1 || channels > MixLimiter::kMaxChannels) {
        log::printf("engine", "sound: no limiter for the mixer's format %#x, %d channels", unsigned(format), channels);
        return;
    }
    g_installed.reset(new Installed{MixLimiter(channels, rate), format, channels, {}});
    g_installed->scratch.reserve(std::size_t(channels) * 4096);
    Mix_SetPostMix(&postMix, g_installed.get());
}

void stopMixLimiter() {
    if (!g_installed) return;
    Mix_SetPostMix(nullptr, nullptr);  // waits for the mixer's thread
    const MixLimiter& l = g_installed->limiter;
    log::infof("engine", "sound: mix peak %.1f dBFS before the limiter, %llu frames turned down",
                l.inputPeak() > 0 ? 20 * std::log10(double(l.inputPeak())) : -120.0,
                static_cast<unsigned long long>(l.limitedFrames()));
    g_installed.reset();
}

}  // namespace reef
