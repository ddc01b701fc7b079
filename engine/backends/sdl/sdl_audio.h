#pragma once
// Sound through SDL_mixer: music on the mixer's music stream, each effect
// on a mixer channel of its own, known by the engine's id until it ends.
#include <array>
#include <atomic>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/audio/audio.h"

struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;

namespace reef {

class SdlMixerAudio : public AudioBackend {
public:
    // Opens the audio device (starting SDL's audio subsystem if needed);
    // null with a log line when it cannot. One may be open at a time.
    static std::unique_ptr<SdlMixerAudio> open();
    ~SdlMixerAudio() override;
    SdlMixerAudio(const SdlMixerAudio&) = delete;
    SdlMixerAudio& operator=(const SdlMixerAudio&) = delete;

    void playMusic(const std::string& path, bool loop) override;
    void stopMusic() override;
    void pauseMusic() override;
    void resumeMusic() override;
    void setMusicVolume(float v) override;
    // Pitch stays at 1.0: the mixer has no pitch control.
    bool playEffect(unsigned id, const std::string& path, bool loop, float pitch, float pan, float gain) override;
    void stopEffect(unsigned id) override;
    void stopAllEffects() override;
    void pauseAllEffects() override;
    void resumeAllEffects() override;
    void setEffectsVolume(float v) override;

    // What the mixer is doing (tests and diagnostics).
    // The channel playing effect `id`, or -1 once it has ended or was never played.
    int channelOf(unsigned id) const;
    bool isPlaying(unsigned id) const { return channelOf(id) >= 0; }
    // Mixer volume (0..128) of effect `id`'s channel, -1 when not playing.
    int mixerVolumeOf(unsigned id) const;
    // Mixer volume of the music stream (0..128).
    static int musicMixerVolume();
    // Decoded effect files held (failures included).
    std::size_t cachedSounds() const { return chunks_.size(); }

    // An effect's bytes looked over and decoded (null with a log line
    // naming it); the mixer must be open.
    static Mix_Chunk* decodeEffect(std::string_view bytes, const std::string& name);

    // 0..1 as a mixer volume; anything above zero stays audible.
    static int toMixerVolume(float v);

    static constexpr int kMaxChannels = 256;

private:
    SdlMixerAudio(bool ownsAudioSubsystem, int channels);
    static void channelFinished(int channel);
    Mix_Chunk* chunk(const std::string& path);
    int freeChannel();
    void applyVolume(int channel);
    void fadeOut(int channel);

    bool ownsAudio_;
    int channels_;
    float effectsVolume_ = 1.0f;
    // Ids by channel: written here when a channel starts, cleared by the
    // mixer's thread when it ends.
    std::array<std::atomic<unsigned>, kMaxChannels> ids_{};
    std::array<float, kMaxChannels> gains_{};
    std::unordered_map<std::string, Mix_Chunk*> chunks_;
    struct Loaded {
        std::string bytes;  // what the stream reads from
        Mix_Music* music = nullptr;
    };
    std::unordered_map<std::string, Loaded> music_;
};

}  // namespace reef
