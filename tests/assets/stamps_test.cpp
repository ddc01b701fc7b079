// Stamps: a second run redoes nothing; a changed line redoes only its entry.

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include "run_asset_pack.h"
#include "stamps.h"

namespace lagoonetta::assets {
namespace {
using testing::runAssetPack;
using testing::ScratchDir;

// Only the size of "a b's.png" varies, so two texts built here differ in exactly one line. The
// four entries span the kinds image, particle and font and add up to the totals of 4 checked
// below. The space and the apostrophe in the one name have to come through the manifest, the
// printed message and the output file name unchanged.
std::string manifest(const std::string& spacedSize) {
    return std::string("name\tkind\tsize\tlook\n") +
           "dot.png\timage\t8x8\tellipse,#ffffff,\n"
           "a b's.png\timage\t" + spacedSize + "\troundrect,#ff8080,A b\n"
           "puff.plist\tparticle\t-\tburst 0.5,#ffffff,dot.png\n"
           "fonts/default.ttf\tfont\t-\t" ASSET_LABEL_FONT "\n";
}

TEST(AssetStamps, SecondRunSkipsAndAChangedLineRedoesOnlyItself) {
    ScratchDir dir("stamps");
    const auto list = dir.path() / "manifest" / "common.tsv";
    const std::vector<std::string> args = {"--manifest", (dir.path() / "manifest").string(), "--out",
                                           (dir.path() / "out").string()};
    testing::writeText(list, manifest("40x30"));

    auto first = runAssetPack(args);
    ASSERT_EQ(first.status, 0) << first.output;
    EXPECT_NE(first.output.find("4 made, 0 up to date"), std::string::npos) << first.output;

    auto second = runAssetPack(args);
    ASSERT_EQ(second.status, 0) << second.output;
    EXPECT_NE(second.output.find("0 made, 4 up to date"), std::string::npos) << second.output;

    // Going from 40x30 to 50x30 changes one entry, so the counts have to split into 1 made and 3
    // up to date.
    testing::writeText(list, manifest("50x30"));
    auto third = runAssetPack(args);
    ASSERT_EQ(third.status, 0) << third.output;
    // The counts alone would also fit if a wrong entry were redone; the printed name ties the one
    // made to the changed line.
    EXPECT_NE(third.output.find("image: a b's.png"), std::string::npos) << third.output;
    EXPECT_NE(third.output.find("1 made, 3 up to date"), std::string::npos) << third.output;

    // Loading the picture shows that the file itself was written anew, not just its stamp. The
    // null check is an ASSERT because the width is read through the pointer next.
    SDL_Surface* image = IMG_Load((dir.path() / "out" / "a b's.png").c_str());
    ASSERT_NE(image, nullptr) << IMG_GetError();
    EXPECT_EQ(image->w, 50);
    SDL_FreeSurface(image);
}

// Stamps kept outside the pack leave the pack holding only what it ships.
TEST(AssetStamps, StampFileElsewhereKeepsThePackClean) {
    ScratchDir dir("stamps_elsewhere");
    testing::writeText(dir.path() / "manifest" / "common.tsv", manifest("40x30"));
    const auto stampFile = dir.path() / "tools" / "pack.stamps";
    const std::vector<std::string> args = {"--manifest", (dir.path() / "manifest").string(), "--out",
                                           (dir.path() / "out").string(), "--stamps", stampFile.string()};
    ASSERT_EQ(runAssetPack(args).status, 0);
    // This run can skip all four entries only if it finds the stamps of the first run at the path
    // given by --stamps.
    auto again = runAssetPack(args);
    EXPECT_NE(again.output.find("0 made, 4 up to date"), std::string::npos) << again.output;
    // Both halves count: the stamps are at the chosen path, and no second copy lies under the
    // default name in the pack.
    EXPECT_TRUE(std::filesystem::is_regular_file(stampFile));
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "out" / kStampFileName));
}

}  // namespace
}  // namespace lagoonetta::assets
