// Settings, sound ids, randomness.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <unistd.h>
#include <vector>

#include "engine/audio/audio.h"
#include "engine/platform/random.h"
#include "engine/storage/user_defaults.h"
#include "tests/engine/engine_fixture.h"

using namespace reef;
namespace fs = std::filesystem;

// The settings make a round trip through a real file, then the same store is pointed at damaged
// files. It works on the shared UserDefaults instance, so the path is changed again at the end,
// before the file is deleted.
TEST_F(EngineTest, SettingsSurviveAReloadAndABrokenFileLoadsEmpty) {
    // The process id in the name keeps test processes running at the same time from overwriting
    // each other's file.
    fs::path file = fs::temp_directory_path() / ("reef-defaults-" + std::to_string(::getpid()) + ".xml");
    UserDefaults& u = UserDefaults::get();
    u.open(file.string());
    u.setFloatForKey("Scale_Ratio", 0.88f);
    u.setBoolForKey("Ad_Gravity_Bottom", true);
    // Quotes, angle brackets and an ampersand all have meaning in XML, so this value comes back
    // intact only if writing and reading agree on escaping.
    u.setStringForKey("name", "a \"quoted\" <name> & more");
    ASSERT_TRUE(u.flush());
    u.open(file.string());
    EXPECT_FLOAT_EQ(u.getFloatForKey("Scale_Ratio"), 0.88f);
    EXPECT_TRUE(u.getBoolForKey("Ad_Gravity_Bottom"));
    EXPECT_EQ(u.getStringForKey("name"), "a \"quoted\" <name> & more");
    EXPECT_FALSE(u.getBoolForKey("missing"));
    // Each round ends by saving false, while the next round asks with a default of true. From the
    // second round on, a value left in memory from the round before would therefore fail the
    // check.
    for (const char* junk : {"", "<defaults><entry key=", "\x01\x02\x03 not xml", "<other/>"}) {
        std::ofstream(file, std::ios::trunc) << junk;
        u.open(file.string());
        EXPECT_TRUE(u.getBoolForKey("Ad_Gravity_Bottom", true)) << junk;  // default, nothing crashed
        u.setBoolForKey("Ad_Gravity_Bottom", false);
        // A store that has just met a broken file must still be able to save over it.
        EXPECT_TRUE(u.flush());
    }
    u.open("");
    fs::remove(file);
    EXPECT_FALSE(fs::exists(file.string() + ".tmp"));
}

TEST_F(EngineTest, EffectIdsAreNonZeroAndNeverReusedEvenWithoutFiles) {
    AudioEngine& a = AudioEngine::get();
    // The set drops duplicates, so 50 plays leave 50 entries only if no id came back twice.
    // Stopping each effect before the next play gives the engine the chance to reuse an id.
    std::set<unsigned> ids;
    for (int i = 0; i < 50; ++i) {
        unsigned id = a.playEffect("no such sound.mp3");
        EXPECT_NE(id, 0u);
        ids.insert(id);
        a.stopEffect(id);
    }
    EXPECT_EQ(ids.size(), 50u);
    a.setEffectsVolume(0.001f);
    EXPECT_FLOAT_EQ(a.getEffectsVolume(), 0.001f);
    a.setEffectsVolume(1.0f);
}

TEST_F(EngineTest, SeededRandomnessRepeats) {
    // Five raw draws and one ranged draw, so both ways of drawing have to repeat under the same
    // seed.
    auto draw = [] {
        std::vector<std::uint32_t> v;
        for (int i = 0; i < 5; ++i) v.push_back(random::next("test"));
        v.push_back(std::uint32_t(random::range(350, 500, "test")));
        return v;
    };
    random::seed(42);
    auto a = draw();
    // Nearby seeds play unrelated streams: none of seed 2's first draws is
    // among seed 1's first hundred.
    auto first = [](std::uint64_t s, int n) {
        random::seed(s);
        std::vector<std::uint32_t> v;
        for (int i = 0; i < n; ++i) v.push_back(random::next("test"));
        return v;
    };
    const std::vector<std::uint32_t> one = first(1, 100);
    // If seed 2 merely started one step further along seed 1's stream, its eight draws would be
    // entries 1 to 8 of the hundred and each would be counted here.
    for (std::uint64_t s : {2, 3, 101}) {
        for (std::uint32_t v : first(s, 8)) EXPECT_EQ(std::count(one.begin(), one.end(), v), 0) << "seed " << s;
    }
    // Other seeds have run in between, so a match shows that seeding discards the earlier state.
    random::seed(42);
    EXPECT_EQ(draw(), a);
    // The range includes both of its ends, while unit may return 0 but not 1.
    for (int i = 0; i < 1000; ++i) {
        int r = random::range(2, 5, "test");
        EXPECT_GE(r, 2);
        EXPECT_LE(r, 5);
        float f = random::unit("test");
        EXPECT_GE(f, 0.0f);
        EXPECT_LT(f, 1.0f);
    }
}
