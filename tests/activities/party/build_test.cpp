// The party as built: its calls out, the spa's decorations, the back key,
// and buttons that never share a touch.
#include <algorithm>
#include <array>

#include "engine/director/director.h"
#include "engine/input/event_dispatcher.h"
#include "engine/scene/visit.h"
#include "game/frame/globals.h"
#include "game/frame/scale.h"
#include "game/menus/panel/panel_internal.h"
#include "game/menus/panel/setting_panel.h"
#include "tests/activities/party/party_fixture.h"

using namespace reef;

using PartyBuild = PartyTest;

// No frame is run between startParty and these checks, so each value must already hold when the
// party has just been shown.
TEST_F(PartyBuild, CallsOutInOrderClaimsLevelFourAndSaysHello) {
    startParty();
    EXPECT_EQ(View_No, 4);
    EXPECT_EQ(h.scene()->getName(), "DanceParty");
    EXPECT_EQ(h.count("screen", "\"DanceParty\""), 1u);

    // The party's own calls come before the panel's (built in row 7).
    std::vector<std::string> host = h.events("host");
    // host[0] to host[3] are read below, so a shorter list has to end the test here instead of
    // being indexed past its end.
    ASSERT_GE(host.size(), 4u);
    EXPECT_NE(host[0].find("\"sendScreen\""), std::string::npos);
    EXPECT_NE(host[0].find("\"Lagoonetta : DanceParty\""), std::string::npos);
    EXPECT_NE(host[1].find("\"mainScreenFalse\""), std::string::npos);
    EXPECT_NE(host[2].find("\"hideMore\""), std::string::npos);
    EXPECT_NE(host[3].find("\"hideMore\""), std::string::npos);
    // Counted over the whole trace, so a second send after the first four calls would fail too.
    EXPECT_EQ(h.count("host", "\"Lagoonetta : DanceParty\""), 1u);

    EXPECT_EQ(effectCount("wow happy to see you here.mp3"), 1u);
    EXPECT_TRUE(state().touchOn);
    EXPECT_FLOAT_EQ(party->getScaleX(), 0.8f);

    // The panel rides on top of everything.
    SettingPanel* panel = parts().settingPanel();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->getParent(), party);
    EXPECT_EQ(panel->getLocalZOrder(), 100000);
}

// The key is pressed early and again about two seconds later. The one "scene" event is the party's
// own arrival, so a count of two would mean that a press had changed the scene. The listener has
// to exist and yet be disabled.
TEST_F(PartyBuild, BackKeyDoesNothingAtAnyTime) {
    startParty();
    h.seconds(0.5);
    h.back();
    h.seconds(2.0);
    h.back();
    h.frames(2);
    EXPECT_EQ(h.screen<DanceParty>(), party);
    EXPECT_EQ(h.count("scene"), 1u);
    ASSERT_NE(party->keyListener(), nullptr);
    EXPECT_FALSE(party->keyListener()->isEnabled());
}

// Index in the draw list of the sprite showing `image` at `at` (layer
// space), or -1.
static int drawIndex(Scene* s, std::string_view image, Vec2 at) {
    // The list runs in drawing order, so a smaller index means further back.
    std::vector<DrawItem> items;
    buildDrawList(s, true, items);
    for (std::size_t i = 0; i < items.size(); ++i) {
        Node* n = items[i].node;
        // The kind is tested first because the cast to Sprite is only valid for a sprite node; the
        // file name must match exactly.
        if (n->kind() != NodeKind::Sprite || static_cast<Sprite*>(n)->getImageFile() != image) continue;
        if (std::abs(n->getPositionX() - at.x) < 0.01f && std::abs(n->getPositionY() - at.y) < 0.01f) return int(i);
    }
    return -1;
}

struct DecoCase {
    int top, table;
};
void PrintTo(const DecoCase& c, std::ostream* os) { *os << "top " << c.top << ", table " << c.table; }

class PartyDecorations : public PartyTest, public ::testing::WithParamInterface<DecoCase> {};

