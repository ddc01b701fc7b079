// Every particle file of the pack is a property list with the keys the
// engine reads; bursts end (auto-removed systems must go away), endless ones don't.

#include <gtest/gtest.h>

#include <map>
#include <pugixml.hpp>
#include <set>

#include "manifest.h"
#include "run_asset_pack.h"

namespace lagoonetta::assets {
namespace {
using testing::runAssetPack;
using testing::ScratchDir;

// Each particle file must have all of these keys, with a value written as a real or an integer.
// The texture name is a string and is checked separately.
const char* const kNumberKeys[] = {
    "duration", "maxParticles", "particleLifespan", "particleLifespanVariance", "emitterType", "angle",
    "angleVariance", "speed", "speedVariance", "gravityx", "gravityy", "sourcePositionVariancex",
    "sourcePositionVariancey", "startParticleSize", "startParticleSizeVariance", "finishParticleSize",
    "finishParticleSizeVariance", "startColorRed", "startColorGreen", "startColorBlue", "startColorAlpha",
    "finishColorRed", "finishColorGreen", "finishColorBlue", "finishColorAlpha", "rotationStart", "rotationEnd"};

// Added with auto-remove or restarted per use; all other systems run until stopped.
const std::set<std::string> kBursts = {"ToolApplyParticle.plist", "ViewCmplt_StarParticle.plist",
                                       "EatingParticle.plist"};

TEST(AssetParticles, ArePropertyListsWithTheEngineKeys) {
    ScratchDir out("particles");
    // Only the particle files are made here, so the textures are looked up among the manifest's
    // image names and not in the output folder.
    auto run = runAssetPack({"--manifest", ASSET_MANIFEST_DIR, "--out", out.str(), "--only", "particle"});
    ASSERT_EQ(run.status, 0) << run.output;

    const auto entries = readManifest(ASSET_MANIFEST_DIR);
    std::set<std::string> images;
    for (const auto& e : entries)
        if (e.kind == Kind::Image) images.insert(e.name);

    int checked = 0;
    for (const auto& e : entries) {
        if (e.kind != Kind::Particle) continue;
        ++checked;
        pugi::xml_document doc;
        ASSERT_TRUE(doc.load_file((out.path() / e.name).c_str())) << e.name;
        // pugixml returns an empty node for a missing child, so the calls can be chained and the
        // one assertion below covers a missing plist as well as a missing dict.
        auto dict = doc.child("plist").child("dict");
        ASSERT_TRUE(dict) << e.name;
        std::map<std::string, pugi::xml_node> values;
        // A property list's dict holds keys and values as alternating siblings, so the value is
        // the node right after its key. The stored nodes belong to doc and are valid only as long
        // as it lives.
        for (auto key = dict.child("key"); key; key = key.next_sibling("key"))
            values[key.text().get()] = key.next_sibling();

        for (const char* key : kNumberKeys) {
            // Checked before values[key], which would otherwise insert an empty node for a missing
            // key.
            ASSERT_TRUE(values.count(key)) << e.name << " lacks " << key;
            const std::string type = values[key].name();
            EXPECT_TRUE(type == "real" || type == "integer") << e.name << ": " << key << " is " << type;
        }
        for (const char* colour : {"startColorRed", "startColorAlpha", "finishColorBlue", "finishColorAlpha"}) {
            // The default of -1 lies outside the range, so a colour without text fails instead of
            // passing as 0.
            const double v = values[colour].text().as_double(-1);
            EXPECT_TRUE(v >= 0.0 && v <= 1.0) << e.name << ": " << colour << " = " << v;
        }
        // A duration without text reads as 0, which fails both branches: a burst needs more than 0
        // and at most 2.5, and any other system exactly -1.
        const double duration = values["duration"].text().as_double();
        if (kBursts.count(e.name)) {
            EXPECT_GT(duration, 0.0) << e.name;
            EXPECT_LE(duration, 2.5) << e.name;
        } else {
            EXPECT_EQ(duration, -1.0) << e.name;
        }
        ASSERT_TRUE(values.count("textureFileName")) << e.name;
        EXPECT_STREQ(values["textureFileName"].name(), "string");
        EXPECT_TRUE(images.count(values["textureFileName"].text().get())) << e.name << ": texture is not in the pack";
    }
    // Without this count a manifest with no particle entries would pass, as the loop would have
    // nothing to check.
    EXPECT_EQ(checked, 11);
}

}  // namespace
}  // namespace lagoonetta::assets
