// Every sound the manifest lists is a file SDL_mixer decodes, as music or
// as an effect the way the game plays it; decoded, each sits at its kind's
// level, the voices at one loudness, and the music loops without a jump.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_mixer.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/sdl/sdl_files.h"

#if defined(SDL_TEST_MANIFEST_DIR) && defined(SDL_TEST_PACK_DIR)
#include "manifest.h"
#include "sound_levels.h"

namespace fs = std::filesystem;
namespace assets = lagoonetta::assets;

namespace {

class SoundPack : public testing::Test {
protected:
    void SetUp() override {
        for (auto& e : assets::readManifest(SDL_TEST_MANIFEST_DIR))
            if (assets::isSound(e.kind)) sounds_.push_back(e);
        ASSERT_FALSE(sounds_.empty()) << "the manifest lists no sounds";
        std::size_t made = 0;
        for (auto& e : sounds_) made += fs::exists(path(e));
        if (made == 0)
            GTEST_SKIP() << "the sound pack was not made (build the target asset_pack_full; tools/setup.sh installs "
                            "what it needs)";
        sdltest::useDiskAudio();
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_AUDIO), 0) << SDL_GetError();
        Mix_Init(MIX_INIT_MP3 | MIX_INIT_OGG);
        open_ = true;
    }
    void TearDown() override {
        if (!open_) return;
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    static std::string path(const assets::Entry& e) { return (fs::path(SDL_TEST_PACK_DIR) / e.name).string(); }
    static std::string where(const assets::Entry& e) {
        return e.name + " (" + std::string(assets::kindName(e.kind)) + ", " + e.file.filename().string() + ":" +
               std::to_string(e.line) + ")";
    }

    // The whole file as the mixer decodes it, in floats at its own rate.
    static assets::Wave decode(const assets::Entry& e) {
        assets::Wave w;
        w.rate = 44100;
        Mix_Chunk* c = Mix_LoadWAV(path(e).c_str());
        if (!c) {
            ADD_FAILURE() << where(e) << ": " << Mix_GetError();
            return w;
        }
        w.samples.resize(c->alen / sizeof(float));
        std::memcpy(w.samples.data(), c->abuf, w.samples.size() * sizeof(float));
        Mix_FreeChunk(c);
        return w;
    }

    std::vector<assets::Entry> sounds_;
    bool open_ = false;
};

TEST_F(SoundPack, EverySoundInTheManifestDecodes) {
    ASSERT_EQ(Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024), 0) << Mix_GetError();
    for (auto& e : sounds_) {
        const std::string file = path(e);
        SCOPED_TRACE(where(e));
        ASSERT_TRUE(fs::exists(file)) << "missing from the pack";
        if (e.kind == assets::Kind::Music) {
            Mix_Music* m = Mix_LoadMUS(file.c_str());
            EXPECT_NE(m, nullptr) << Mix_GetError();
            if (m) Mix_FreeMusic(m);
        } else {
            Mix_Chunk* c = Mix_LoadWAV(file.c_str());
            EXPECT_NE(c, nullptr) << Mix_GetError();
            if (c) {
                EXPECT_GT(c->alen, 0u) << "no samples";
                Mix_FreeChunk(c);
            }
        }
    }
}

// MP3 moves a peak by a fraction of a decibel; more means the levelling
// did not hold.
constexpr double kPeakSlack = 1.12;
// The voices within this many dB of each other, and of their target.
constexpr double kVoiceSpreadDb = 1.5;

TEST_F(SoundPack, EachKindSitsAtItsLevelAndNothingNearsFullScale) {
    ASSERT_EQ(Mix_OpenAudio(44100, AUDIO_F32SYS, 1, 1024), 0) << Mix_GetError();
    for (auto& e : sounds_) {
        SCOPED_TRACE(where(e));
        const assets::Wave w = decode(e);
        ASSERT_FALSE(w.samples.empty());
        const assets::Levels l = assets::measure(w);
        const assets::LevelTarget target = assets::targetFor(e.kind);
        std::printf("%-7s peak %6.1f dBFS  loudness %6.1f dBFS  %s\n", std::string(assets::kindName(e.kind)).c_str(),
                    20 * std::log10(l.peak), l.loudness, e.name.c_str());
        EXPECT_LE(l.peak, target.ceiling * kPeakSlack) << "peak above the kind's ceiling";
        EXPECT_LE(l.loudness, target.loudness + 1) << "louder than its kind";
        if (e.kind == assets::Kind::Voice)
            EXPECT_NEAR(l.loudness, target.loudness, kVoiceSpreadDb) << "voices speak at one loudness";
        else
            EXPECT_GE(l.loudness, target.loudness - 12) << "too quiet to hear over the music";
    }
}

TEST_F(SoundPack, MusicRunsFromItsEndIntoItsStartWithoutAJump) {
    ASSERT_EQ(Mix_OpenAudio(44100, AUDIO_F32SYS, 1, 1024), 0) << Mix_GetError();
    int tunes = 0;
    for (auto& e : sounds_) {
        if (e.kind != assets::Kind::Music) continue;
        SCOPED_TRACE(where(e));
        const assets::Steps s = assets::steps(decode(e));
        std::printf("music   seam step %.4f, 99%% of steps within %.4f  %s\n", s.seam, s.typical, e.name.c_str());
        // A gap or a cut at the seam jumps far beyond the tune's own steps.
        EXPECT_LE(s.seam, 2 * s.typical);
        ++tunes;
    }
    EXPECT_GT(tunes, 0);
}

}  // namespace
#endif
