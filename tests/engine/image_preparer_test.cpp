// Images decoded ahead: a wished-for file comes back decoded and
// premultiplied, the last wish frees what it no longer names, what is held
// stays under the bound, and nothing is decoded while the preparer is off.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <string>

#include "engine/resources/image_decoder.h"
#include "engine/resources/image_preparer.h"

using namespace reef;

namespace {

// Every "file" is a w x h picture of one half-transparent red; a name
// starting with "bad" does not decode.
class FakeDecoder : public ImageDecoder {
public:
    bool read(const std::string& path, int& width, int& height, Image* pixels, std::string& problem) override {
        ++reads;
        if (path.starts_with("bad")) {
            problem = "not an image";
            return false;
        }
        width = path.starts_with("big") ? 2048 : 4;
        height = path.starts_with("big") ? 2048 : 4;
        if (pixels) {
            pixels->width = width, pixels->height = height;
            pixels->argb.assign(std::size_t(width) * std::size_t(height), 0x80ff0000u);
        }
        return true;
    }
    std::atomic<int> reads{0};
};

class ImagePreparerTest : public ::testing::Test {
protected:
    void SetUp() override {
        setImageDecoder(&decoder);
        p.setEnabled(true);
    }
    void TearDown() override {
        p.setEnabled(false);
        setImageDecoder(nullptr);
    }
    void settle() { p.waitIdle(std::chrono::steady_clock::now() + std::chrono::seconds(10)); }
    FakeDecoder decoder;
    ImagePreparer& p = ImagePreparer::get();
};

TEST_F(ImagePreparerTest, WishedFilesComeBackDecodedAndPremultipliedOnce) {
    p.prepare({"a.png", "bad.png"});
    settle();
    std::optional<Image> a = p.take("a.png");
    ASSERT_TRUE(a);
    EXPECT_TRUE(a->premultiplied);
    ASSERT_EQ(a->argb.size(), 16u);
    EXPECT_EQ(a->argb[0], 0x80800000u);  // red 255 at alpha 128
    EXPECT_FALSE(p.take("a.png")) << "taken once";
    EXPECT_FALSE(p.take("bad.png")) << "a failed file is left to the caller";
    EXPECT_FALSE(p.take("never-asked.png"));
    EXPECT_EQ(p.heldBytes(), 0u);
}

TEST_F(ImagePreparerTest, ANewWishFreesWhatItNoLongerNamesAndSkipsWhatIsDrawn) {
    p.prepare({"a.png", "b.png"});
    settle();
    EXPECT_EQ(p.heldBytes(), 2 * 16 * 4u);
    p.holding("c.png", true);
    p.prepare({"b.png", "c.png"});
    settle();
    EXPECT_EQ(p.heldBytes(), 16 * 4u) << "a freed, b kept, c held by the renderer";
    EXPECT_FALSE(p.take("a.png"));
    EXPECT_FALSE(p.take("c.png"));
    EXPECT_TRUE(p.wanted("c.png"));
    EXPECT_FALSE(p.wanted("a.png"));
    EXPECT_EQ(decoder.reads, 2) << "b is not decoded again";
}

TEST_F(ImagePreparerTest, WhatIsHeldStaysUnderTheBound) {
    // 16 MiB each: the worker stops once the bound is reached.
    p.prepare({"big1.png", "big2.png", "big3.png", "big4.png", "big5.png"});
    settle();
    EXPECT_LE(p.heldBytes(), ImagePreparer::kMaxHeldBytes + (std::size_t(16) << 20));
    EXPECT_LT(decoder.reads, 5);
    ASSERT_TRUE(p.take("big1.png"));  // room again: the next one is decoded
    settle();
    EXPECT_TRUE(p.take("big2.png"));
}

TEST_F(ImagePreparerTest, NothingIsDecodedWhileOff) {
    p.setEnabled(false);
    p.prepare({"a.png"});
    EXPECT_FALSE(p.take("a.png"));
    EXPECT_EQ(decoder.reads, 0);
}

}  // namespace
