// Every sound the manifest lists is a file SDL_mixer decodes, as music or
// as an effect the way the game plays it.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_mixer.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/sdl/sdl_files.h"

#if defined(SDL_TEST_MANIFEST_DIR) && defined(SDL_TEST_PACK_DIR)
#include "manifest.h"

namespace fs = std::filesystem;
namespace assets = lagoonetta::assets;

namespace {

TEST(SoundPack, EverySoundInTheManifestDecodes) {
    // The sounds vector points into this one, so it must outlive the loops and must not grow or be
    // sorted after the pointers are taken.
    const std::vector<assets::Entry> all = assets::readManifest(SDL_TEST_MANIFEST_DIR);
    std::vector<const assets::Entry*> sounds;
    for (auto& e : all)
        if (assets::isSound(e.kind)) sounds.push_back(&e);
    ASSERT_FALSE(sounds.empty()) << "the manifest lists no sounds";
    // Counts the listed files that exist. None at all means the pack was never built and the test
    // is skipped; with even one present the test runs, and a missing file is then a failure.
    std::size_t made = 0;
    for (auto* e : sounds) made += fs::exists(fs::path(SDL_TEST_PACK_DIR) / e->name);
    if (made == 0)
        GTEST_SKIP() << "the sound pack was not made (build the target asset_pack_full; it needs espeak-ng, sox and lame)";

    // Comes before SDL_InitSubSystem because SDL picks its audio driver there.
    sdltest::useDiskAudio();
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_AUDIO), 0) << SDL_GetError();
    Mix_Init(MIX_INIT_MP3 | MIX_INIT_OGG);
    // The device has to be open before Mix_LoadWAV, which converts each effect to the device's
    // format.
    ASSERT_EQ(Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024), 0) << Mix_GetError();
    for (auto* e : sounds) {
        const std::string path = (fs::path(SDL_TEST_PACK_DIR) / e->name).string();
        SCOPED_TRACE(e->name + " (" + std::string(assets::kindName(e->kind)) + ", " + e->file.filename().string() + ":" +
                     std::to_string(e->line) + ")");
        // A missing file ends the test here, while a sound that fails to decode is only recorded
        // and the loop goes on to the next.
        ASSERT_TRUE(fs::exists(path)) << "missing from the pack";
        if (e->kind == assets::Kind::Music) {
            Mix_Music* m = Mix_LoadMUS(path.c_str());
            EXPECT_NE(m, nullptr) << Mix_GetError();
            if (m) Mix_FreeMusic(m);
        } else {
            Mix_Chunk* c = Mix_LoadWAV(path.c_str());
            EXPECT_NE(c, nullptr) << Mix_GetError();
            if (c) {
                // A chunk can load and still hold nothing; alen is its length in bytes after
                // decoding.
                EXPECT_GT(c->alen, 0u) << "no samples";
                Mix_FreeChunk(c);
            }
        }
    }
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

}  // namespace
#endif
