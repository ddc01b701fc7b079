// Label text: the outline under the text, placement inside a fixed box,
// wrapping, and the bounded cache of rendered text.
#include <gtest/gtest.h>

#include <climits>
#include <filesystem>
#include <string>

#include "engine/scene/label.h"
#include "engine/backends/sdl/text_textures.h"
#include "tests/render/render_fixture.h"

using namespace reef;
using namespace sdltest;

namespace {

class LabelTest : public RenderTest {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        // A skip raised in SetUp keeps the test body from running, so the tests below can load the
        // font without checking for it.
        if (!std::filesystem::exists(SDL_TEST_FONT)) GTEST_SKIP() << "no font at " << SDL_TEST_FONT;
    }
    // The pixels that are not background, as a box in picture pixels.
    struct Ink {
        // The box starts inside out, so the first pixel found sets all four sides. With no ink it
        // stays that way and one-sided bounds pass on it, so a test needs a count of pixels as
        // well.
        int count = 0, x0 = INT_MAX, y0 = INT_MAX, x1 = INT_MIN, y1 = INT_MIN;
    };
    static Ink ink(const Picture& p) {
        Ink k;
        // The tolerance is zero, so the faintest blended edge of a letter counts as ink and the
        // box is the full extent of the text.
        for (int y = 0; y < p.height(); ++y)
            for (int x = 0; x < p.width(); ++x)
                if (!near(p.at(x, y), kGrey, 0)) {
                    ++k.count;
                    k.x0 = std::min(k.x0, x), k.y0 = std::min(k.y0, y);
                    k.x1 = std::max(k.x1, x), k.y1 = std::max(k.y1, y);
                }
        return k;
    }
};

TEST_F(LabelTest, OutlineIsDrawnUnderTheTextInsideTheLabel) {
    // The picture has the size of the design area, so a design point is one pixel and only y has
    // to be turned over.
    auto r = frame(1024, 768);
    Ptr<Node> root = stage();
    Ptr<Label> yes = Label::createWithTTF("Yes", SDL_TEST_FONT, 40);
    yes->enableOutline({0, 0, 0, 255}, 2);
    yes->setPosition(512, 384);
    root->addChild(yes.get());
    auto pic = draw(*r, root.get());
    const Rect box = yes->getBoundingBox();  // the root is the world
    // The grey background, 60 in each channel, falls in neither this range nor the black one
    // below, so each count sees only what the label drew.
    const int white = pic->count(0, 0, 1024, 768, [](Color4B c) { return c.r > 240 && c.g > 240 && c.b > 240; });
    const int black = pic->count(0, 0, 1024, 768, [](Color4B c) { return c.r < 15 && c.g < 15 && c.b < 15; });
    EXPECT_GT(white, 100) << "the text";
    EXPECT_GT(black, 100) << "the outline";
    const Ink k = ink(*pic);
    EXPECT_GE(k.x0, int(box.minX()) - 1);
    EXPECT_LE(k.x1, int(box.maxX()) + 1);
    // Picture rows run down while the box's y runs up, so the top row comes from maxY. The extra
    // pixel on each side allows for rounding.
    EXPECT_GE(k.y0, int(768 - box.maxY()) - 1);
    EXPECT_LE(k.y1, int(768 - box.minY()) + 1);
}

TEST_F(LabelTest, WithoutOutlineThereIsNoOutlineColour) {
    auto r = frame(512, 384);
    Ptr<Node> root = stage();
    Ptr<Label> no = Label::createWithTTF("No", SDL_TEST_FONT, 40);
    no->setPosition(512, 384);
    root->addChild(no.get());
    auto pic = draw(*r, root.get());
    EXPECT_GT(pic->count(0, 0, 512, 384, [](Color4B c) { return c.r > 240; }), 50);
    // White text blended onto grey 60 stays between 60 and 255, so a red value under 40 could only
    // come from something darker than the background, such as an outline.
    EXPECT_EQ(pic->count(0, 0, 512, 384, [](Color4B c) { return c.r < 40; }), 0);
}

struct Placement {
    const char* name;
    TextHAlign h;
    TextVAlign v;
    int column, row;  // third of the box the text stays in: 0 left/top .. 2 right/bottom
};

// Takes the font check from LabelTest and runs once for each placement listed below.
class BoxedLabel : public LabelTest, public ::testing::WithParamInterface<Placement> {};

