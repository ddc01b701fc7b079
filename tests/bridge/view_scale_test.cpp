// The host grants part of the view height: the running scene is squeezed
// towards the edge away from the banner and the applied scale is stored.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <ostream>
#include <string>
#include <vector>

#include "engine/director/director.h"
#include "engine/scene/scene.h"
#include "engine/storage/user_defaults.h"
#include "engine/time/frame_time.h"
#include "game/frame/globals.h"
#include "tests/bridge/bridge_fixture.h"
#include "tests/bridge/host_support.h"

namespace bridge_test {
namespace {

// A granted percentage and its expected effect. For "89", ScalePixels becomes 90, the logged scale
// is 0.9 and the scene gets 0.88, which is 0.02 less than logged; "99" gives 100, 1.0 and 0.98 in
// the same way.
struct ScaleCase {
    const char* percent;
    bool bannerAtBottom;
    float scalePixels;
    // The edge that stays in place: 1 holds the top, so the scene shrinks away from a banner at
    // the bottom, and 0 holds the bottom.
    float anchorY;
    float scaleY;
    const char* scaleLog;
};

void PrintTo(const ScaleCase& c, std::ostream* os) {
    *os << '"' << c.percent << "\" banner " << (c.bannerAtBottom ? "bottom" : "top");
}

class ViewScale : public BridgeFixture, public testing::WithParamInterface<ScaleCase> {
protected:
    void SetUp() override {
        // Has to come first, as it opens the empty store and resets the director; the file and the
        // scene set up below would be lost otherwise.
        BridgeFixture::SetUp();
        // One file per process: ctest may run the cases side by side.
        store_ = testing::TempDir() + "bridge_view_scale_" + std::to_string(getpid()) + ".xml";
        // A file left over from an earlier process with the same id would bring in old values.
        std::remove(store_.c_str());
        reef::UserDefaults::get().open(store_);
        scene_ = reef::Scene::create();
        reef::Director::getInstance()->runWithScene(scene_);
        // Drops what starting the scene may have logged, because expectScaled compares the
        // complete list.
        logs.clear();
    }
    void TearDown() override {
        BridgeFixture::TearDown();
        // Moves the store off the file before the file is deleted.
        reef::UserDefaults::get().open("");
        std::remove(store_.c_str());
    }
    void expectScaled(const ScaleCase& c) {
        EXPECT_EQ(ScalePixels, c.scalePixels);
        EXPECT_EQ(scene_->getAnchorPoint(), reef::Vec2(0.5f, c.anchorY));
        // The scale is a computed float, so a few units of rounding are allowed; the x scale must
        // stay exactly 1.
        EXPECT_FLOAT_EQ(scene_->getScaleY(), c.scaleY);
        EXPECT_EQ(scene_->getScaleX(), 1.f);
        // Flushed: a fresh load of the file has it.
        reef::UserDefaults::get().open(store_);
        // The default of -1 would give away a missing key. The stored value is compared with the
        // scale the scene really has, not with the rounded figure in the table.
        EXPECT_EQ(reef::UserDefaults::get().getFloatForKey("Scale_Ratio", -1.f), scene_->getScaleY());
        // Undoes the added one to get the percentage back: 90 becomes "89 View Scale".
        const std::string n = std::to_string(static_cast<int>(c.scalePixels) - 1);
        EXPECT_EQ(logs, (std::vector<LogLine>{{"debug", c.scaleLog}, {"debug", n + " View Scale"}}));
    }

    std::string store_;
    reef::Ptr<reef::Scene> scene_;
};

TEST_P(ViewScale, SqueezesTheRunningSceneAndStoresTheScale) {
    const ScaleCase& c = GetParam();
    reef::UserDefaults::get().setBoolForKey("Ad_Gravity_Bottom", c.bannerAtBottom);
    fireCallback("ScaleMyView", c.percent);
    expectScaled(c);
}

TEST_P(ViewScale, FromAnotherThreadWaitsForTheNextFrame) {
    const ScaleCase& c = GetParam();
    reef::UserDefaults::get().setBoolForKey("Ad_Gravity_Bottom", c.bannerAtBottom);
    fireCallback("ScaleMyView", c.percent, From::OtherThread);
    // 100 is the start value, and the "99" cases end at 100 too, so for them it is the scene's
    // scale of 1 that shows nothing has run yet.
    EXPECT_EQ(ScalePixels, 100.f);
    EXPECT_EQ(scene_->getScaleY(), 1.f);
    reef::Director::getInstance()->step(reef::kFrameSeconds);
    expectScaled(c);
}

INSTANTIATE_TEST_SUITE_P(
    Percent, ViewScale,
    testing::Values(ScaleCase{"89", true, 90.f, 1.f, 0.88f, "Scale : 0.900000"},
                    ScaleCase{"99", true, 100.f, 1.f, 0.98f, "Scale : 1.000000"},
                    ScaleCase{"89", false, 90.f, 0.f, 0.88f, "Scale : 0.900000"},
                    ScaleCase{"99", false, 100.f, 0.f, 0.98f, "Scale : 1.000000"}),
    [](const testing::TestParamInfo<ScaleCase>& info) {
        // Gives names such as 89_BannerBottom; both parts are needed, as each percentage occurs
        // with both banner positions.
        return std::string(info.param.percent) + (info.param.bannerAtBottom ? "_BannerBottom" : "_BannerTop");
    });

}  // namespace
}  // namespace bridge_test
