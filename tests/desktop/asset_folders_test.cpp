// Where the pack is found from the program's place, and how a folder of
// one's own art is counted against it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "apps/asset_folders.h"

namespace fs = std::filesystem;

namespace {

class AssetFolders : public ::testing::Test {
protected:
    void SetUp() override {
        root = fs::temp_directory_path() /
               ("lagoonetta-folders-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(root);
        fs::create_directories(root);
    }
    void TearDown() override { fs::remove_all(root); }
    void file(const fs::path& rel) {
        fs::create_directories((root / rel).parent_path());
        std::ofstream(root / rel) << "x";
    }
    fs::path root;
};

TEST_F(AssetFolders, PackBesideTheProgramThenInShare) {
    fs::create_directories(root / "bin");
    EXPECT_EQ(findBuiltInPack(root / "bin"), "");
    fs::create_directories(root / "share" / "lagoonetta");
    EXPECT_EQ(fs::path(findBuiltInPack(root / "bin")), (root / "share" / "lagoonetta").lexically_normal());
    // A build folder keeps the pack beside the program, and that one wins.
    fs::create_directories(root / "bin" / "assets");
    EXPECT_EQ(fs::path(findBuiltInPack(root / "bin")), (root / "bin" / "assets").lexically_normal());
}

TEST_F(AssetFolders, OverlayCountsOverridesAndStrayFiles) {
    file("pack/Icon.png");
    file("pack/fonts/default.ttf");
    file("pack/Bath.png");
    file("mine/Icon.png");
    file("mine/fonts/default.ttf");
    file("mine/Icon .png");  // a typo: the pack has no such file
    const OverlayCount c = countOverlay(root / "mine", root / "pack");
    EXPECT_EQ(c.overrides, 2u);
    EXPECT_EQ(c.unmatched, 1u);
    EXPECT_EQ(c.firstUnmatched, "Icon .png");
    EXPECT_FALSE(c.truncated);

    const OverlayCount noPack = countOverlay(root / "mine", "");
    EXPECT_EQ(noPack.overrides, 0u);
    EXPECT_EQ(noPack.unmatched, 3u);
    EXPECT_EQ(countOverlay(root / "missing", root / "pack").unmatched, 0u);
}

}  // namespace
