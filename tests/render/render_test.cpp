// The software renderer (pixman) draws the engine's tree where the engine's transforms
// put it: checked pixel by pixel in the saved picture.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "engine/backends/software/offscreen_renderer.h"
#include "engine/backends/software/pixman_renderer.h"
#include "engine/resources/texture_cache.h"
#include "engine/scene/progress_timer.h"
#include "engine/scene/scene.h"
#include "engine/backends/sdl/sdl_renderer.h"
#include "engine/backends/sdl/window_drawing.h"
#include "tests/render/render_fixture.h"

using namespace reef;
using namespace sdltest;

namespace {

struct FrameSize {
    int w, h;
};

class SpriteInLayer : public RenderTest, public ::testing::WithParamInterface<FrameSize> {};

// Rotated, stretched unevenly, upside down by a negative scale, mirrored,
// half transparent, inside a squeezed and moved layer whose own opacity
// and colour must not reach it.
TEST_P(SpriteInLayer, LandsWhereItsWorldTransformSays) {
    auto r = frame(GetParam().w, GetParam().h);
    Ptr<Node> root = stage();
    Ptr<Layer> layer = Layer::create();
    layer->setScale(0.8f, 1.1f);
    layer->setPosition(30, -20);
    layer->setOpacity(20);
    layer->setColor({0, 0, 0});
    root->addChild(layer.get());
    Ptr<Sprite> s = Sprite::create("quarters.png");
    s->setPosition(480, 400);
    s->setRotation(30);
    s->setScale(3.0f, -2.0f);
    s->setFlippedX(true);
    s->setOpacity(128);
    layer->addChild(s.get());
    auto pic = draw(*r, root.get());

    // Quarters of the sprite in its own space (y up); mirrored, the left
    // half shows the image's right half.
    struct Quarter {
        Vec2 centre;
        Color4B colour;
    };
    const Quarter inside[] = {{{16, 24}, kGreen}, {{48, 24}, kRed}, {{16, 8}, kYellow}, {{48, 8}, kBlue}};
    for (const Quarter& q : inside)
        for (float dx : {-6.0f, 0.0f, 6.0f})
            for (float dy : {-3.0f, 0.0f, 3.0f}) {
                const Vec2 local{q.centre.x + dx, q.centre.y + dy};
                const Color4B got = at(*pic, s->convertToWorldSpace(local));
                const Color4B want = over(q.colour, 128, kGrey);
                EXPECT_TRUE(near(got, want)) << "local (" << local.x << ", " << local.y << "): " << str(got) << ", want "
                                             << str(want);
            }

    // Just outside the engine's box of the sprite: only the background.
    const Rect box = s->nodeToWorldTransform().applyRect(Rect(0, 0, 64, 32));
    const float px = 1024.0f / float(GetParam().w) * 3, py = 768.0f / float(GetParam().h) * 3;
    const Vec2 outside[] = {{box.minX() - px, box.midY()}, {box.maxX() + px, box.midY()},
                            {box.midX(), box.minY() - py}, {box.midX(), box.maxY() + py},
                            {box.minX() - px, box.minY() - py}, {box.maxX() + px, box.maxY() + py}};
    for (Vec2 p : outside) {
        const Color4B got = at(*pic, p);
        EXPECT_TRUE(near(got, kGrey, 0)) << "(" << p.x << ", " << p.y << "): " << str(got);
    }
}

INSTANTIATE_TEST_SUITE_P(Frames, SpriteInLayer, ::testing::Values(FrameSize{1024, 768}, FrameSize{640, 480}, FrameSize{1280, 600}),
                         [](const auto& info) { return std::to_string(info.param.w) + "x" + std::to_string(info.param.h); });

// A background image over the whole frame keeps its texels in place (SDL's
// software triangles go wrong on large ones unless cut up): a 1280 x 768
// board of 64-texel cells, squeezed to the frame's width.
TEST_F(RenderTest, FullScreenImageKeepsItsTexels) {
    auto cell = [](int cx, int cy) { return Color4B{std::uint8_t(20 * (cx % 12)), std::uint8_t(20 * (cy % 12)), 128, 255}; };
    writePng(dir.file("board.png"), 1280, 768, [&](int x, int y) { return cell(x / 64, y / 64); });
    auto r = frame(1024, 768);
    Ptr<Node> root = Node::create();
    Ptr<Sprite> s = Sprite::create("board.png");
    s->setPosition(512, 384);
    s->setScaleX(0.8f);
    root->addChild(s.get());
    auto pic = draw(*r, root.get());
    int wrong = 0;
    for (int cy = 0; cy < 12; ++cy)
        for (int cx = 0; cx < 20; ++cx) {
            const int x = int((64 * cx + 32) * 0.8f), y = 64 * cy + 32;
            if (!near(pic->at(x, y), cell(cx, cy), 0)) {
                if (++wrong < 5) ADD_FAILURE() << "cell " << cx << "," << cy << ": " << str(pic->at(x, y));
            }
        }
    EXPECT_EQ(wrong, 0);
}

TEST_F(RenderTest, ColourTintsTheImageAndOpacityBlendsIt) {
    auto r = frame(256, 192);
    Ptr<Node> root = stage();
    Ptr<Sprite> tinted = Sprite::create("white.png");
    tinted->setPosition(256, 384);
    tinted->setScale(40);
    tinted->setColor({0, 128, 255});
    root->addChild(tinted.get());
    Ptr<Sprite> faint = Sprite::create("white.png");
    faint->setPosition(768, 384);
    faint->setScale(40);
    faint->setOpacity(64);
    root->addChild(faint.get());
    auto pic = draw(*r, root.get());
    EXPECT_TRUE(near(at(*pic, {256, 384}), {0, 128, 255, 255})) << str(at(*pic, {256, 384}));
    EXPECT_TRUE(near(at(*pic, {768, 384}), over({255, 255, 255, 255}, 64, kGrey))) << str(at(*pic, {768, 384}));
}

// Bars show the part of the image the engine's source and target
// rectangles name: the image's own rows, not mirrored ones.
struct BarCase {
    const char* name;
    Vec2 midpoint, rate;
    float percent;
    std::vector<std::pair<Vec2, Color4B>> expect;  // local point, colour (grey: not drawn)
};

class ProgressBars : public RenderTest, public ::testing::WithParamInterface<BarCase> {};

TEST_P(ProgressBars, ShowTheirPartOfTheImage) {
    const BarCase& c = GetParam();
    auto r = frame(512, 384);
    Ptr<Node> root = stage();
    Ptr<ProgressTimer> bar = ProgressTimer::create(Sprite::create("quarters.png").get());
    bar->setType(ProgressTimer::Type::Bar);
    bar->setMidpoint(c.midpoint);
    bar->setBarChangeRate(c.rate);
    bar->setPercentage(c.percent);
    bar->setPosition(512, 384);
    bar->setScale(6);
    root->addChild(bar.get());
    auto pic = draw(*r, root.get());
    for (auto& [local, want] : c.expect) {
        const Color4B got = at(*pic, bar->convertToWorldSpace(local));
        EXPECT_TRUE(near(got, want)) << "local (" << local.x << ", " << local.y << "): " << str(got) << ", want " << str(want);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Bars, ProgressBars,
    ::testing::Values(BarCase{"LeftHalf", {0, 0.5f}, {1, 0}, 50, {{{16, 24}, kRed}, {{16, 8}, kBlue}, {{48, 24}, kGrey}, {{48, 8}, kGrey}}},
                      BarCase{"BottomHalf", {0.5f, 0}, {0, 1}, 50, {{{16, 8}, kBlue}, {{48, 8}, kYellow}, {{16, 24}, kGrey}, {{48, 24}, kGrey}}},
                      BarCase{"RightQuarter", {1, 0.5f}, {1, 0}, 25, {{{56, 24}, kGreen}, {{56, 8}, kYellow}, {{40, 24}, kGrey}, {{8, 8}, kGrey}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RenderTest, ParticlesAreTurnedSquares) {
    auto r = frame(1024, 768);
    Ptr<Node> root = stage();
    begin(*r, root.get());
    // No texture: plain squares in the particles' colours. The system sits
    // at (300, 300); the first square is turned 45 degrees.
    Affine at300;
    at300.tx = 300, at300.ty = 300;
    const ParticleQuad one[] = {{{0, 0}, 40, 45, kRed}, {{200, 0}, 40, 0, {0, 255, 0, 128}}};
    r->drawParticles(nullptr, one, 2, at300);
    const ParticleQuad two[] = {{{0, 200}, 40, 0, kBlue}};
    r->drawParticles(nullptr, two, 1, at300);
    r->endFrame();
    ASSERT_TRUE(r->saveScreenshot(dir.file("p.png")));
    Picture pic(dir.file("p.png"));
    EXPECT_TRUE(near(at(pic, {300, 300}), kRed));
    EXPECT_TRUE(near(at(pic, {317, 300}), kRed)) << "inside the turned square";
    EXPECT_TRUE(near(at(pic, {316, 316}), kGrey, 0)) << "a corner of the square before turning";
    EXPECT_TRUE(near(at(pic, {500, 300}), over(kGreen, 128, kGrey))) << str(at(pic, {500, 300}));
    EXPECT_TRUE(near(at(pic, {300, 500}), kBlue));
}

// The GPU path hands each particle system to SDL as one batch, even when
// the next system shares its texture.
TEST_F(RenderTest, TheGpuPathDrawsAParticleSystemInOneBatch) {
    auto g = gpu(256, 192);
    ASSERT_TRUE(g->r);
    SdlRenderer& r = *g->r;
    Ptr<Node> root = stage();
    begin(r, root.get());
    const std::size_t before = r.batchCount();
    Affine at300;
    at300.tx = 300, at300.ty = 300;
    const ParticleQuad one[] = {{{0, 0}, 40, 45, kRed}, {{200, 0}, 40, 0, {0, 255, 0, 128}}};
    r.drawParticles(nullptr, one, 2, at300);
    const ParticleQuad two[] = {{{0, 200}, 40, 0, kBlue}};
    r.drawParticles(nullptr, two, 1, at300);
    EXPECT_EQ(r.batchCount(), before + 2);
    r.endFrame();
}

TEST_F(RenderTest, FadeCoversTheWholeFrame) {
    auto r = frame(320, 240);
    Ptr<Node> root = stage();
    begin(*r, root.get());
    r->fillScreen({255, 255, 255, 128});
    r->endFrame();
    ASSERT_TRUE(r->saveScreenshot(dir.file("f.png")));
    Picture pic(dir.file("f.png"));
    for (auto [x, y] : {std::pair{0, 0}, {319, 0}, {0, 239}, {319, 239}, {160, 120}})
        EXPECT_TRUE(near(pic.at(x, y), over({255, 255, 255, 255}, 128, kGrey))) << x << "," << y << ": " << str(pic.at(x, y));
}

// The GPU path keeps one texture per file, however many sprites or names
// show it; dropped textures free it.
TEST_F(RenderTest, TexturesAreSharedByFileAndFreedWithTheCache) {
    auto g = gpu(256, 192);
    ASSERT_TRUE(g->r);
    SdlRenderer* r = g->r.get();
    std::filesystem::create_directories(dir.file("sub"));
    {
        Ptr<Node> root = stage();
        for (const char* name : {"quarters.png", "quarters.png", "sub/../quarters.png"}) {
            Ptr<Sprite> s = Sprite::create(name);
            s->setPosition(512, 384);
            root->addChild(s.get());
        }
        draw(*r, root.get());
        EXPECT_EQ(r->liveTextures(), 2u) << "grey and quarters";
    }
    TextureCache::get().clear();
    EXPECT_EQ(r->liveTextures(), 0u);
    // Drawn again after the cache was emptied: loaded afresh.
    Ptr<Node> root = stage();
    auto pic = draw(*r, root.get(), "again.png");
    EXPECT_TRUE(near(pic->at(10, 10), kGrey, 0));
    EXPECT_EQ(r->liveTextures(), 1u);
}

// On a GPU the cache keeps each image's decoded pixels: they are uploaded
// once and dropped, not read from the file a second time.
TEST_F(RenderTest, KeptPixelsAreUploadedThenDropped) {
    TextureCache::get().setKeepPixels(true);
    auto g = gpu(256, 192);
    ASSERT_TRUE(g->r);
    SdlRenderer* r = g->r.get();
    Ptr<Node> root = stage();
    const Texture* grey = TextureCache::get().texture("grey.png");
    ASSERT_NE(grey->pixels, nullptr);
    std::filesystem::remove(dir.file("grey.png"));
    auto pic = draw(*r, root.get());
    TextureCache::get().setKeepPixels(false);
    EXPECT_EQ(grey->pixels, nullptr);
    EXPECT_TRUE(near(pic->at(100, 100), kGrey, 0)) << str(pic->at(100, 100));
}

// The budget of decoded pictures counts what is held now: pixels a renderer
// took from the cache stay counted after the cache lets go of them, a second
// renderer's own copy counts while it lives, and each is given back when freed.
TEST_F(RenderTest, DecodedPicturesGiveTheirBudgetBackWhenFreed) {
    auto view = frame(256, 192);
    const std::uint64_t before = TextureCache::decodedBytes(), both = (64 * 32 + 8 * 8) * 4;
    TextureCache::get().setKeepPixels(true);
    Ptr<Node> root = stage();
    Ptr<Sprite> s = Sprite::create("quarters.png");
    s->setPosition(512, 384);
    root->addChild(s.get());
    EXPECT_EQ(TextureCache::decodedBytes(), before + both);
    auto first = std::make_unique<PixmanRenderer>(256, 192), second = std::make_unique<PixmanRenderer>(256, 192);
    draw(*first, root.get());
    EXPECT_EQ(TextureCache::decodedBytes(), before + both) << "taken over, not decoded again";
    draw(*second, root.get());
    EXPECT_EQ(TextureCache::decodedBytes(), before + 2 * both);
    second.reset();
    EXPECT_EQ(TextureCache::decodedBytes(), before + both);
    s = nullptr;
    root = nullptr;
    TextureCache::get().clear();
    EXPECT_EQ(TextureCache::decodedBytes(), before + both) << "the first renderer still holds them";
    first.reset();
    EXPECT_EQ(TextureCache::decodedBytes(), before);
}

// Offscreen frames are only recorded until a picture is asked for (the
// headless tour stays fast); benchmarks can have every frame drawn.
TEST_F(RenderTest, OffscreenDrawsOnDemandOrEveryFrame) {
    for (bool everyFrame : {false, true}) {
        auto r = frame(64, 48);
        r->setDrawEveryFrame(everyFrame);
        int presented = 0;
        std::uint32_t seen = 0;
        r->setPresenter([&](const std::uint32_t* p, int, int, int stride) {
            ++presented;
            seen = p[10 * (stride / 4) + 10];
        });
        Ptr<Node> root = stage();
        paint(*r, root.get());
        EXPECT_EQ(presented, everyFrame ? 1 : 0) << "every frame: " << everyFrame;
        if (everyFrame) {
            EXPECT_EQ((seen >> 16) & 0xff, kGrey.r);
        }
    }
}

// The program's headless screenshots come from here.
TEST_F(RenderTest, TheOffscreenFactoryMakesThePixmanPicture) {
    std::unique_ptr<Renderer> r = makeOffscreenRenderer(320, 240);
    ASSERT_TRUE(r);
    auto* soft = dynamic_cast<PixmanRenderer*>(r.get());
    ASSERT_TRUE(soft);
    EXPECT_EQ(soft->outputSize(), Size(320, 240));
}

// A hidden 320 x 240 window with the video subsystem up, both gone at the
// end of the test; `why` says what was missing when there is none.
struct HiddenWindow {
    SDL_Window* w = nullptr;
    std::string why;
    HiddenWindow() {
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
            why = std::string("no video driver: ") + SDL_GetError();
            return;
        }
        w = SDL_CreateWindow("test", 0, 0, 320, 240, SDL_WINDOW_HIDDEN);
        if (!w) {
            why = std::string("no window: ") + SDL_GetError();
            SDL_QuitSubSystem(SDL_INIT_VIDEO);
        }
    }
    ~HiddenWindow() {
        if (!w) return;
        SDL_DestroyWindow(w);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
    HiddenWindow(const HiddenWindow&) = delete;
    HiddenWindow& operator=(const HiddenWindow&) = delete;
};

// A window's picture is the frame it last showed.
TEST_F(RenderTest, WindowScreenshotIsTheLastFrameShown) {
    // SDL's own drawing into the window: no GL driver to load (and leak).
    struct Hints {
        Hints() {
            SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
            SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        }
        ~Hints() {
            SDL_SetHint(SDL_HINT_RENDER_DRIVER, nullptr);
            SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, nullptr);
        }
    } hints;
    HiddenWindow window;
    if (!window.w) GTEST_SKIP() << window.why;
    SDL_Window* w = window.w;
    {
        w_ = 320, h_ = 240;
        auto r = SdlRenderer::wrap(SDL_CreateRenderer(w, -1, SDL_RENDERER_SOFTWARE));
        ASSERT_TRUE(r) << SDL_GetError();
        Ptr<Node> root = stage();
        Ptr<Sprite> s = Sprite::create("quarters.png");
        s->setPosition(512, 384);
        s->setScale(4);
        root->addChild(s.get());
        auto pic = draw(*r, root.get(), "window.png");
        EXPECT_TRUE(near(at(*pic, s->convertToWorldSpace({16, 24})), kRed)) << str(at(*pic, s->convertToWorldSpace({16, 24})));
        EXPECT_TRUE(near(at(*pic, s->convertToWorldSpace({48, 8})), kYellow));
        EXPECT_TRUE(near(pic->at(5, 5), kGrey, 0)) << str(pic->at(5, 5));
    }
}

}  // namespace

namespace {

// Without a GPU the window shows pixman's frames through its surface, and
// a frame that moves one sprite sends only what changed.
TEST_F(RenderTest, SurfaceWindowShowsPixmanFramesAndOnlyWhatChanged) {
    struct Env {
        Env() { setenv("LAGOONETTA_RENDERER", "software", 1); }
        ~Env() {
            unsetenv("LAGOONETTA_RENDERER");
            SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, nullptr);
        }
    } env;
    HiddenWindow window;
    if (!window.w) GTEST_SKIP() << window.why;
    SDL_Window* w = window.w;
    {
        frame(320, 240);  // the design view
        std::unique_ptr<WindowDrawing> drawing = openWindowDrawing(w, false);
        ASSERT_TRUE(drawing);
        auto* r = dynamic_cast<PixmanRenderer*>(&drawing->renderer());
        ASSERT_TRUE(r) << drawing->describe();
        EXPECT_EQ(drawing->followWindow(), Size(320, 240));
        Ptr<Node> root = stage();
        Ptr<Sprite> s = Sprite::create("white.png");
        s->setPosition(200, 200);
        s->setScale(10);
        root->addChild(s.get());
        auto shown = [&](Vec2 design) {
            SDL_Surface* surf = SDL_GetWindowSurface(w);
            const int x = int(design.x * float(surf->w) / 1024), y = int((768 - design.y) * float(surf->h) / 768);
            Uint32 px = 0;
            std::memcpy(&px, static_cast<Uint8*>(surf->pixels) + y * surf->pitch + x * 4, 4);
            Uint8 red = 0, green = 0, blue = 0;
            SDL_GetRGB(px, surf->format, &red, &green, &blue);
            return Color4B{red, green, blue, 255};
        };
        paint(*r, root.get());
        paint(*r, root.get());  // steady sizes now come from stretched copies
        EXPECT_TRUE(near(shown({200, 200}), {255, 255, 255, 255}, 0)) << str(shown({200, 200}));
        EXPECT_TRUE(near(shown({700, 500}), kGrey, 0));
        s->setPosition(700, 500);
        paint(*r, root.get());
        EXPECT_TRUE(near(shown({200, 200}), kGrey, 0)) << str(shown({200, 200}));
        EXPECT_TRUE(near(shown({700, 500}), {255, 255, 255, 255}, 0));
        ASSERT_EQ(r->lastPainted().size(), 2u) << "the old and the new place, apart";
        // A resized window: the picture follows it before the next frame,
        // which is sent whole.
        SDL_SetWindowSize(w, 160, 120);
        EXPECT_EQ(drawing->followWindow(), Size(160, 120));
        paint(*r, root.get());
        EXPECT_TRUE(near(shown({200, 200}), kGrey, 0)) << str(shown({200, 200}));
        EXPECT_TRUE(near(shown({700, 500}), {255, 255, 255, 255}, 0)) << str(shown({700, 500}));
        EXPECT_TRUE(near(shown({1000, 20}), kGrey, 0)) << "far from what changed: " << str(shown({1000, 20}));
    }
}

}  // namespace

namespace {

// A small pixman picture painted every frame, as a window paints.
class PixmanEveryFrame : public RenderTest {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        frame(256, 192);
        r.setDrawEveryFrame(true);
    }
    PixmanRenderer r{256, 192};
};

// A bar that grows every frame and a sprite whose tint changes every frame
// make a new view and a new tinted copy each time: the caches stay bounded
// between paintings and the last frame is still right.
TEST_F(PixmanEveryFrame, CachesStayBoundedUnderChangingBarsAndTints) {
    Ptr<Node> root = stage();
    Ptr<ProgressTimer> bar = ProgressTimer::create(Sprite::create("quarters.png").get());
    bar->setType(ProgressTimer::Type::Bar);
    bar->setMidpoint({0, 0.5f});
    bar->setBarChangeRate({1, 0});
    bar->setPosition(300, 384);
    bar->setScale(6);
    root->addChild(bar.get());
    Ptr<Sprite> tinted = Sprite::create("white.png");
    tinted->setPosition(800, 384);
    tinted->setScale(20);
    root->addChild(tinted.get());
    std::unique_ptr<Picture> pic;
    for (int i = 0; i <= 100; ++i) {
        bar->setPercentage(float(i) / 2);
        tinted->setColor({std::uint8_t(2 * i), 0, 255});
        pic = draw(r, root.get());
    }
    EXPECT_TRUE(near(at(*pic, bar->convertToWorldSpace({16, 24})), kRed));
    EXPECT_TRUE(near(at(*pic, bar->convertToWorldSpace({48, 24})), kGrey));
    EXPECT_TRUE(near(at(*pic, {800, 384}), {200, 0, 255, 255})) << str(at(*pic, {800, 384}));
}

// A stack of one translucent picture in one place (a popup's dims) is
// blended once as the picture laid over itself: the colour is that of the
// copies blended one by one, at the picture's own size and stretched, and
// a copy that moves away from the stack is drawn on its own again.
TEST_F(PixmanEveryFrame, StackedTranslucentCopiesLookLikeOneByOne) {
    writePng(dir.file("dim.png"), 8, 8, [](int, int) { return Color4B{0, 0, 0, 77}; });
    for (float scale : {1.0f, 200.0f}) {
        SCOPED_TRACE(scale);
        Ptr<Node> root = stage();
        std::vector<Sprite*> dims;
        for (int i = 0; i < 5; ++i) {
            Ptr<Sprite> d = Sprite::create("dim.png");
            d->setPosition(512, 384);
            d->setScale(scale);
            root->addChild(d.get());
            dims.push_back(d.get());
        }
        auto layers = [](int n) {
            Color4B c = kGrey;
            for (int i = 0; i < n; ++i) c = over({0, 0, 0, 255}, 77, c);
            return c;
        };
        std::unique_ptr<Picture> pic;
        for (int f = 0; f < 3; ++f) pic = draw(r, root.get());
        EXPECT_TRUE(near(at(*pic, {512, 384}), layers(5))) << str(at(*pic, {512, 384}));
        // Moved off the middle: the small one leaves it, the large one still covers it.
        dims.back()->setPosition(900, 700);
        for (int f = 0; f < 3; ++f) pic = draw(r, root.get());
        EXPECT_TRUE(near(at(*pic, {512, 384}), layers(scale > 1 ? 5 : 4))) << str(at(*pic, {512, 384}));
    }
}

// A large image drawn only through its scaled copy lets its pixels go and
// still shows the same; drawn at another size it is decoded again and
// drawn right; one that then sways keeps them.
TEST_F(PixmanEveryFrame, AnImageShownThroughItsCopyLetsItsPixelsGo) {
    writePng(dir.file("big.png"), 320, 320, [](int x, int y) { return quarters(x / 5, y / 10); });
    auto scene = [&](float scale) {
        Ptr<Node> root = stage();
        Ptr<Sprite> s = Sprite::create("big.png");
        s->setPosition(512, 384);
        s->setScale(scale);
        root->addChild(s.get());
        return root;
    };
    auto fresh = [&](float scale) {
        PixmanRenderer plain{256, 192};
        return draw(plain, scene(scale).get(), "plain.png");
    };
    auto same = [](const Picture& a, const Picture& b) {
        for (int y = 0; y < 192; ++y)
            for (int x = 0; x < 256; ++x)
                if (!near(a.at(x, y), b.at(x, y), 0)) return false;
        return true;
    };
    Ptr<Node> root = scene(0.9f);
    std::unique_ptr<Picture> pic;
    for (int f = 0; f < 8; ++f) pic = draw(r, root.get());
    const std::size_t grey = 8 * 8 * 4;  // the small background keeps its pixels
    EXPECT_EQ(r.imagePixelBytes(), grey);
    EXPECT_TRUE(same(*pic, *fresh(0.9f)));
    // Another size needs the pixels: decoded again, and kept from then on.
    auto* s = static_cast<Sprite*>(root->getChildren().back().get());
    for (float scale : {0.7f, 0.8f, 0.6f}) {
        s->setScale(scale);
        for (int f = 0; f < 8; ++f) pic = draw(r, root.get());
        EXPECT_EQ(r.imagePixelBytes(), grey + 320u * 320u * 4u) << scale;
        EXPECT_TRUE(same(*pic, *fresh(scale))) << scale;
    }
}

// A slow sway moves a turned picture a fraction of a pixel a frame: it is
// painted again once its corners are a quarter of a pixel from where it was
// painted, not every frame, and a real move is painted at once.
TEST_F(PixmanEveryFrame, PaintsASwayOnlyWhenItMovesAQuarterPixel) {
    Ptr<Node> root = stage();
    Ptr<Sprite> s = Sprite::create("quarters.png");
    s->setPosition(512, 384);
    s->setScale(4);  // 64 x 32 picture pixels: corners 36 pixels out
    s->setRotation(10);
    root->addChild(s.get());
    auto repaints = [&] {
        paint(r, root.get());
        return !r.lastPainted().empty();
    };
    paint(r, root.get());
    // 0.05 degrees a frame: 0.03 pixels at the corners, 1.25 pixels in all.
    int repainted = 0;
    for (int i = 1; i <= 40; ++i) {
        s->setRotation(10 + 0.05f * float(i));
        repainted += repaints();
    }
    EXPECT_GE(repainted, 4);
    EXPECT_LE(repainted, 5);
    s->setPosition(520, 384);  // two pixels
    EXPECT_TRUE(repaints());
    const auto pic = draw(r, root.get());
    EXPECT_TRUE(near(at(*pic, s->convertToWorldSpace({16, 24})), kRed));
    EXPECT_TRUE(near(at(*pic, s->convertToWorldSpace({48, 8})), kYellow));
}

// In a large window the step is a quarter of a design point: the same sway
// at eight times the pixels repaints about as often as it would at 1024x768
// (a quarter of a pixel would repaint it at least every second frame).
TEST_F(PixmanEveryFrame, KeepsASwaysPlaceForAQuarterOfADesignPoint) {
    PixmanRenderer large{2048, 1536};
    large.setDrawEveryFrame(true);
    Ptr<Node> root = stage();
    Ptr<Sprite> s = Sprite::create("quarters.png");
    s->setPosition(512, 384);
    s->setScale(4);
    s->setRotation(10);
    root->addChild(s.get());
    paint(large, root.get());
    int repainted = 0;
    for (int i = 1; i <= 40; ++i) {
        s->setRotation(10 + 0.05f * float(i));
        paint(large, root.get());
        repainted += !large.lastPainted().empty();
    }
    EXPECT_GE(repainted, 8);
    EXPECT_LE(repainted, 15);
}

}  // namespace
