#pragma once
// Music and sound effects. Every effect request gets a new non-zero id,
// even when the file cannot be played, so the game behaves the same with
// or without sound. Requests are traced; a backend makes the noise.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace reef {

class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    virtual void playMusic(const std::string& path, bool loop) = 0;
    virtual void stopMusic() = 0;
    virtual void pauseMusic() = 0;
    virtual void resumeMusic() = 0;
    virtual void setMusicVolume(float v) = 0;
    // False when the file could not be played.
    virtual bool playEffect(unsigned id, const std::string& path, bool loop, float pitch, float pan, float gain) = 0;
    virtual void stopEffect(unsigned id) = 0;
    virtual void stopAllEffects() = 0;
    virtual void pauseAllEffects() = 0;
    virtual void resumeAllEffects() = 0;
    virtual void setEffectsVolume(float v) = 0;
};

// Plays nothing.
class SilentAudio : public AudioBackend {
public:
    void playMusic(const std::string&, bool) override {}
    void stopMusic() override {}
    void pauseMusic() override {}
    void resumeMusic() override {}
    void setMusicVolume(float) override {}
    bool playEffect(unsigned, const std::string&, bool, float, float, float) override { return true; }
    void stopEffect(unsigned) override {}
    void stopAllEffects() override {}
    void pauseAllEffects() override {}
    void resumeAllEffects() override {}
    void setEffectsVolume(float) override {}
};

class AudioEngine {
public:
    static AudioEngine& get();
    void setBackend(std::unique_ptr<AudioBackend> b);
    AudioBackend& backend() { return *backend_; }

    void playBackgroundMusic(std::string_view file, bool loop = true);
    void stopBackgroundMusic();
    void pauseBackgroundMusic();
    void resumeBackgroundMusic();
    void setBackgroundMusicVolume(float v);
    float getBackgroundMusicVolume() const { return musicVolume_; }

    unsigned playEffect(std::string_view file, bool loop = false, float pitch = 1.0f, float pan = 0.0f, float gain = 1.0f);
    void stopEffect(unsigned id);
    void stopAllEffects();
    void pauseAllEffects();
    void resumeAllEffects();
    void setEffectsVolume(float v);
    float getEffectsVolume() const { return effectsVolume_; }

    // Forget volumes and ids (tests). Ids keep growing within a process.
    void resetState();

private:
    AudioEngine();
    std::unique_ptr<AudioBackend> backend_;
    float musicVolume_ = 1.0f;
    float effectsVolume_ = 1.0f;
    unsigned nextId_ = 1;
};

}  // namespace reef
