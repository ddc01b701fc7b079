// The pool under nodes and actions, frame lists kept once, and path lookups
// into a reused buffer: what keeps a steady frame off the heap.
#include <cstring>
#include <filesystem>
#include <fstream>
#include <set>
#include <unistd.h>
#include <vector>

#include "engine/actions/intervals.h"
#include "engine/core/slab_pool.h"
#include "engine/storage/file_utils.h"
#include "tests/engine/engine_fixture.h"

using namespace reef;
namespace fs = std::filesystem;

TEST(SlabPool, BlocksOfABatchAreApartAndAFreedBlockServesItsSizeAgain) {
    std::vector<std::pair<unsigned char*, std::size_t>> blocks;
    for (std::size_t size : {1, 16, 17, 100, 256, 1024, 1025, 4000}) {
        for (int i = 0; i < 50; ++i) {
            auto* p = static_cast<unsigned char*>(slab::allocate(size));
            std::memset(p, int(blocks.size() & 0xff), size);
            blocks.emplace_back(p, size);
        }
    }
    for (std::size_t i = 0; i < blocks.size(); ++i)
        for (std::size_t b = 0; b < blocks[i].second; ++b) ASSERT_EQ(blocks[i].first[b], i & 0xff) << "block " << i;
    for (auto [p, size] : blocks) slab::release(p, size);
    if (slab::reuses()) {
        void* a = slab::allocate(96);
        slab::release(a, 96);
        EXPECT_EQ(slab::allocate(90), a);  // same class of 16 bytes
        slab::release(a, 90);
    }
}

TEST_F(EngineTest, EqualFrameListsAreKeptOnce) {
    const std::vector<std::string> lids{"lid_1.png", "lid_2.png", "lid_3.png"};
    Ptr<Animate> a = Animate::create(lids, 0.1);
    Ptr<Animate> b = Animate::create(std::vector<std::string>(lids), 0.2);
    Ptr<Animate> c = Animate::create({"lid_1.png", "lid_2.png"}, 0.1);
    EXPECT_EQ(&a->frames(), &b->frames());
    EXPECT_NE(&a->frames(), &c->frames());
    EXPECT_EQ(c->frames(), (std::vector<std::string>{"lid_1.png", "lid_2.png"}));
    EXPECT_DOUBLE_EQ(b->duration(), 0.6);
}

TEST_F(EngineTest, FindPathLooksInEveryFolderAndForgetsTheLastAnswer) {
    const fs::path root = fs::temp_directory_path() / ("reef-find-" + std::to_string(::getpid()));
    fs::create_directories(root / "a");
    fs::create_directories(root / "b");
    std::ofstream(root / "b" / "a-rather-long-sound-file-name.mp3") << "x";
    std::ofstream(root / "a" / "s.mp3") << "x";
    FileUtils& fu = FileUtils::get();
    const auto saved = fu.searchPaths();
    fu.setSearchPaths({(root / "a").string(), (root / "b").string() + "/"});
    EXPECT_EQ(fu.findPath("a-rather-long-sound-file-name.mp3"), (root / "b" / "a-rather-long-sound-file-name.mp3").string());
    EXPECT_EQ(fu.findPath("s.mp3"), (root / "a" / "s.mp3").string());
    EXPECT_EQ(fu.findPath("missing.mp3"), "");
    EXPECT_EQ(fu.findPath(""), "");
    EXPECT_EQ(fu.findPath((root / "a" / "s.mp3").string()), (root / "a" / "s.mp3").string());
    EXPECT_EQ(fu.findPath((root / "a" / "none.mp3").string()), "");
    fu.setSearchPaths(saved);
    fs::remove_all(root);
}
