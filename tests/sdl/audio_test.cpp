// The SDL_mixer backend on SDL's disk driver (no sound card): effect ids
// and channels, stopping, volumes, pause, music, and files that will not
// play.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_mixer.h>

#include <chrono>
#include <thread>

#include "engine/audio/audio.h"
#include "engine/platform/log.h"
#include "engine/backends/sdl/sdl_audio.h"
#include "engine/storage/file_utils.h"
#include "tests/sdl/sdl_files.h"

using namespace reef;
using namespace sdltest;

namespace {

// Gives each case its own folder of sounds and a backend on the disk driver, handed to the shared
// AudioEngine. Cases call the backend directly through `audio` with full paths, or go through the
// engine with bare names, which is what the search path is for.
class MixerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // SDL reads these variables when the audio device is opened, so this has to come before
        // open().
        useDiskAudio();
        log::setEcho(false);
        // The observer captures this fixture, so TearDown has to remove it before the fixture is
        // destroyed.
        log::setObserver([this](std::string_view, std::string_view text) { logs.emplace_back(text); });
        writeWav(dir.file("tone.wav"), 0.05);
        writeWav(dir.file("long.wav"), 1.0, 220);
        writeText(dir.file("broken.wav"), "not a sound");
        FileUtils::get().setSearchPaths({dir.path()});
        auto a = SdlMixerAudio::open();
        ASSERT_TRUE(a) << "the disk audio driver should always open";
        // Taken before the move, which leaves `a` empty; from then on `audio` only borrows the
        // backend.
        audio = a.get();
        AudioEngine::get().setBackend(std::move(a));
    }
    void TearDown() override {
        AudioEngine::get().resetState();
        // Ends the loan of `audio`, which must not be used after this; the engine is a singleton
        // and lives on into the next case.
        AudioEngine::get().setBackend(nullptr);
        log::setObserver(nullptr);
        log::setEcho(true);
    }
    // The mixer runs on its own thread; the disk driver with no delay plays
    // a short tone in a moment.
    bool endsSoon(unsigned id) {
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (audio->isPlaying(id) && std::chrono::steady_clock::now() < until) std::this_thread::yield();
        return !audio->isPlaying(id);
    }
    std::string file(const char* name) { return dir.file(name); }

    TempDir dir;
    SdlMixerAudio* audio = nullptr;
    std::vector<std::string> logs;
};

TEST_F(MixerTest, EachEffectHasItsChannelUntilStopped) {
    // Looped, because the disk driver without delay runs faster than real time and a one-second
    // sound could end by itself before the checks.
    ASSERT_TRUE(audio->playEffect(1, file("long.wav"), true, 1, 0, 1));
    ASSERT_TRUE(audio->playEffect(2, file("long.wav"), true, 1, 0.5f, 1));
    ASSERT_TRUE(audio->playEffect(3, file("long.wav"), true, 1, -1, 1));
    EXPECT_GE(audio->channelOf(1), 0);
    EXPECT_NE(audio->channelOf(1), audio->channelOf(2));
    EXPECT_NE(audio->channelOf(2), audio->channelOf(3));

    audio->stopEffect(2);
    EXPECT_FALSE(audio->isPlaying(2));
    EXPECT_TRUE(audio->isPlaying(1));
    EXPECT_TRUE(audio->isPlaying(3));
    // Unknown and already stopped ids stop nothing.
    audio->stopEffect(99);
    audio->stopEffect(2);
    EXPECT_TRUE(audio->isPlaying(1));
    EXPECT_TRUE(audio->isPlaying(3));

    // Looping ones too.
    audio->stopAllEffects();
    EXPECT_FALSE(audio->isPlaying(1));
    EXPECT_FALSE(audio->isPlaying(3));
}

