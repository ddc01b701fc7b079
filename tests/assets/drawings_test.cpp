// Drawn images: every image of the pack has an SVG drawing, rasterised at
// the manifest's size with transparency around its shape; a changed
// drawing redoes only its own image; an image without one is still made.

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "manifest.h"
#include "run_asset_pack.h"

namespace lagoonetta::assets {
namespace {
namespace fs = std::filesystem;
using testing::runAssetPack;
using testing::ScratchDir;

// The circle's radius is a third of the height and nothing else is painted, so the corners stay
// clear. drawing(120, 80, ...) puts the centre at 60, 40 with radius 26 by integer division.
std::string drawing(int w, int h, const char* fill) {
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + std::to_string(w) + "\" height=\"" +
           std::to_string(h) + "\" viewBox=\"0 0 " + std::to_string(w) + " " + std::to_string(h) +
           "\"><circle cx=\"" + std::to_string(w / 2) + "\" cy=\"" + std::to_string(h / 2) + "\" r=\"" +
           std::to_string(h / 3) + "\" fill=\"" + fill + "\"/></svg>\n";
}

// An image that cannot be loaded or converted leaves the zero size, so the size checks fail
// without touching any pixels.
struct Pixels {
    int w = 0, h = 0;
    bool anyClear = false;
    Uint32 centre = 0;
};

Pixels read(const fs::path& file) {
    Pixels p;
    SDL_Surface* loaded = IMG_Load(file.c_str());
    if (!loaded) return p;
    // RGBA32 names the byte order in memory, whatever the machine's endianness, so byte 3 of each
    // pixel is its alpha.
    SDL_Surface* s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!s) return p;
    p.w = s->w;
    p.h = s->h;
    for (int y = 0; y < s->h && !p.anyClear; ++y) {
        // The pitch is in bytes and may be larger than 4 * w, so rows are stepped by it and not by
        // the width.
        const auto* row = static_cast<const Uint8*>(s->pixels) + y * s->pitch;
        for (int x = 0; x < s->w; ++x)
            if (row[4 * x + 3] == 0) p.anyClear = true;
    }
    // The four bytes are taken as one raw number, good for comparing two images but not for
    // reading a colour channel. In a 60x40 image this is the pixel at 30, 20.
    p.centre = *reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + (s->h / 2) * s->pitch +
                                                4 * (s->w / 2));
    SDL_FreeSurface(s);
    return p;
}

// The pack the build made.
TEST(AssetDrawings, EveryImageIsDrawnAtItsSizeWithShapesNotBoxes) {
    for (const auto& e : readManifest(ASSET_MANIFEST_DIR)) {
        if (e.kind != Kind::Image) continue;
        SCOPED_TRACE(e.name);
        // The manifest file's stem names the art folder: sun.png listed in common.tsv is drawn in
        // common/sun.svg.
        EXPECT_TRUE(fs::is_regular_file(fs::path(ASSET_ART_DIR) / e.file.stem() / fs::path(e.name).replace_extension(".svg")));
        const Pixels p = read(fs::path(ASSET_PACK_DIR) / e.name);
        EXPECT_EQ(p.w, e.width);
        EXPECT_EQ(p.h, e.height);
        // Backgrounds fill the screen; everything smaller ends where its shape ends.
        if (e.width < 1024) {
            EXPECT_TRUE(p.anyClear) << "an opaque box";
        }
    }
}

// The three runs share one scratch folder, and each expectation builds on what the run before left
// there, so their order matters.
TEST(AssetDrawings, AChangedDrawingRedoesOnlyItsImageAndOneWithoutIsPainted) {
    ScratchDir dir("drawings");
    testing::writeText(dir.path() / "manifest" / "common.tsv",
                       "name\tkind\tsize\tlook\n"
                       "sun.png\timage\t60x40\tellipse,#ffd35c,\n"
                       "sea.png\timage\t30x20\trect,#5bbce4,\n"
                       "plain.png\timage\t20x20\troundrect,#ff8080,\n");
    // Drawn at another size: the manifest's wins.
    testing::writeText(dir.path() / "art" / "common" / "sun.svg", drawing(120, 80, "#ffd35c"));
    testing::writeText(dir.path() / "art" / "common" / "sea.svg", drawing(30, 20, "#5bbce4"));
    const std::vector<std::string> args = {"--manifest", (dir.path() / "manifest").string(), "--art",
                                           (dir.path() / "art").string(), "--out", (dir.path() / "out").string()};
    auto first = runAssetPack(args);
    ASSERT_EQ(first.status, 0) << first.output;
    EXPECT_NE(first.output.find("3 made, 0 up to date"), std::string::npos) << first.output;
    // Kept until after the second run, which must give a different centre colour.
    const Pixels sun = read(dir.path() / "out" / "sun.png");
    EXPECT_EQ(sun.w, 60);
    EXPECT_EQ(sun.h, 40);
    EXPECT_TRUE(sun.anyClear);
    // plain.png has no drawing in the art folder, so it can only come from the look in its
    // manifest row.
    EXPECT_EQ(read(dir.path() / "out" / "plain.png").w, 20);

    // Only the fill changes, and both colours have seven characters, so the file keeps its length
    // and its size alone would not show the change.
    testing::writeText(dir.path() / "art" / "common" / "sun.svg", drawing(120, 80, "#ff6b6b"));
    auto second = runAssetPack(args);
    ASSERT_EQ(second.status, 0) << second.output;
    EXPECT_NE(second.output.find("drawing: sun.png"), std::string::npos) << second.output;
    EXPECT_NE(second.output.find("1 made, 2 up to date"), std::string::npos) << second.output;
    // The circle covers the middle of the image, so the centre pixel shows the fill.
    EXPECT_NE(read(dir.path() / "out" / "sun.png").centre, sun.centre);

    // A broken drawing fails its own image with its file named, and keeps the rest.
    testing::writeText(dir.path() / "art" / "common" / "sea.svg", "<svg");
    auto third = runAssetPack(args);
    EXPECT_EQ(third.status, 1);
    EXPECT_NE(third.output.find("sea.svg"), std::string::npos) << third.output;
    // This is the picture from the first run; the failed run must not take it away.
    EXPECT_TRUE(fs::is_regular_file(dir.path() / "out" / "sea.png"));
}

}  // namespace
}  // namespace lagoonetta::assets