TEST_P(PartyDecorations, SpaChoicesAreDrawnBehindTheDefaults) {
    const DecoCase c = GetParam();
    // Both globals must be set before startParty, because the decorations are chosen while the
    // party is built.
    topLightNo = c.top;
    tableLightNo = c.table;
    startParty();
    Scene* s = h.scene();
    // The chosen and default spots differ on purpose in this test: for top 1 and table 3 both
    // sprites show the same image, and only the position passed to drawIndex tells them apart.
    const Vec2 chosenTopAt = designPoint(508, 705), chosenTableAt = designPoint(510, 80);
    const int defaultTop = drawIndex(s, "usedTopDecoLight1.png", {512, 722});
    const int defaultTable = drawIndex(s, "usedBottomDeco3.png", designPoint(472, 112));
    ASSERT_GE(defaultTop, 0);
    ASSERT_GE(defaultTable, 0);

    const std::string topImage = "usedTopDecoLight" + std::to_string(c.top) + ".png";
    const std::string tableImage = "usedBottomDeco" + std::to_string(c.table) + ".png";
    const int chosenTop = drawIndex(s, topImage, chosenTopAt);
    const int chosenTable = drawIndex(s, tableImage, chosenTableAt);
    // Zero means nothing was chosen. The made-up name usedTopDecoLight0.png must not be drawn, and
    // the default image must appear exactly once, so zero does not fall back to a second copy.
    if (c.top == 0) {
        EXPECT_EQ(chosenTop, -1);
        EXPECT_EQ(h.findByImage("usedTopDecoLight1.png").size(), 1u);
    } else {
        // A sprite that was not found gives -1, which would pass the less-than check below, so its
        // presence is asserted first.
        ASSERT_GE(chosenTop, 0);
        EXPECT_LT(chosenTop, defaultTop);
    }
    if (c.table == 0) {
        EXPECT_EQ(chosenTable, -1);
        EXPECT_EQ(h.findByImage("usedBottomDeco3.png").size(), 1u);
    } else {
        ASSERT_GE(chosenTable, 0);
        EXPECT_LT(chosenTable, defaultTable);
        // Still over the tub's front water (z 1 against 0), under the girl.
        EXPECT_LT(chosenTable, drawIndex(s, "P4G_body.png", designPoint(558, 303)));
    }
}

// The pairs cover no choice at all, two choices that differ from the defaults, two that reuse the
// default images, and each side chosen alone.
INSTANTIATE_TEST_SUITE_P(Choices, PartyDecorations,
                         ::testing::Values(DecoCase{0, 0}, DecoCase{2, 1}, DecoCase{1, 3}, DecoCase{3, 0},
                                           DecoCase{0, 2}));

// One tap must never start two scenes: the boxes stay apart through their
// idle pulses and rocks, and apart from the level button.
TEST_F(PartyBuild, ButtonBoxesNeverOverlap) {
    startParty();
    // The panel is tested before it is dereferenced, so a missing panel fails the assert below
    // instead of crashing.
    Node* panelButton = parts().settingPanel() ? PanelInternals::parts(*parts().settingPanel()).levelButton : nullptr;
    ASSERT_NE(panelButton, nullptr);
    const std::array<Node*, 5> boxes{parts().drinkButton(), parts().hornButton(), parts().balloonButton(),
                                     parts().radioButton(), panelButton};
    for (Node* n : boxes) ASSERT_NE(n, nullptr);
    // The boxes are compared before each step, so the first pass sees the party as built and the
    // later ones follow the animation.
    for (int f = 0; f < 150; ++f) {
        for (std::size_t i = 0; i < boxes.size(); ++i) {
            const Rect a = boxes[i]->getBoundingBox();
            // An empty box would overlap nothing and let the test pass without proving anything,
            // so each button must have a real size first.
            ASSERT_GT(a.size.width, 20.0f) << "button " << i << " has no image";
            ASSERT_GT(a.size.height, 20.0f) << "button " << i << " has no image";
            // Starting at i + 1 compares each pair once and no box with itself: five boxes give
            // ten pairs a frame.
            for (std::size_t j = i + 1; j < boxes.size(); ++j)
                ASSERT_FALSE(a.intersectsRect(boxes[j]->getBoundingBox()))
                    << "buttons " << i << " and " << j << " overlap at frame " << f;
        }
        h.frames(1);
    }
}