// A stop fades the sound out (a cut mid-wave clicks): the id is gone at
// once, the channel ends a moment later. Paused, the fade waits for the resume.
TEST_F(MixerTest, AStoppedEffectFadesOutInsteadOfBeingCut) {
    ASSERT_TRUE(audio->playEffect(1, file("long.wav"), true, 1, 0, 1));
    ASSERT_TRUE(audio->playEffect(2, file("long.wav"), true, 1, 0, 1));
    // Noted now, since the stop drops the ids while the channels are still fading.
    const int one = audio->channelOf(1), two = audio->channelOf(2);
    // Pausing first holds the fades still; otherwise the mixer's thread could finish them before
    // the check for MIX_FADING_OUT.
    audio->pauseAllEffects();
    audio->stopEffect(1);
    audio->stopAllEffects();
    EXPECT_FALSE(audio->isPlaying(1));
    EXPECT_FALSE(audio->isPlaying(2));
    for (int ch : {one, two}) EXPECT_EQ(Mix_FadingChannel(ch), MIX_FADING_OUT) << ch;
    audio->resumeAllEffects();
    // A fading channel still counts as playing for Mix_Playing, so the end of the fade is polled
    // there and not through the ids.
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while ((Mix_Playing(one) || Mix_Playing(two)) && std::chrono::steady_clock::now() < until) std::this_thread::yield();
    EXPECT_FALSE(Mix_Playing(one) || Mix_Playing(two));
    // The faded channels are free again.
    ASSERT_TRUE(audio->playEffect(3, file("long.wav"), true, 1, 0, 1));
    EXPECT_TRUE(audio->channelOf(3) == one || audio->channelOf(3) == two) << audio->channelOf(3);
}

// An id that has ended must not stop whatever plays on its old channel now.
TEST_F(MixerTest, AFinishedIdNeverStopsTheChannelsNextSound) {
    ASSERT_TRUE(audio->playEffect(10, file("tone.wav"), false, 1, 0, 1));
    const int channel = audio->channelOf(10);
    ASSERT_TRUE(endsSoon(10));
    ASSERT_TRUE(audio->playEffect(11, file("long.wav"), true, 1, 0, 1));
    // Unless the same channel is in use again, stopping id 10 below would prove nothing.
    EXPECT_EQ(audio->channelOf(11), channel) << "the freed channel is taken again";
    audio->stopEffect(10);
    EXPECT_TRUE(audio->isPlaying(11));
}

TEST_F(MixerTest, MoreEffectsThanChannelsStillPlay) {
    // SDL_mixer starts with 8 channels. These sounds loop, so none frees its channel by ending,
    // and the second loop passes only if no id was dropped to make room for a later one.
    for (unsigned id = 1; id <= 40; ++id) ASSERT_TRUE(audio->playEffect(id, file("long.wav"), true, 1, 0, 1)) << id;
    for (unsigned id = 1; id <= 40; ++id) EXPECT_TRUE(audio->isPlaying(id)) << id;
}

TEST_F(MixerTest, FilesThatWillNotPlayStillGetIds) {
    EXPECT_FALSE(audio->playEffect(1, file("broken.wav"), false, 1, 0, 1));
    EXPECT_FALSE(audio->playEffect(2, file("missing.wav"), false, 1, 0, 1));
    EXPECT_FALSE(audio->isPlaying(1));

    // The backend reports failure with false, but the engine is still expected to hand out a new
    // nonzero id.
    const unsigned a = AudioEngine::get().playEffect("broken.wav");
    const unsigned b = AudioEngine::get().playEffect("broken.wav");
    const unsigned c = AudioEngine::get().playEffect("missing.wav");
    EXPECT_NE(a, 0u);
    EXPECT_NE(b, a);
    EXPECT_NE(c, b);
    // Decoding was tried once; the engine said so once.
    int said = 0;
    for (auto& l : logs) said += l.find("cannot be played: broken.wav") != std::string::npos;
    EXPECT_EQ(said, 1);
    // Five calls leave two entries: failures are cached as well, and the full path and the bare
    // name of a file lead to the same entry.
    EXPECT_EQ(audio->cachedSounds(), 2u);  // broken.wav and missing.wav, both failures
}

// `effects` is the engine's volume, `gain` the one given to playEffect, and `mixer` the expected
// product on SDL_mixer's scale of 0 to 128: 0.5 * 0.5 * 128 = 32. 0.001 * 128 = 0.128 would round
// to 0 but is expected as 1; only a factor of 0 gives 0.
struct VolumeCase {
    const char* name;
    float effects, gain;
    int mixer;
};

class EffectVolumes : public MixerTest, public ::testing::WithParamInterface<VolumeCase> {};

