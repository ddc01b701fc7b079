// Nothing a player must tap is hidden: at every picture of the tour (each
// screen after it is built, after each activity's steps, with the popup
// and the panel open) every touch target on screen shows at least half of
// its own drawn pixels. A target's own pixels are those that change when
// it is drawn on top of everything; the shown ones those that change when
// it is drawn in its place.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "engine/backends/software/pixman_renderer.h"
#include "engine/director/director.h"
#include "engine/scene/node.h"
#include "engine/scene/sprite.h"
#include "engine/scene/visit.h"
#include "engine/resources/texture_cache.h"
#include "tests/support/game_harness.h"

namespace {

// Every image the screens hit-test as a thing to tap.
constexpr std::string_view kTargets[] = {
    // title, level selection, panel, popup
    "play_btn.png", "main_radio.png", "sound_on.png", "sound_off.png", "vocal_on.png", "vocal_off.png",
    "home_btn.png", "next_btn.png", "prev_btn.png", "levelscreen_level_1.png", "levelscreen_level_2.png",
    "levelscreen_level_3.png", "levelscreen_level_4.png", "level_btn.png", "Exit_PopupBtn.png",
    // bath
    "bath-Panel_Bubble_blue.png", "bath-Panel_Bubble_pink.png", "bath-Panel_Bubble_yellow.png",
    "bath-Panel_flower01.png", "bath-Panel_flower02.png", "bath-Panel_flower03.png", "bath-Panel_soap01.png",
    "bath-Panel_soap02.png", "bath-Panel_soap03.png", "bath-Panel_towel.png", "bath_hair-sampoo_01.png",
    "bath_hair-sampoo_02.png", "bath_hair-sampoo_03.png",
    // pool
    "on-table_02.png", "on-table_02_02.png", "ball_02.png", "bath-tub_02.png",
    // spa (its tap, "tap-on.png" and "tap-off.png", only there: see kSpaOnly)
    "tap-on.png", "tap-off.png", "phase3_panel_towel.png", "phase3_use_shower.png", "faceMaskPhase3_button01.png",
    "faceMaskPhase3_button02.png", "faceMaskPhase3_button03.png", "hairMaskPhase3_button01.png",
    "hairMaskPhase3_button02.png", "hairMaskPhase3_button03.png", "decorationPhase3_Line1button01.png",
    "decorationPhase3_Line1button02.png", "decorationPhase3_Line1button03.png", "decorationPhase3_Line2button01.png",
    "decorationPhase3_Line2button02.png", "decorationPhase3_Line2button03.png", "decorationPhase3_Line3button01.png",
    "decorationPhase3_Line3button02.png", "decorationPhase3_Line3button03.png",
    // party
    "P4_button01.png", "P4_button02.png", "P4_button03.png", "P4_button04.png",
};

// The party's garden shows the spa's tap as scenery, not to tap.
constexpr std::string_view kSpaOnly[] = {"tap-on.png", "tap-off.png"};
constexpr std::string_view kSpaScene = "Princess_Phase3";

// The exit popup's dimmer: while it is up, only what lies above it can be tapped.
constexpr std::string_view kModalDimmer = "Complete_PopupBg.png";
// Fewer own pixels than this (at half size) is a target off screen or faded out.
constexpr long kOnScreen = 40;
constexpr double kShownAtLeast = 0.5;

std::string_view imageOf(reef::Node* n) {
    auto* s = dynamic_cast<reef::Sprite*>(n);
    return s && s->getTexture() ? std::string_view(s->getTexture()->name) : std::string_view();
}

bool isTarget(reef::Node* n, std::string_view scene) {
    const std::string_view image = imageOf(n);
    for (std::string_view t : kSpaOnly)
        if (image == t && scene != kSpaScene) return false;
    for (std::string_view t : kTargets)
        if (image == t) return true;
    return false;
}

class Frames {
public:
    Frames() : r_(512, 384) {
        r_.setDrawEveryFrame(true);
        r_.setPresenter([this](const std::uint32_t* px, int w, int h, int stride) {
            last_.resize(std::size_t(w) * std::size_t(h));
            for (int y = 0; y < h; ++y)
                for (int x = 0; x < w; ++x) last_[std::size_t(y * w + x)] = px[y * (stride / 4) + x];
        });
    }
    enum class Target { InPlace, Left, OnTop };
    // The scene drawn with `target` in its place, left out, or last.
    std::vector<std::uint32_t> draw(const std::vector<reef::DrawItem>& items, reef::Node* target, Target how) {
        r_.beginFrame();
        r_.repaintAll();
        const reef::DrawItem* lifted = nullptr;
        for (const auto& it : items) {
            if (it.node == target && how != Target::InPlace) {
                if (how == Target::OnTop) lifted = &it;
                continue;
            }
            it.node->draw(r_, it.world);
        }
        if (lifted) lifted->node->draw(r_, lifted->world);
        r_.endFrame();
        return last_;
    }

private:
    reef::PixmanRenderer r_;
    std::vector<std::uint32_t> last_;
};

long changed(const std::vector<std::uint32_t>& a, const std::vector<std::uint32_t>& b) {
    long n = 0;
    for (std::size_t i = 0; i < a.size() && i < b.size(); ++i) n += a[i] != b[i];
    return n;
}

TEST(VisibleTargets, EveryTouchTargetShowsAtLeastHalfOfItself) {
    GameHarness h;
    Frames frames;
    int moments = 0, checked = 0;
    h.boot();
    std::string err;
    ASSERT_TRUE(h.playScript(RENDER_TEST_TOUR, &err, 600, {}, [&](const std::string& moment) {
        reef::Scene* scene = reef::Director::getInstance()->getActiveScene();
        if (!scene) return;
        ++moments;
        std::vector<reef::DrawItem> items;
        reef::buildDrawList(scene, reef::Affine(), true, items);
        std::size_t reachable = 0;
        for (std::size_t i = 0; i < items.size(); ++i)
            if (imageOf(items[i].node) == kModalDimmer) reachable = i + 1;
        for (std::size_t i = reachable; i < items.size(); ++i) {
            const auto& it = items[i];
            if (!isTarget(it.node, scene->getName())) continue;
            const auto without = frames.draw(items, it.node, Frames::Target::Left);
            const long own = changed(without, frames.draw(items, it.node, Frames::Target::OnTop));
            if (own < kOnScreen) continue;
            const long shown = changed(without, frames.draw(items, it.node, Frames::Target::InPlace));
            ++checked;
            EXPECT_GE(double(shown), kShownAtLeast * double(own))
                << moment << ": " << imageOf(it.node) << " shows " << shown << " of its " << own << " pixels";
        }
    })) << err;
    std::printf("%d pictures, %d targets on screen checked\n", moments, checked);
    EXPECT_GT(moments, 20);
    EXPECT_GT(checked, 100);
}

}  // namespace
