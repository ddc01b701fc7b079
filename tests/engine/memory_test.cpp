// The pool under nodes and actions, frame lists kept once, path lookups
// into a reused buffer (what keeps a steady frame off the heap), and the
// runner looking ahead over thousands of nodes.
#include <cstring>
#include <filesystem>
#include <fstream>
#include <set>
#include <unistd.h>
#include <vector>

#include "engine/actions/containers.h"
#include "engine/actions/eases.h"
#include "engine/actions/instants.h"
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
        void* keep = slab::allocate(32);  // the pool is not empty meanwhile
        void* a = slab::allocate(96);
        slab::release(a, 96);
        EXPECT_EQ(slab::allocate(90), a);  // same class of 16 bytes
        slab::release(a, 90);
        slab::release(keep, 32);
        if (slab::liveBlocks(slab::Region::Actions) == 0) {
            // Empty again, the pool starts over from its first slab.
            void* first = slab::allocate(64);
            slab::release(first, 64);
            EXPECT_EQ(slab::allocate(200), first);
            slab::release(first, 200);
        }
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

// Thousands of nodes: the runner asks the caches for nodes ahead. Every node
// must still move exactly as a lone one does, also while calls stop and
// remove nodes the runner has already looked at.
TEST_F(EngineTest, ThousandsOfNodesStepLikeOneEvenWhileCallsRemoveNodesAhead) {
    auto loop = [] {
        return RepeatForever::create(Spawn::create({
            Sequence::create({MoveBy::create(1.0, {0, 10}), EaseIn(MoveBy::create(1.0, {0, -10}), 2)}),
            Repeat::create(Sequence::create({ScaleTo::create(0.5, 1.1f), ScaleTo::create(0.5, 1.0f)}), 2),
        }));
    };
    auto lone = node();
    lone->runAction(loop());
    std::vector<Ptr<Node>> many;
    for (int i = 0; i < 6000; ++i) {
        many.push_back(node());
        many.back()->runAction(loop());
    }
    // Every 100th node, at 1.5 s, stops the node 3 ahead and removes the one 5 ahead.
    for (int i = 0; i + 5 < 6000; i += 100) {
        Node* stop = many[std::size_t(i + 3)].get();
        Node* gone = many[std::size_t(i + 5)].get();
        many[std::size_t(i)]->runAction(Sequence::create({DelayTime::create(1.5), CallFunc::create([stop, gone] {
                                                              stop->stopAllActions();
                                                              gone->removeFromParent();
                                                          })}));
    }
    seconds(3.25);
    for (int i = 0; i < 6000; ++i) {
        if (i % 100 == 3 || i % 100 == 5) continue;
        ASSERT_EQ(many[std::size_t(i)]->getPosition(), lone->getPosition()) << i;
        ASSERT_EQ(many[std::size_t(i)]->getScaleX(), lone->getScaleX()) << i;
    }
    EXPECT_EQ(many[3]->getNumberOfRunningActions(), 0);
    EXPECT_EQ(many[5]->getParent(), nullptr);
}
