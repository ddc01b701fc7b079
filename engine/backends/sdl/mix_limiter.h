#pragma once
// A look-ahead peak limiter on the mixed output. The mixer sums in floats,
// so a few sounds at once can pass full scale; the limiter turns the whole
// mix down just enough, a moment before the peak, and back up gently after,
// so nothing reaches the device at full scale and nothing is clipped.
#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>

namespace reef {

class MixLimiter {
public:
    static constexpr float kCeiling = 0.891f;  // -1 dBFS
    static constexpr std::size_t kLookahead = 64;  // frames (1.5 ms at 44.1 kHz), also the delay it adds
    static constexpr int kMaxChannels = 8;

    MixLimiter(int channels, int rate);

    // Limits interleaved frames in place; any count, any split into calls.
    void process(float* samples, std::size_t frames);

    // Largest input peak so far and how many frames were turned down.
    float inputPeak() const { return inputPeak_.load(std::memory_order_relaxed); }
    std::uint64_t limitedFrames() const { return limited_.load(std::memory_order_relaxed); }

private:
    int channels_;
    float release_;  // share of the way back to full gain each frame
    // The last kLookahead frames in, the gain each needs, and the running
    // minimum of those needs whose mean smooths the attack.
    std::array<float, kLookahead * kMaxChannels> delay_{};
    std::array<float, kLookahead> need_{};
    std::array<float, kLookahead> held_{};
    double heldSum_ = kLookahead;
    std::size_t at_ = 0;
    float gain_ = 1;
    std::atomic<float> inputPeak_{0};
    std::atomic<std::uint64_t> limited_{0};
};

// Puts a limiter on SDL_mixer's output (after Mix_OpenAudio, float or
// 16-bit) and takes it off (before Mix_CloseAudio); logs what it did.
void startMixLimiter();
void stopMixLimiter();

}  // namespace reef