// Playing effects follow the volume at once; what is switched off (0.001)
// stays faintly audible, never silent.
TEST_P(EffectVolumes, ReachThePlayingChannels) {
    const VolumeCase& c = GetParam();
    ASSERT_TRUE(audio->playEffect(1, file("long.wav"), true, 1, 0, c.gain));
    // Set after the start, so the gain from playEffect has to be remembered: HalfOfHalf would give
    // 64 without it.
    AudioEngine::get().setEffectsVolume(c.effects);
    EXPECT_EQ(audio->mixerVolumeOf(1), c.mixer);
}

INSTANTIATE_TEST_SUITE_P(Volumes, EffectVolumes,
                         ::testing::Values(VolumeCase{"Full", 1, 1, 128}, VolumeCase{"HalfOfHalf", 0.5f, 0.5f, 32},
                                           VolumeCase{"VoiceOff", 0.001f, 1, 1}, VolumeCase{"FaintGain", 1, 0.001f, 1},
                                           VolumeCase{"Zero", 0, 1, 0}, VolumeCase{"ZeroGain", 1, 0, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MixerTest, MusicVolumeNeverRoundsASwitchedOffChannelToSilence) {
    AudioEngine::get().setBackgroundMusicVolume(0.001f);
    EXPECT_EQ(SdlMixerAudio::musicMixerVolume(), 1);
    AudioEngine::get().setBackgroundMusicVolume(1);
    EXPECT_EQ(SdlMixerAudio::musicMixerVolume(), 128);
    AudioEngine::get().setBackgroundMusicVolume(0);
    EXPECT_EQ(SdlMixerAudio::musicMixerVolume(), 0);
}

TEST_F(MixerTest, PauseAndResumeAllEffects) {
    ASSERT_TRUE(audio->playEffect(1, file("long.wav"), true, 1, 0, 1));
    ASSERT_TRUE(audio->playEffect(2, file("long.wav"), true, 1, 0, 1));
    AudioEngine::get().pauseAllEffects();
    EXPECT_EQ(Mix_Paused(audio->channelOf(1)), 1);
    EXPECT_EQ(Mix_Paused(audio->channelOf(2)), 1);
    EXPECT_TRUE(audio->isPlaying(1)) << "paused, not ended";
    AudioEngine::get().resumeAllEffects();
    EXPECT_EQ(Mix_Paused(audio->channelOf(1)), 0);
    EXPECT_EQ(Mix_Paused(audio->channelOf(2)), 0);
}

TEST_F(MixerTest, MusicPlaysStopsAndSurvivesABadFile) {
    AudioEngine::get().playBackgroundMusic("long.wav", true);
    EXPECT_EQ(Mix_PlayingMusic(), 1);
    AudioEngine::get().pauseBackgroundMusic();
    // Mix_PlayingMusic stays 1 while music is paused, so the pause needs its own query.
    EXPECT_EQ(Mix_PausedMusic(), 1);
    AudioEngine::get().resumeBackgroundMusic();
    EXPECT_EQ(Mix_PausedMusic(), 0);
    AudioEngine::get().playBackgroundMusic("broken.wav", true);
    EXPECT_EQ(Mix_PlayingMusic(), 0) << "a bad file stops the old music";
    AudioEngine::get().playBackgroundMusic("long.wav", false);
    EXPECT_EQ(Mix_PlayingMusic(), 1);
    AudioEngine::get().stopBackgroundMusic();
    EXPECT_EQ(Mix_PlayingMusic(), 0);
}

// Calls a static function, so no fixture or backend is needed. Inputs out of range land on the
// ends (-1 gives 0, 7 gives 128), and a tiny positive one still gives 1, although 1e-6 * 128 is
// far below that.
TEST(MixerVolume, ZeroToOneMapsOntoTheMixersScale) {
    EXPECT_EQ(SdlMixerAudio::toMixerVolume(-1), 0);
    EXPECT_EQ(SdlMixerAudio::toMixerVolume(0), 0);
    EXPECT_EQ(SdlMixerAudio::toMixerVolume(1e-6f), 1);
    EXPECT_EQ(SdlMixerAudio::toMixerVolume(0.5f), 64);
    EXPECT_EQ(SdlMixerAudio::toMixerVolume(1), 128);
    EXPECT_EQ(SdlMixerAudio::toMixerVolume(7), 128);
}

}  // namespace
