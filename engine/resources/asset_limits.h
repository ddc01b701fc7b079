#pragma once
// What the game accepts from an asset file, by kind, in one table. The
// pack's own files sit far inside these; a file past one is refused with
// one log line naming it (the README's Limits table lists the figures).
#include <cstddef>
#include <cstdint>

namespace reef::limits {

constexpr std::size_t kMiB = 1024 * 1024;

// Bytes a file of each kind may hold.
constexpr std::size_t kPictureFileBytes = 64 * kMiB;
constexpr std::size_t kEffectFileBytes = 16 * kMiB;
constexpr std::size_t kMusicFileBytes = 64 * kMiB;
constexpr std::size_t kParticleFileBytes = 1 * kMiB;
constexpr std::size_t kFontFileBytes = 32 * kMiB;

// Decoded pixels kept for drawing, all pictures together (the pack needs
// about 94 MiB).
constexpr std::uint64_t kDecodedPictureBytes = 1024 * kMiB;
// A progressive JPEG goes over the whole picture once a scan; real ones
// have about ten.
constexpr int kMaxJpegScans = 100;

// Sounds: what the mixer converts safely, and how long an effect (decoded
// whole into memory) may play.
constexpr int kMinSampleRate = 8000;
constexpr int kMaxSampleRate = 192000;
constexpr int kMaxSoundChannels = 2;
constexpr double kMaxEffectSeconds = 300;

// Particle systems: at most this many at once, this large (points, start
// and finish, variance included), and all of them together at most four
// screens of area, so a file cannot make every frame a long fill.
constexpr int kMaxParticles = 1000;
constexpr float kMaxParticleSize = 256;
constexpr double kMaxParticleArea = 4.0 * 1024 * 768;

}  // namespace reef::limits
