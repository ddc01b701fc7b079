// Sprites, labels, particles and bars, with real and broken files.
#include <filesystem>
#include <fstream>
#include <unistd.h>
#include <vector>

#include <png.h>

#include "engine/actions/intervals.h"
#include "engine/audio/audio.h"
#include "engine/resources/texture_cache.h"
#include "engine/scene/label.h"
#include "engine/scene/particle_system.h"
#include "engine/scene/progress_timer.h"
#include "engine/scene/sprite.h"
#include "engine/storage/file_utils.h"
#include "tests/engine/engine_fixture.h"

using namespace reef;
namespace fs = std::filesystem;

// Loads images, fonts and particle files through the engine and checks sizes, log lines and
// behaviour over time. The fixture adds a folder of its own to the engine's fresh start, and the
// helpers png and text fill it with good or damaged files. logsNaming then counts the log lines
// that mention a file, which shows whether a problem was reported once or repeatedly. Tests that
// need time to pass put nodes in the running scene and step it with seconds.
class ContentTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The process id keeps test programs running side by side out of each other's folder.
        dir = fs::temp_directory_path() / ("reef-content-" + std::to_string(::getpid()));
        fs::create_directories(dir);
        // Set after the base SetUp, so that files written here are found by bare name, next to the
        // test assets.
        FileUtils::get().setSearchPaths({dir.string(), LAGOONETTA_TEST_ASSETS});
        // Tests reuse names such as "big.png" freely; an image cached under the same name must not
        // answer for a new file.
        TextureCache::get().clear();
    }
    void TearDown() override {
        TextureCache::get().clear();
        fs::remove_all(dir);
        EngineTest::TearDown();
    }
    void png(const std::string& name, int w, int h) {
        png_image image{};
        image.version = PNG_IMAGE_VERSION;
        image.width = png_uint_32(w);
        image.height = png_uint_32(h);
        image.format = PNG_FORMAT_RGBA;
        // Four zero bytes per pixel make a fully transparent picture: 120 x 40 takes 19200 bytes.
        // The tests care about size, not colour.
        const std::vector<png_byte> clear(std::size_t(w) * std::size_t(h) * 4, 0);
        png_image_write_to_file(&image, (dir / name).c_str(), 0, clear.data(), 0, nullptr);
    }
    void text(const std::string& name, const std::string& content) { std::ofstream(dir / name) << content; }
    // Matches by substring, so a file whose name is contained in another's would be counted for
    // both.
    int logsNaming(const std::string& file) const {
        int n = 0;
        for (auto& l : logs)
            if (l.find(file) != std::string::npos) ++n;
        return n;
    }
    fs::path dir;
};

TEST_F(ContentTest, SpriteTakesItsImageSizeAndFollowsAnImageChange) {
    // The space and the apostrophe show that such names need no escaping.
    png("a b's.png", 120, 40);
    png("big.png", 300, 200);
    Ptr<Sprite> s = Sprite::create("a b's.png");
    EXPECT_EQ(s->getContentSize(), Size(120, 40));
    s->setTexture("big.png");
    EXPECT_EQ(s->getContentSize(), Size(300, 200));
    Ptr<Sprite> empty = Sprite::create();
    EXPECT_EQ(empty->getContentSize(), Size(0, 0));
    empty->setTexture((dir / "big.png").string());  // absolute paths as they are
    EXPECT_EQ(empty->getContentSize(), Size(300, 200));
}

TEST_F(ContentTest, MissingOrBrokenImagesGiveEmptySpritesAndOneLineEach) {
    // A correct PNG signature followed by text, so a look at the first bytes alone does not expose
    // it.
    text("broken.png", "\x89PNG\r\n\x1a\n truncated");
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(Sprite::create("missing.png")->getContentSize(), Size(0, 0));
        EXPECT_EQ(Sprite::create("broken.png")->getContentSize(), Size(0, 0));
    }
    EXPECT_EQ(logsNaming("missing.png"), 1);
    EXPECT_EQ(logsNaming("broken.png"), 1);
}

// The engine's reset forgets what it said once and the particle files it
// read: a case (or a run) after it starts as the first one did.
TEST_F(ContentTest, TheEngineResetForgetsWhatWasSaidAndRead) {
    // Rewrites the same file with another size, so the value read back tells which writing was
    // seen.
    auto plist = [&](float size) {
        text("p.plist", "<?xml version=\"1.0\"?><plist version=\"1.0\"><dict><key>startParticleSize</key><real>" +
                            std::to_string(size) + "</real></dict></plist>");
    };
    plist(12);
    EXPECT_FLOAT_EQ(ParticleSystem::create("p.plist")->getStartSize(), 12);
    plist(30);
    EXPECT_FLOAT_EQ(ParticleSystem::create("p.plist")->getStartSize(), 12);  // read once
    auto meetMissingFiles = [] {
        ParticleSystem::create("gone.plist");
        AudioEngine::get().playEffect("gone.mp3");
        Sprite::create("gone.png");
    };
    // The count covers the whole test: logs is a member of the fixture object and outlives the
    // reset below, hence 1 before it and 2 after.
    auto saidTimes = [&](int n) {
        for (const char* f : {"gone.plist", "gone.mp3", "gone.png"}) EXPECT_EQ(logsNaming(f), n) << f;
    };
    meetMissingFiles();
    meetMissingFiles();
    saidTimes(1);

    // Called by hand to reset the engine in mid-test. This also deletes the folder, so the plist
    // has to be written again before it is loaded.
    ContentTest::TearDown();
    ContentTest::SetUp();
    plist(30);
    EXPECT_FLOAT_EQ(ParticleSystem::create("p.plist")->getStartSize(), 30);
    meetMissingFiles();
    saidTimes(2);
}