// A 400 x 200 box at (312..712, 284..484) in a 1024 x 768 picture.
TEST_P(BoxedLabel, SitsInTheBoxByItsAlignment) {
    auto r = frame(1024, 768);
    Ptr<Node> root = stage();
    Ptr<Label> l = Label::createWithTTF("Hi", SDL_TEST_FONT, 30, {400, 200}, GetParam().h, GetParam().v);
    l->setPosition(512, 384);
    root->addChild(l.get());
    auto pic = draw(*r, root.get());
    const Ink k = ink(*pic);
    ASSERT_GT(k.count, 50);
    // The top left corner of the expected third, in picture pixels. Centred has column 1 and row
    // 1, which gives x0 = 445.3 and y0 = 350.7; its ink must then lie within 444..579 across and
    // 349..418 down.
    const float x0 = 312 + 400.0f / 3 * float(GetParam().column), y0 = 284 + 200.0f / 3 * float(GetParam().row);
    EXPECT_GE(k.x0, int(x0) - 1);
    EXPECT_LE(k.x1, int(x0 + 400.0f / 3) + 1);
    EXPECT_GE(k.y0, int(y0) - 1);
    EXPECT_LE(k.y1, int(y0 + 200.0f / 3) + 1);
}

// RightTop is the one case whose column and row differ, so it is the one that would show the two
// alignments being swapped.
INSTANTIATE_TEST_SUITE_P(Alignments, BoxedLabel,
                         ::testing::Values(Placement{"LeftTop", TextHAlign::Left, TextVAlign::Top, 0, 0},
                                           Placement{"Centred", TextHAlign::Center, TextVAlign::Center, 1, 1},
                                           Placement{"RightBottom", TextHAlign::Right, TextVAlign::Bottom, 2, 2},
                                           Placement{"RightTop", TextHAlign::Right, TextVAlign::Top, 2, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

// The popup's question is wider than its box: it wraps onto lines inside.
TEST_F(LabelTest, TextWiderThanItsBoxWraps) {
    auto r = frame(1024, 768);
    Ptr<Node> root = stage();
    Ptr<Label> l = Label::createWithTTF("Are You Sure You Want To Exit?", SDL_TEST_FONT, 30, {400, 200},
                                        TextHAlign::Center, TextVAlign::Center);
    l->setPosition(512, 384);
    root->addChild(l.get());
    auto pic = draw(*r, root.get());
    const Ink k = ink(*pic);
    EXPECT_GE(k.x0, 312);
    EXPECT_LE(k.x1, 712);
    // The ink of a single line at this size is lower than 45 rows, so passing means a second line
    // was drawn.
    EXPECT_GT(k.y1 - k.y0, 45) << "two lines of 30-point text";
}

TEST_F(LabelTest, RenderedTextIsCachedWithinABound) {
    auto g = gpu(64, 48);
    ASSERT_TRUE(g->r);
    // The bound is three textures, fewer than the five labels made below, so the cache has to go
    // past it and then trim.
    TextTextures cache(g->r->sdl(), 3);
    std::vector<Ptr<Label>> labels;
    for (const char* t : {"a", "b", "c", "d", "e"}) labels.push_back(Label::createWithTTF(t, SDL_TEST_FONT, 20));

    // The same label twice in a frame is one texture.
    const TextTextures::Entry* first = &cache.get(*labels[0]);
    // The same address shows that the second request found the existing entry.
    EXPECT_EQ(&cache.get(*labels[0]), first);
    EXPECT_EQ(cache.size(), 1u);
    // A frame keeps all it draws, even past the bound...
    for (auto& l : labels) EXPECT_NE(cache.get(*l).tex, nullptr);
    EXPECT_EQ(cache.size(), 5u);
    // ...and the next frame trims the oldest.
    cache.newFrame();
    cache.get(*labels[4]);
    // Had the label just requested been trimmed, fetching it again would make four; three means it
    // was among those kept.
    EXPECT_EQ(cache.size(), 3u);
    // A changed look is another texture.
    labels[4]->enableOutline({0, 0, 0, 255}, 2);
    cache.get(*labels[4]);
    // This frame has asked for only two looks of one label, which fit the bound, so unlike the
    // five labels above they do not push the cache past it.
    EXPECT_EQ(cache.size(), 3u);
    cache.newFrame();
    // One label takes a new text each frame, as a running counter would. Without trimming, the
    // twenty strings would all stay in the cache.
    for (int i = 0; i < 20; ++i) {
        labels[0]->setString(std::to_string(i));
        cache.get(*labels[0]);
        cache.newFrame();
    }
    EXPECT_EQ(cache.size(), 3u);
}

}  // namespace
