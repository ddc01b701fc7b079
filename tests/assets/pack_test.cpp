// The real manifest: complete, and drawn at the sizes it states.

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <map>

#include "manifest.h"
#include "run_asset_pack.h"

namespace lagoonetta::assets {
namespace {
namespace fs = std::filesystem;
using testing::runAssetPack;
using testing::ScratchDir;

TEST(AssetManifest, ListsEveryFileTheGameLoads) {
    const auto entries = readManifest(ASSET_MANIFEST_DIR);
    std::map<std::string_view, int> counts;
    // A kind gets a key only once an entry of it turns up, so the map comparison below also fails
    // on a missing or an extra kind. The keys are views, so the text from kindName must outlive
    // the map.
    for (const auto& e : entries) ++counts[kindName(e.kind)];
    // 368 named images plus the particle texture; both font names the engine opens.
    const std::map<std::string_view, int> expected = {{"image", 369}, {"particle", 11}, {"font", 2},
                                                      {"music", 2},   {"effect", 33},   {"voice", 42}};
    // The comparison is exact: adding or removing a manifest entry means changing the table above
    // as well.
    EXPECT_EQ(counts, expected);

    // Names are kept exactly, odd spellings, spaces and apostrophes included.
    std::map<std::string, Kind> byName;
    for (const auto& e : entries) byName.emplace(e.name, e.kind);
    for (const char* name : {"face_0f_girl_02.png", "sower.png", "Bath_use_towel.png", "shower2 (12).plist",
                             "tool entry in panel _2.mp3", "water tube & Ball pick.mp3",
                             "i'm having fun and waiting for you.mp3", "arialbd_0.ttf", "fonts/default.ttf"})
        EXPECT_TRUE(byName.count(name)) << name;
}

// Packs the whole manifest once without sounds, then goes through the entries: sounds must be
// absent, images must decode to their stated width and height, and the rest must not be empty.
TEST(AssetPack, MakesEveryEntryAtItsManifestSize) {
    ScratchDir out("pack");
    auto run = runAssetPack({"--manifest", ASSET_MANIFEST_DIR, "--out", out.str(), "--no-sounds"});
    ASSERT_EQ(run.status, 0) << run.output;

    for (const auto& e : readManifest(ASSET_MANIFEST_DIR)) {
        const auto file = out.path() / e.name;
        if (isSound(e.kind)) {
            EXPECT_FALSE(fs::exists(file)) << e.name << " made despite --no-sounds";
        } else if (e.kind == Kind::Image) {
            SDL_Surface* image = IMG_Load(file.c_str());
            // This has to be an ASSERT, since the size checks below read through the pointer.
            ASSERT_NE(image, nullptr) << e.name << ": " << IMG_GetError();
            EXPECT_EQ(image->w, e.width) << e.name;
            EXPECT_EQ(image->h, e.height) << e.name;
            SDL_FreeSurface(image);
        } else {
            EXPECT_GT(fs::file_size(file), 0u) << e.name;
        }
    }
    // Compares byte counts only, not the contents of the two fonts.
    EXPECT_EQ(fs::file_size(out.path() / "arialbd_0.ttf"), fs::file_size(ASSET_LABEL_FONT));
}

}  // namespace
}  // namespace lagoonetta::assets