TEST_F(ContentTest, LabelsAreMeasuredWithTheirFontOrABox) {
    Ptr<Label> a = Label::createWithTTF("Yes", "arialbd_0.ttf", 40);
    Ptr<Label> b = Label::createWithTTF("Yes No Yes", "arialbd_0.ttf", 40);
    EXPECT_GT(a->getContentSize().width, 20);
    // The longer text holds "Yes" twice and more between, so it must be over double the width.
    EXPECT_GT(b->getContentSize().width, a->getContentSize().width * 2);
    Ptr<Label> boxed = Label::createWithTTF("Are You Sure?", "arialbd_0.ttf", 30, {400, 200}, TextHAlign::Center,
                                            TextVAlign::Center);
    // With a box given, its size counts and not that of the text.
    EXPECT_EQ(boxed->getContentSize(), Size(400, 200));
    Ptr<Label> system = Label::createWithSystemFont("Privacy Policy", "Arial Rounded MT Bold", 20);
    EXPECT_GT(system->getContentSize().width, 0);
}

TEST_F(ContentTest, ParticleFilesLoadAndFiniteBurstsRemoveThemselves) {
    // Emitting for 0.2 s with a life of 0.3 s, the burst is over after about 0.5 s: alive at the
    // 0.1 s check, gone by 1.1 s.
    text("burst.plist", R"(<?xml version="1.0"?><plist version="1.0"><dict>
        <key>duration</key><real>0.2</real><key>maxParticles</key><integer>20</integer>
        <key>particleLifespan</key><real>0.3</real><key>speed</key><real>100</real>
        <key>textureFileName</key><string>dot.png</string></dict></plist>)");
    png("dot.png", 8, 8);
    Ptr<ParticleSystem> p = ParticleSystem::create("burst.plist");
    p->setAutoRemoveOnFinish(true);
    scene->addChild(p.get());
    seconds(0.1);
    EXPECT_GT(p->particleCount(), 0u);
    seconds(1.0);
    // The local Ptr keeps the system alive after the scene lets go, so its parent can still be
    // asked for.
    EXPECT_EQ(p->getParent(), nullptr);
}

TEST_F(ContentTest, BrokenParticleFilesGiveAQuietSystemAndALogLine) {
    text("bad.plist", "<plist><dict><key>duration</key><real>");
    for (const char* f : {"bad.plist", "nowhere.plist"}) {
        Ptr<ParticleSystem> p = ParticleSystem::create(f);
        scene->addChild(p.get());
        seconds(0.2);
        EXPECT_EQ(p->particleCount(), 0u);
        EXPECT_EQ(logsNaming(f), 1);
    }
    ParticleConfig c;
    // A count far too big for an integer and a lifespan that is no number still parse, but the
    // count must come out capped at 10000 or less.
    EXPECT_TRUE(parseParticleConfig(R"(<plist><dict><key>maxParticles</key><real>1e30</real>
        <key>particleLifespan</key><real>nan</real></dict></plist>)", c, "hostile"));
    EXPECT_LE(c.maxParticles, 10000);
}

TEST_F(ContentTest, ProgressBarClampsAndGrowsFromItsMidpoint) {
    png("bar.png", 100, 50);
    // The sprite's temporary Ptr ends with this statement, so the bar must keep what it needs by
    // itself.
    Ptr<ProgressTimer> bar = ProgressTimer::create(Sprite::create("bar.png").get());
    bar->setType(ProgressTimer::Type::Bar);
    bar->setMidpoint({0, 0});
    // Change in y alone: the width stays 100 while 40 percent of the height of 50 gives 20. With
    // the midpoint at the top, the rectangle starts at 50 - 20 = 30.
    bar->setBarChangeRate({0, 1});
    bar->setPercentage(120);
    EXPECT_EQ(bar->getPercentage(), 100);
    bar->setPercentage(40);
    EXPECT_EQ(bar->visibleRect(), Rect(0, 0, 100, 20));  // from the bottom
    bar->setMidpoint({1, 1});
    EXPECT_EQ(bar->visibleRect(), Rect(0, 30, 100, 20));  // from the top down
    EXPECT_EQ(bar->getBoundingBox().size, Size(100, 50));
    scene->addChild(bar.get());
    // Back to zero first, so that half of the 2 s action lands near 50.
    bar->setPercentage(0);
    bar->runAction(ProgressTo::create(2.0, 100));
    seconds(1.0);
    EXPECT_NEAR(bar->getPercentage(), 50, 1.0);
    seconds(1.0);
    EXPECT_EQ(bar->getPercentage(), 100);
}
