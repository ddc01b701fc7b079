#pragma once
// Drawing a tree into the offscreen picture and reading pixels back.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/backends/sdl/sdl_services.h"
#include "engine/director/director.h"
#include "engine/director/glview.h"
#include "engine/platform/log.h"
#include "engine/resources/texture_cache.h"
#include "engine/scene/sprite.h"
#include "engine/scene/visit.h"
#include "engine/backends/sdl/sdl_renderer.h"
#include "engine/backends/software/pixman_renderer.h"
#include "engine/storage/file_utils.h"
#include "tests/sdl/sdl_files.h"

namespace sdltest {

// The GPU path's own code (batches, textures shared by file, uploads) run
// on SDL's software renderer into a picture, standing in for a GPU. Its
// quads stay small: SDL's software triangles go wrong on large ones.
struct GpuStandIn {
    SDL_Surface* surface = nullptr;
    std::unique_ptr<reef::SdlRenderer> r;
    GpuStandIn(int w, int h) : surface(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888)) {
        if (surface) r = reef::SdlRenderer::wrap(SDL_CreateSoftwareRenderer(surface));
    }
    ~GpuStandIn() {
        r.reset();
        if (surface) SDL_FreeSurface(surface);
    }
    GpuStandIn(const GpuStandIn&) = delete;
    GpuStandIn& operator=(const GpuStandIn&) = delete;
};

inline constexpr reef::Color4B kGrey{60, 60, 60, 255};
inline constexpr reef::Color4B kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255}, kBlue{0, 0, 255, 255},
    kYellow{255, 255, 0, 255};

// 64 x 32, one colour per quarter of the image (rows run top down).
inline reef::Color4B quarters(int x, int y) {
    if (y < 16) return x < 32 ? kRed : kGreen;
    return x < 32 ? kBlue : kYellow;
}

class RenderTest : public ::testing::Test {
protected:
    void SetUp() override {
        reef::installSdlServices();
        reef::Director::reset();
        reef::log::setEcho(false);
        reef::TextureCache::get().clear();
        reef::FileUtils::get().setSearchPaths({dir.path()});
        writePng(dir.file("quarters.png"), 64, 32, quarters);
        writePng(dir.file("grey.png"), 8, 8, [](int, int) { return kGrey; });
        writePng(dir.file("white.png"), 8, 8, [](int, int) { return reef::Color4B{255, 255, 255, 255}; });
    }
    void TearDown() override {
        reef::Director::reset();
        reef::TextureCache::get().setKeepPixels(false);
        reef::TextureCache::get().clear();
        reef::log::setEcho(true);
    }

    // A w x h picture showing the 1024 x 768 design area, drawn by the
    // software renderer (what screenshots and windows without a GPU use).
    std::unique_ptr<reef::PixmanRenderer> frame(int w, int h) {
        w_ = w, h_ = h;
        reef::GLView* v = reef::GLView::create("test");
        v->setFrameSize(float(w), float(h));
        v->setDesignResolutionSize(1024, 768, reef::ResolutionPolicy::ExactFit);
        reef::Director::getInstance()->setOpenGLView(v);
        return std::make_unique<reef::PixmanRenderer>(w, h);
    }
    // The same picture drawn by the GPU path's code on its stand-in.
    std::unique_ptr<GpuStandIn> gpu(int w, int h) {
        frame(w, h);
        auto g = std::make_unique<GpuStandIn>(w, h);
        EXPECT_TRUE(g->r) << SDL_GetError();
        return g;
    }

    // A root holding a grey background over the whole design area.
    reef::Ptr<reef::Node> stage() {
        reef::Ptr<reef::Node> root = reef::Node::create();
        reef::Ptr<reef::Sprite> bg = reef::Sprite::create("grey.png");
        bg->setPosition(512, 384);
        bg->setScale(1024 / 8.0f, 768 / 8.0f);
        root->addChild(bg.get());
        return root;
    }

    // A frame begun and the tree drawn into it as the director draws it,
    // left open for more drawing.
    static void begin(reef::Renderer& r, reef::Node* root) {
        std::vector<reef::DrawItem> items;
        r.beginFrame();
        reef::buildDrawList(root, reef::Affine(), true, items);
        for (auto& it : items) it.node->draw(r, it.world);
    }
    // One frame of the tree, as the director draws it.
    static void paint(reef::Renderer& r, reef::Node* root) {
        begin(r, root);
        r.endFrame();
    }

    // Draws the tree as the director does and reads the picture back.

    std::unique_ptr<Picture> draw(reef::Renderer& r, reef::Node* root, const std::string& name = "frame.png") {
        paint(r, root);
        const std::string path = dir.file(name);
        EXPECT_TRUE(r.saveScreenshot(path));
        auto pic = std::make_unique<Picture>(path);
        EXPECT_TRUE(pic->ok());
        EXPECT_EQ(pic->width(), w_);
        EXPECT_EQ(pic->height(), h_);
        return pic;
    }

    // A design point (origin bottom left) in the picture's pixels.
    reef::Color4B at(const Picture& p, reef::Vec2 world) const {
        return p.at(int(std::floor(world.x * float(w_) / 1024.0f)), int(std::floor((768.0f - world.y) * float(h_) / 768.0f)));
    }

    TempDir dir;
    int w_ = 1024, h_ = 768;
};

}  // namespace sdltest
