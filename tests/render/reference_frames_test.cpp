// The tour drawn into the offscreen picture matches the reference
// frames: a mean difference of at most 2/255 a channel, and at most 1 % of
// pixels off by more than 16 in any channel.
//   LAGOONETTA_WRITE_REFERENCE=1 render_tests   renews the frames
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/director/director.h"
#include "engine/backends/software/offscreen_renderer.h"
#include "engine/backends/software/pixman_renderer.h"
#include "engine/backends/software/png_writer.h"
#include "engine/core/shortcuts.h"
#include "tests/support/game_harness.h"

namespace {

// Pictures are drawn without a window, saved as PNG files and compared as files, so both tests
// share compare() and its Difference. The first test plays the tour with a renderer that the
// director only borrows, saves the listed pictures as the script names them, and judges them once
// the tour is over. The second feeds one stream of drawing calls to two renderers and compares
// their pictures at three moments. In both, the renderer is handed to the shared director before
// boot() and taken away again at the end.
constexpr int kWidth = 1024, kHeight = 768;
// One picture of every screen, and the moments with the most motion.
const char* const kFrames[] = {"01_splash",         "02_title",      "03_level_selection", "11_bath_hair_foam",
                               "14_bath_exit_popup", "21_pool_ball",  "31_spa_decorated",   "41_party_dance"};

struct Difference {
    double mean = 0;     // a channel, out of 255
    double far = 0;      // share of pixels off by more than 16
    // Stays false when either file fails to load or the sizes differ. The two numbers are then
    // still 0 and would pass any limit, so check this first.
    bool comparable = false;
};

Difference compare(const std::string& a, const std::string& b) {
    Difference d;
    SDL_Surface* sa = IMG_Load(a.c_str());
    SDL_Surface* sb = IMG_Load(b.c_str());
    // Both pictures become four bytes a pixel in the same order, whatever format the files had.
    // The conversion makes new surfaces, so up to four have to be freed at the end.
    SDL_Surface* ra = sa ? SDL_ConvertSurfaceFormat(sa, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
    SDL_Surface* rb = sb ? SDL_ConvertSurfaceFormat(sb, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
    if (ra && rb && ra->w == rb->w && ra->h == rb->h) {
        d.comparable = true;
        double sum = 0;
        long farPixels = 0;
        for (int y = 0; y < ra->h; ++y) {
            // A row may be padded, so its start comes from the pitch in bytes and not from 4 * w.
            const auto* pa = static_cast<const Uint8*>(ra->pixels) + y * ra->pitch;
            const auto* pb = static_cast<const Uint8*>(rb->pixels) + y * rb->pitch;
            for (int x = 0; x < ra->w; ++x) {
                int worst = 0;
                // Alpha, the fourth byte, is left out. The worst of the three colours decides, so
                // a pixel counts as far off at most once.
                for (int c = 0; c < 3; ++c) {
                    const int diff = std::abs(int(pa[4 * x + c]) - int(pb[4 * x + c]));
                    sum += diff;
                    worst = std::max(worst, diff);
                }
                if (worst > 16) ++farPixels;
            }
        }
        // In a 10 x 10 picture with one pixel off by 30 in red alone, the mean is 30 / 300 = 0.1
        // and the far share 1 / 100 = 0.01.
        const double pixels = double(ra->w) * double(ra->h);
        d.mean = sum / (3 * pixels);
        d.far = double(farPixels) / pixels;
    }
    for (SDL_Surface* s : {sa, sb, ra, rb})
        if (s) SDL_FreeSurface(s);
    return d;
}

TEST(ReferenceFrames, TourPicturesMatchTheReferences) {
    namespace fs = std::filesystem;
    const bool renew = std::getenv("LAGOONETTA_WRITE_REFERENCE") != nullptr;
    GameHarness h;
    std::unique_ptr<reef::Renderer> r = reef::makeOffscreenRenderer(kWidth, kHeight);
    ASSERT_NE(r, nullptr);
    reef::Director::getInstance()->setRenderer(r.get());
    const fs::path out = fs::path(h.dataDir) / "shots";
    fs::create_directories(out);
    std::map<std::string, bool> saved;
    h.boot();
    std::string err;
    ASSERT_TRUE(h.playScript(RENDER_TEST_TOUR, &err, 600, {}, [&](const std::string& name) {
        // Comparing with a std::string compares the text, not the pointers. Pictures the tour
        // takes under other names are passed over.
        if (std::find_if(std::begin(kFrames), std::end(kFrames), [&](const char* f) { return name == f; }) ==
            std::end(kFrames))
            return;
        // When renewing, the picture overwrites the reference itself, and the loop below skips the
        // comparison.
        const fs::path file = renew ? fs::path(RENDER_TEST_REFERENCE) / (name + ".png") : out / (name + ".png");
        saved[name] = r->saveScreenshot(file.string());
    })) << err;
    // The renderer was declared after the harness and so is destroyed before it; the director must
    // let go of the pointer first.
    reef::Director::getInstance()->setRenderer(nullptr);
    for (const char* name : kFrames) {
        SCOPED_TRACE(name);
        // Looking up a name that was never saved adds it as false, so a skipped picture and a
        // failed save both end here, also when renewing.
        ASSERT_TRUE(saved[name]) << "the tour took no picture " << name;
        if (renew) continue;
        const Difference d = compare((out / (std::string(name) + ".png")).string(),
                                     std::string(RENDER_TEST_REFERENCE) + "/" + name + ".png");
        ASSERT_TRUE(d.comparable);
        EXPECT_LE(d.mean, 2.0);
        // A share, not a percentage: of 1024 x 768 = 786432 pixels, 7864 may be far off and 7865
        // may not.
        EXPECT_LE(d.far, 0.01);
        std::printf("%-20s mean %.3f/255, %.3f %% of pixels off by more than 16\n", name, d.mean, 100 * d.far);
    }
}

// The same commands to two software renderers.
struct Twin : reef::Renderer {
    reef::PixmanRenderer a, b;
    Twin(int w, int h) : a(w, h), b(w, h) {}
    void beginFrame() override { a.beginFrame(), b.beginFrame(); }
    void drawQuad(const reef::Texture& t, const reef::Rect& s, const reef::Rect& d, const reef::Affine& w,
                  reef::Color4B c, bool f) override {
        a.drawQuad(t, s, d, w, c, f), b.drawQuad(t, s, d, w, c, f);
    }
    void drawParticles(const reef::Texture* t, const reef::ParticleQuad* q, std::size_t n,
                       const reef::Affine& w) override {
        a.drawParticles(t, q, n, w), b.drawParticles(t, q, n, w);
    }
    void drawLabel(const reef::Label& l, const reef::Affine& w) override { a.drawLabel(l, w), b.drawLabel(l, w); }
    void fillScreen(reef::Color4B c) override { a.fillScreen(c), b.fillScreen(c); }
    void endFrame() override { a.endFrame(), b.endFrame(); }
};

// Frames painted every 1/60 s with each exact shortcut of the painting on
// (only what changed repainted; large paintings in bands on several
// threads; stretches from their copies; one-colour pictures as fills): after
// seconds of motion (swaying trees, pulses, particles, a fade) the picture
// is the one the same frames give with that shortcut off.
TEST(ReferenceFrames, ExactPaintingShortcutsChangeNoPixel) {
    namespace fs = std::filesystem;
    for (reef::Shortcut s : {reef::Shortcut::Damage, reef::Shortcut::PaintBands, reef::Shortcut::ScaledCopies,
                             reef::Shortcut::UniformFills}) {
        SCOPED_TRACE(std::string(reef::shortcutName(s)));
        Twin both(512, 384);
        both.a.setDrawEveryFrame(true);
        both.b.setDrawEveryFrame(true);
        // Damage beside all the others; the rest with the inexact ones (kept
        // places, stacks blended once) off in both, as those place a
        // stretch by its last painting and a copy by where it is now.
        const reef::ShortcutSet base =
            s == reef::Shortcut::Damage ? reef::kAllShortcuts
                                        : reef::kAllShortcuts & ~reef::bitOf(reef::Shortcut::KeptPlaces) &
                                              ~reef::bitOf(reef::Shortcut::StackedBlends);
        both.a.setShortcuts(base);
        both.b.setShortcuts(base & ~reef::bitOf(s));
        GameHarness h;
        reef::Director::getInstance()->setRenderer(&both);
        h.boot();
        const fs::path out = fs::path(h.dataDir);
        for (double at : {4.0, 9.5, 12.0}) {
            h.seconds(at - h.now());
            ASSERT_TRUE(both.a.saveScreenshot((out / "on.png").string()));
            ASSERT_TRUE(both.b.saveScreenshot((out / "off.png").string()));
            const Difference d = compare((out / "on.png").string(), (out / "off.png").string());
            ASSERT_TRUE(d.comparable);
            EXPECT_EQ(d.mean, 0.0) << "at " << at << " s";
        }
        reef::Director::getInstance()->setRenderer(nullptr);
    }
}

// The window's picture is the screenshot's: frames painted every 1/60 s
// with every shortcut on, as a window paints them, against the same
// commands painted once the plain way, at every picture of the tour.
TEST(ReferenceFrames, TheWindowsPictureIsThePlainPicture) {
    namespace fs = std::filesystem;
    Twin both(kWidth, kHeight);
    reef::PixmanRenderer& window = both.a;
    reef::PixmanRenderer& plain = both.b;
    window.setShortcuts(reef::kAllShortcuts);
    window.setDrawEveryFrame(true);
    std::vector<std::uint32_t> shown;
    window.setPresenter([&](const std::uint32_t* px, int w, int h, int stride) {
        shown.resize(std::size_t(w) * std::size_t(h));
        for (int y = 0; y < h; ++y)
            std::copy_n(px + std::size_t(y) * std::size_t(stride / 4), w, shown.begin() + std::ptrdiff_t(y) * w);
    });
    plain.setShortcuts(0);
    GameHarness h;
    reef::Director::getInstance()->setRenderer(&both);
    const fs::path out = fs::path(h.dataDir);
    int pictures = 0;
    double worstMean = 0, worstFar = 0;
    h.boot();
    std::string err;
    ASSERT_TRUE(h.playScript(RENDER_TEST_TOUR, &err, 600, {}, [&](const std::string& name) {
        SCOPED_TRACE(name);
        std::string problem;
        ASSERT_TRUE(reef::writeRgbPng((out / "window.png").string(), shown.data(), kWidth, kHeight, kWidth * 4, problem))
            << problem;
        ASSERT_TRUE(plain.saveScreenshot((out / "plain.png").string()));
        const Difference d = compare((out / "window.png").string(), (out / "plain.png").string());
        ASSERT_TRUE(d.comparable);
        EXPECT_LE(d.mean, 2.0);
        EXPECT_LE(d.far, 0.01);
        worstMean = std::max(worstMean, d.mean), worstFar = std::max(worstFar, d.far);
        std::printf("%-22s mean %.3f/255, %.3f %% of pixels off by more than 16\n", name.c_str(), d.mean, 100 * d.far);
        ++pictures;
    })) << err;
    reef::Director::getInstance()->setRenderer(nullptr);
    EXPECT_GT(pictures, 0);
    std::printf("worst: mean %.3f/255, %.3f %% far\n", worstMean, 100 * worstFar);
}

}  // namespace
