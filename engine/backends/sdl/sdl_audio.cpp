#include "engine/backends/sdl/sdl_audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/audio/sound_check.h"
#include "engine/backends/sdl/stderr_capture.h"
#include "engine/backends/sdl/mix_limiter.h"
#include "engine/platform/log.h"
#include "engine/resources/asset_file.h"

namespace reef {

namespace {
// The open backend, for the mixer's channel-finished callback (which runs
// on the mixer's thread, or inside a halt on ours).
std::atomic<SdlMixerAudio*> g_open{nullptr};
constexpr int kStartChannels = 32;
// A sound cut mid-wave clicks; one stopped fades out over this long.
constexpr int kStopFadeMs = 8;

// Music's bytes once they are known to be safe for the mixer; nothing
// (with one log line naming the file) otherwise.
std::optional<std::string> checkedMusic(const std::string& path) {
    std::string problem;
    std::optional<std::string> bytes = readAsset(path, AssetKind::Music, problem);
    if (bytes) problem = checkSound(*bytes, false);
    if (problem.empty()) return bytes;
    log::printf("engine", "sound refused: %s (%s)", path.c_str(), problem.c_str());
    return std::nullopt;
}
}  // namespace

int SdlMixerAudio::toMixerVolume(float v) {
    if (!(v > 0)) return 0;
    const long m = std::lround(double(std::min(v, 1.0f)) * MIX_MAX_VOLUME);
    // A switched-off voice channel is 0.001: quiet, never silent.
    return int(std::clamp(m, 1L, long(MIX_MAX_VOLUME)));
}

std::unique_ptr<SdlMixerAudio> SdlMixerAudio::open() {
    if (g_open.load()) {
        log::printf("engine", "sound: the mixer is already open");
        return nullptr;
    }
    bool owns = false;
    if (!SDL_WasInit(SDL_INIT_AUDIO)) {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            log::printf("engine", "sound off: %s", SDL_GetError());
            return nullptr;
        }
        owns = true;
    }
    Mix_Init(MIX_INIT_MP3 | MIX_INIT_OGG);  // what is missing shows up per file
    // Summed in floats, so the limiter sees the true peaks.
    if (Mix_OpenAudio(44100, AUDIO_F32SYS, 2, 1024) != 0) {
        log::printf("engine", "sound off: %s", Mix_GetError());
        Mix_Quit();
        if (owns) SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    startMixLimiter();
    const int channels = Mix_AllocateChannels(kStartChannels);
    std::unique_ptr<SdlMixerAudio> a(new SdlMixerAudio(owns, channels));
    g_open.store(a.get());
    Mix_ChannelFinished(&SdlMixerAudio::channelFinished);
    return a;
}

SdlMixerAudio::SdlMixerAudio(bool ownsAudioSubsystem, int channels) : ownsAudio_(ownsAudioSubsystem), channels_(channels) {
    for (auto& id : ids_) id.store(0);
    gains_.fill(1.0f);
}

SdlMixerAudio::~SdlMixerAudio() {
    Mix_ChannelFinished(nullptr);
    g_open.store(nullptr);
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    for (auto& [path, c] : chunks_)
        if (c) Mix_FreeChunk(c);
    for (auto& [path, m] : music_)
        if (m.music) Mix_FreeMusic(m.music);
    stopMixLimiter();
    Mix_CloseAudio();
    Mix_Quit();
    if (ownsAudio_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlMixerAudio::channelFinished(int channel) {
    if (SdlMixerAudio* a = g_open.load(); a && channel >= 0 && channel < kMaxChannels) a->ids_[channel].store(0);
}

// ---- music

void SdlMixerAudio::playMusic(const std::string& path, bool loop) {
    auto [it, fresh] = music_.try_emplace(path);
    Loaded& m = it->second;
    if (fresh) {
        // Streamed from the checked bytes, which stay while the music does.
        if (auto bytes = checkedMusic(path)) {
            m.bytes = std::move(*bytes);
            const StderrCapture decoderSays("sound " + path);
            if (SDL_RWops* rw = SDL_RWFromConstMem(m.bytes.data(), int(m.bytes.size()))) m.music = Mix_LoadMUS_RW(rw, 1);
            if (!m.music) log::printf("engine", "sound: cannot decode %s (%s)", path.c_str(), Mix_GetError());
        }
        if (!m.music) m.bytes = {};
    }
    if (!m.music) {
        Mix_HaltMusic();
        return;
    }
    // 1: once through; -1: for ever.
    if (Mix_PlayMusic(m.music, loop ? -1 : 1) != 0)
        log::printf("engine", "sound: cannot play %s (%s)", path.c_str(), Mix_GetError());
}

void SdlMixerAudio::stopMusic() { Mix_HaltMusic(); }
void SdlMixerAudio::pauseMusic() { Mix_PauseMusic(); }
void SdlMixerAudio::resumeMusic() { Mix_ResumeMusic(); }

void SdlMixerAudio::setMusicVolume(float v) {
    Mix_VolumeMusic(toMixerVolume(v));
}

int SdlMixerAudio::musicMixerVolume() { return Mix_VolumeMusic(-1); }

// ---- effects

Mix_Chunk* SdlMixerAudio::decodeEffect(std::string_view bytes, const std::string& name) {
    if (std::string problem = checkSound(bytes, true); !problem.empty()) {
        log::printf("engine", "sound refused: %s (%s)", name.c_str(), problem.c_str());
        return nullptr;
    }
    // Decoded whole from the checked bytes. The mixer leaks its handle on a
    // file it cannot decode, so the handle stays ours.
    Mix_Chunk* c = nullptr;
    if (SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), int(bytes.size()))) {
        const StderrCapture decoderSays("sound " + name);
        c = Mix_LoadWAV_RW(rw, 0);
        SDL_RWclose(rw);
    }
    if (!c) log::printf("engine", "sound: cannot decode %s (%s)", name.c_str(), Mix_GetError());
    return c;
}

Mix_Chunk* SdlMixerAudio::chunk(const std::string& path) {
    auto [it, fresh] = chunks_.try_emplace(path, nullptr);
    if (fresh) {
        std::string problem;
        if (auto bytes = readAsset(path, AssetKind::Effect, problem)) it->second = decodeEffect(*bytes, path);
        else log::printf("engine", "sound refused: %s (%s)", path.c_str(), problem.c_str());
    }
    return it->second;
}

int SdlMixerAudio::freeChannel() {
    int ch = Mix_GroupAvailable(-1);
    if (ch < 0 && channels_ < kMaxChannels) {
        channels_ = Mix_AllocateChannels(std::min(channels_ * 2, kMaxChannels));
        ch = Mix_GroupAvailable(-1);
    }
    return ch < kMaxChannels ? ch : -1;
}

void SdlMixerAudio::applyVolume(int channel) {
    Mix_Volume(channel, toMixerVolume(gains_[std::size_t(channel)] * effectsVolume_));
}

bool SdlMixerAudio::playEffect(unsigned id, const std::string& path, bool loop, float /*pitch*/, float pan, float gain) {
    Mix_Chunk* c = chunk(path);
    if (!c) return false;
    const int ch = freeChannel();
    if (ch < 0) {
        log::printf("engine", "sound: all %d channels busy", channels_);
        return false;
    }
    const auto slot = std::size_t(ch);
    // Known by its id before it starts, so an early end clears it.
    ids_[slot].store(id);
    gains_[slot] = gain;
    applyVolume(ch);
    if (!(pan >= -1)) pan = -1;  // NaN too
    if (pan > 1) pan = 1;
    // Full on both sides removes the panning a channel had before.
    const auto left = Uint8(std::lround(255 * (pan > 0 ? 1 - pan : 1)));
    const auto right = Uint8(std::lround(255 * (pan < 0 ? 1 + pan : 1)));
    Mix_SetPanning(ch, left, right);
    if (Mix_PlayChannel(ch, c, loop ? -1 : 0) < 0) {
        ids_[slot].store(0);
        log::printf("engine", "sound: cannot play %s (%s)", path.c_str(), Mix_GetError());
        return false;
    }
    // Once playing, no end of the channel's previous sound can come late.
    ids_[slot].store(id);
    return true;
}

int SdlMixerAudio::channelOf(unsigned id) const {
    if (id == 0) return -1;
    for (int ch = 0; ch < channels_ && ch < kMaxChannels; ++ch)
        if (ids_[std::size_t(ch)].load() == id) return Mix_Playing(ch) ? ch : -1;
    return -1;
}

int SdlMixerAudio::mixerVolumeOf(unsigned id) const {
    const int ch = channelOf(id);
    return ch < 0 ? -1 : Mix_Volume(ch, -1);
}

void SdlMixerAudio::fadeOut(int channel) {
    // Stopped at once for the engine; the channel stays busy for the fade
    // (a paused one until it resumes, when the fade is found over).
    ids_[std::size_t(channel)].store(0);
    Mix_FadeOutChannel(channel, kStopFadeMs);
}

void SdlMixerAudio::stopEffect(unsigned id) {
    // An ended or unknown id stops nothing.
    if (const int ch = channelOf(id); ch >= 0) fadeOut(ch);
}

void SdlMixerAudio::stopAllEffects() {
    for (int ch = 0; ch < channels_ && ch < kMaxChannels; ++ch)
        if (ids_[std::size_t(ch)].load() != 0 && Mix_Playing(ch)) fadeOut(ch);
}
void SdlMixerAudio::pauseAllEffects() { Mix_Pause(-1); }
void SdlMixerAudio::resumeAllEffects() { Mix_Resume(-1); }

void SdlMixerAudio::setEffectsVolume(float v) {
    effectsVolume_ = v;
    // The playing ones follow at once.
    for (int ch = 0; ch < channels_ && ch < kMaxChannels; ++ch) applyVolume(ch);
}

}  // namespace reef
