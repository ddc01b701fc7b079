// Art changes and files break: every screen must still play through its
// visit with no asset folder at all, with every image broken, and with broken
// particle files and sounds, saying once per bad file what is wrong.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>

#include "engine/platform/log.h"
#include "engine/resources/texture_cache.h"
#include "engine/storage/file_utils.h"
#include "tests/support/game_harness.h"

namespace fs = std::filesystem;
using namespace reef;

namespace {

enum class Damage { NoFolder, BrokenImages, BrokenParticlesAndSounds };

struct ScreenVisit {
    ScreenId id;
    const char* script;  // in the tests folder; played if it exists
};

constexpr ScreenVisit kVisits[] = {
    {ScreenId::Splash, ""},
    {ScreenId::Title, ""},
    {ScreenId::LevelSelection, ""},
    {ScreenId::Bath, "activities/bath/bath_visit.script"},
    {ScreenId::Pool, "activities/pool/pool_visit.script"},
    {ScreenId::Spa, "activities/spa/spa_visit.script"},
    {ScreenId::Party, "activities/party/party_visit.script"},
};

// A copy of the pack with the chosen files spoiled.
fs::path damagedPack(Damage d) {
    fs::path out = fs::temp_directory_path() / ("lagoonetta-damaged-" + std::to_string(int(d)) + "-" +
                                                std::to_string(::getpid()));
    fs::remove_all(out);
    if (d == Damage::NoFolder) return out / "missing";
    fs::create_directories(out);
    for (auto& e : fs::recursive_directory_iterator(LAGOONETTA_TEST_ASSETS)) {
        if (!e.is_regular_file()) continue;
        fs::path rel = fs::relative(e.path(), LAGOONETTA_TEST_ASSETS);
        if (rel.string().find("CMakeFiles") != std::string::npos) continue;
        fs::path dst = out / rel;
        fs::create_directories(dst.parent_path());
        const std::string ext = e.path().extension().string();
        const bool spoil = (d == Damage::BrokenImages && ext == ".png") ||
                           (d == Damage::BrokenParticlesAndSounds && (ext == ".plist" || ext == ".mp3"));
        if (!spoil) {
            fs::copy_file(e.path(), dst);
        } else if (ext == ".png") {
            std::ofstream(dst, std::ios::binary) << "\x89PNG\r\n\x1a\n\0\0\0\rIHDR";  // cut short
        } else {
            std::ofstream(dst, std::ios::binary) << "not a " << ext << " file";
        }
    }
    return out;
}

class BadAssets : public ::testing::TestWithParam<Damage> {};

}  // namespace

TEST_P(BadAssets, EveryScreenPlaysItsVisitAndNamesEachBadFileOnce) {
    const fs::path pack = damagedPack(GetParam());
    TextureCache::get().clear();
    // Each visit is a fresh engine, as a run is: each bad file it meets is
    // reported once in it.
    bool said = false;
    for (const ScreenVisit& v : kVisits) {
        SCOPED_TRACE(screenIdName(v.id));
        std::map<std::string, int> complaints;
        GameHarness h;
        FileUtils::get().setSearchPaths({pack.string()});
        log::setObserver([&](std::string_view tag, std::string_view text) {
            if (tag == "engine") ++complaints[std::string(text)];
        });
        h.start(v.id);
        const fs::path script = fs::path(LAGOONETTA_TESTS_DIR) / v.script;
        if (*v.script && fs::exists(script)) {
            std::string err;
            EXPECT_TRUE(h.playScript(script.string(), &err)) << err;
        } else {
            h.seconds(10);
        }
        log::setObserver(nullptr);
        EXPECT_NE(h.scene(), nullptr);
        for (auto& [line, n] : complaints) EXPECT_EQ(n, 1) << "said more than once: " << line;
        said = said || !complaints.empty();
    }
    EXPECT_TRUE(said) << "nothing said about the damaged files";
    TextureCache::get().clear();
    fs::remove_all(pack.parent_path() == fs::temp_directory_path() ? pack : pack.parent_path());
}

INSTANTIATE_TEST_SUITE_P(Damage, BadAssets,
                         ::testing::Values(Damage::NoFolder, Damage::BrokenImages, Damage::BrokenParticlesAndSounds),
                         [](const auto& info) {
                             switch (info.param) {
                                 case Damage::NoFolder: return std::string("NoAssetFolder");
                                 case Damage::BrokenImages: return std::string("BrokenImages");
                                 default: return std::string("BrokenParticlesAndSounds");
                             }
                         });
