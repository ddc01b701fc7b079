// The developer's file names: off, the overlay leaves the picture as it is;
// on, the names are written over the screen.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/backends/software/pixman_renderer.h"
#include "engine/director/director.h"
#include "engine/render/file_name_overlay.h"
#include "engine/scene/node.h"
#include "engine/scene/visit.h"
#include "tests/support/game_harness.h"

namespace {

// The running scene drawn once, as it stands, through the overlay or not.
std::vector<std::uint32_t> frameOf(bool withOverlay, bool on) {
    reef::PixmanRenderer r(512, 384);
    r.setDrawEveryFrame(true);
    std::vector<std::uint32_t> shown;
    r.setPresenter([&](const std::uint32_t* px, int w, int hgt, int stride) {
        shown.clear();
        for (int y = 0; y < hgt; ++y) shown.insert(shown.end(), px + y * (stride / 4), px + y * (stride / 4) + w);
    });
    reef::FileNameOverlay overlay(on);
    std::vector<reef::DrawItem> items;
    reef::buildDrawList(reef::Director::getInstance()->getActiveScene(), reef::Affine(), true, items);
    r.beginFrame();
    for (const auto& it : items) it.node->draw(r, it.world);
    if (withOverlay) overlay.drawOver(r, items);
    r.endFrame();
    return shown;
}

TEST(FileNameOverlay, OffChangesNothingOnWritesNamesOverTheScreen) {
    GameHarness h;
    h.boot();
    h.seconds(12);  // the title
    const auto plain = frameOf(false, false);
    EXPECT_EQ(frameOf(true, false), plain);
    const auto named = frameOf(true, true);
    ASSERT_EQ(named.size(), plain.size());
    long changed = 0;
    for (std::size_t i = 0; i < plain.size(); ++i) changed += plain[i] != named[i];
    // Dozens of names of about 20 x 8 pixels each at half size.
    EXPECT_GT(changed, 2000);
}

}  // namespace
