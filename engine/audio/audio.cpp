/*
 * Stands between callers and a replaceable audio backend: it resolves file names, clamps volumes,
 * leaves trace events and passes the request on. The engine itself holds the volumes and the
 * effect id counter, so both outlast a change of backend. A silent backend is installed from the
 * start and replaces a null one, so backend_ can be used without a check.
 */
#include "engine/audio/audio.h"

#include <cmath>

#include "engine/platform/log.h"
#include "engine/platform/trace.h"
#include "engine/storage/file_utils.h"

namespace reef {

namespace {
float clampVolume(float v) {
    // The negated test also turns NaN into 0.
    if (!(v >= 0)) return 0;
    return v > 1 ? 1 : v;
}
// One line per file that cannot be played, not one per request.
void complainOnce(std::string_view file, const char* what) {
    // The key is the file name without the reason, so a file reported as missing is not reported
    // again as unplayable.
    if (log::once("sound " + std::string(file)))
        log::printf("engine", "sound %s: %.*s", what, int(file.size()), file.data());
}
}  // namespace

AudioEngine& AudioEngine::get() {
    static AudioEngine a;
    return a;
}

AudioEngine::AudioEngine() : backend_(std::make_unique<SilentAudio>()) {}

void AudioEngine::setBackend(std::unique_ptr<AudioBackend> b) {
    backend_ = b ? std::move(b) : std::make_unique<SilentAudio>();
    // A new backend knows nothing of earlier volume calls, so it is told both values at once.
    backend_->setMusicVolume(musicVolume_);
    backend_->setEffectsVolume(effectsVolume_);
}

void AudioEngine::playBackgroundMusic(std::string_view file, bool loop) {
    trace::Event("music").str("file", file).boolean("loop", loop);
    std::string path = FileUtils::get().fullPathForFilename(file);
    if (path.empty()) {
        complainOnce(file, "not found");
        // A missing file still ends the previous track, as a successful change of music would.
        backend_->stopMusic();
        return;
    }
    backend_->playMusic(path, loop);
    backend_->setMusicVolume(musicVolume_);
}

void AudioEngine::stopBackgroundMusic() {
    trace::Event("music_stop");
    backend_->stopMusic();
}
void AudioEngine::pauseBackgroundMusic() { backend_->pauseMusic(); }
void AudioEngine::resumeBackgroundMusic() { backend_->resumeMusic(); }

void AudioEngine::setBackgroundMusicVolume(float v) {
    musicVolume_ = clampVolume(v);
    trace::Event("volume").str("channel", "music").num("value", musicVolume_);
    backend_->setMusicVolume(musicVolume_);
}

unsigned AudioEngine::playEffect(std::string_view file, bool loop, float pitch, float pan, float gain) {
    // The id is taken before the file is looked up, so a failed request uses one up as well and
    // later ids do not depend on which files exist.
    const unsigned id = nextId_++;
    // When the counter wraps round to 0 it skips to 1, because stopEffect treats 0 as no effect.
    if (nextId_ == 0) nextId_ = 1;
    trace::Event("effect").str("file", file).boolean("loop", loop).integer("id", id).num("pitch", pitch).num("pan", pan).num(
        "gain", gain);
    const std::string& path = FileUtils::get().findPath(file);
    if (path.empty()) {
        complainOnce(file, "not found");
    } else if (!backend_->playEffect(id, path, loop, pitch, pan, clampVolume(gain))) {
        complainOnce(file, "cannot be played");
    }
    return id;
}

void AudioEngine::stopEffect(unsigned id) {
    trace::Event("effect_stop").integer("id", id);
    if (id) backend_->stopEffect(id);
}

void AudioEngine::stopAllEffects() {
    trace::Event("effects_stop_all");
    backend_->stopAllEffects();
}

void AudioEngine::pauseAllEffects() {
    trace::Event("effects_pause_all");
    backend_->pauseAllEffects();
}

void AudioEngine::resumeAllEffects() {
    trace::Event("effects_resume_all");
    backend_->resumeAllEffects();
}

void AudioEngine::setEffectsVolume(float v) {
    effectsVolume_ = clampVolume(v);
    trace::Event("volume").str("channel", "effects").num("value", effectsVolume_);
    backend_->setEffectsVolume(effectsVolume_);
}

void AudioEngine::resetState() {
    // nextId_ is left alone, so ids carry on from where they were.
    musicVolume_ = effectsVolume_ = 1.0f;
    backend_->stopAllEffects();
    backend_->stopMusic();
}

}  // namespace reef
