// The scripted visit: spa_visit.script played stage by stage, the way a
// child gets through the spa, with the completion once and the chosen
// decorations left in the globals for the title screen and the party.
#include <cmath>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>

#include "engine/automation/dump.h"
#include "engine/automation/script.h"
#include "engine/automation/script_player.h"
#include "game/frame/globals.h"
#include "game/menus/panel/panel_internal.h"
#include "game/menus/panel/setting_panel.h"
#include "tests/activities/spa/spa_fixture.h"

using namespace reef;

namespace {

struct Section {
    std::string name;
    std::string text;
};

// "# == name" starts a section.
std::vector<Section> sections(const std::string& script) {
    // Lines ahead of the first heading are dropped, because there is no section yet to hold them.
    std::vector<Section> out;
    std::istringstream in(script);
    std::string line;
    while (std::getline(in, line)) {
        // rfind with position 0 matches only at the very start of the line. The prefix is five
        // characters long, so "# == tub" gives the name "tub".
        if (line.rfind("# == ", 0) == 0) {
            out.push_back({line.substr(5), {}});
            continue;
        }
        // getline strips the line end, so it is put back here to keep the commands on separate
        // lines.
        if (!out.empty()) out.back().text += line + "\n";
    }
    return out;
}

}  // namespace

class SpaVisit : public SpaTest {
protected:
    // Parses the text, then alternates player.beforeFrame() with one harness frame until the
    // player has finished. A failed ASSERT leaves only this method, not the test that called it,
    // so a caller that must stop has to ask HasFatalFailure().
    void play(const std::string& text) {
        script::ParseResult parsed = script::parse(text);
        ASSERT_TRUE(parsed.ok) << parsed.error;
        script::Hooks hooks;
        hooks.dump = [] { traceDump(); };
        hooks.screenshot = [this](const std::string& name) { shots.push_back(name); };
        script::Player player(parsed.commands, hooks, kFrame);
        // At most 60 * 120 = 7200 frames are run, so a script that never finishes fails at the
        // assertion below instead of hanging the test.
        for (int guard = 0; !player.finished() && guard < 60 * 120; ++guard) {
            player.beforeFrame();
            h.frames(1);
        }
        ASSERT_TRUE(player.finished());
    }

    // The panel and its button are tested for null first, so a missing one counts as not pulsing
    // instead of crashing the test.
    bool levelButtonPulses() const {
        return parts().settingPanel && PanelInternals::parts(*parts().settingPanel).levelButton &&
               PanelInternals::parts(*parts().settingPanel).levelButton->getNumberOfRunningActions() > 0;
    }

    // Each axis may be off by less than half a unit; an offset of exactly 0.5 already counts as
    // away from rest.
    bool atRest(Node* n, Vec2 rest) const {
        return std::abs(n->getPositionX() - rest.x) < 0.5f && std::abs(n->getPositionY() - rest.y) < 0.5f;
    }

    // Screenshot names in the order the scripts asked for them. The list grows over all play()
    // calls of one test, and no image is written by the hook.
    std::vector<std::string> shots;
};

TEST_F(SpaVisit, AChildGoesThroughEveryStageAndTheSpaCompletesOnce) {
    startSpa();
    // Both rest positions are read before any script input, so the later stages compare the tools
    // with where they really started.
    const Vec2 showerRest = parts().shower->getPosition();
    const Vec2 towelRest = parts().towel->getPosition();

    // The checks are keyed by section name and run in the order of the script, not of the map.
    // Each one looks at the state right after its section has been played.
    std::map<std::string, std::function<void()>> check;
    check["start"] = [&] {
        EXPECT_EQ(h.screen<Princess_Phase3>(), spa) << "the back key left the spa";
        EXPECT_EQ(View_No, 3);
        EXPECT_EQ(state().stageNo, spa::Stage::Tub);
    };
    check["tub"] = [&] {
        EXPECT_TRUE(state().tapDone);
        EXPECT_FALSE(state().tapOpen);
        EXPECT_FLOAT_EQ(parts().tubWater->getPercentage(), 100);
        EXPECT_FLOAT_EQ(parts().waterFill->getPercentage(), 100);
        EXPECT_EQ(state().stageNo, spa::Stage::Hair);
        EXPECT_EQ(effectCount("fill the tub with water.mp3"), 1u);
    };
    check["hair mask"] = [&] {
        EXPECT_EQ(state().hairMaskNo, 2);
        EXPECT_TRUE(state().hairMaskSet);
        EXPECT_FALSE(parts().clockFace->isVisible());
        EXPECT_EQ(effectCount("hey i love that shampoo.mp3"), 1u);
        EXPECT_EQ(parts().hairMaskBar->getPercentage(), 100);
    };
    // Rinsing leaves the first foam bubble at scale 0.4, and only the wipe in the next section
    // brings the bubbles down to 0.
    check["hair rinse"] = [&] {
        EXPECT_FALSE(state().hairMaskSet);
        EXPECT_TRUE(state().towelReady);
        EXPECT_FLOAT_EQ(parts().foamBubbles[0]->getScaleX(), 0.4f);
        EXPECT_EQ(parts().hairMaskBar->getOpacity(), 0);
        EXPECT_TRUE(atRest(parts().shower, showerRest));
        EXPECT_EQ(parts().shower->getImageFile(), "sower.png");
    };
    check["hair wipe"] = [&] {
        EXPECT_EQ(state().stageNo, spa::Stage::Face);
        for (Sprite* b : parts().foamBubbles) EXPECT_EQ(b->getScaleY(), 0);
        EXPECT_TRUE(parts().settingPanel->isVisible());
        EXPECT_TRUE(atRest(parts().towel, towelRest));
        EXPECT_EQ(parts().towel->getImageFile(), "phase3_panel_towel.png");
    };
    check["face mask"] = [&] {
        EXPECT_EQ(state().faceMaskNo, 1);
        EXPECT_TRUE(state().faceMaskSet);
        EXPECT_EQ(parts().faceMaskBar->getPercentage(), 100);
    };
    check["face rinse"] = [&] {
        EXPECT_FALSE(state().faceMaskSet);
        EXPECT_TRUE(state().towelReady);
        EXPECT_TRUE(atRest(parts().shower, showerRest));
    };
    check["face wipe"] = [&] {
        EXPECT_EQ(state().stageNo, spa::Stage::Decoration);
        EXPECT_TRUE(atRest(parts().decoPanel, state().decoPanelHome));
        EXPECT_EQ(state().doneCount, 0);
    };
    check["decoration"] = [&] {
        EXPECT_EQ(topLightNo, 2);
        EXPECT_EQ(tableLightNo, 3);
        EXPECT_EQ(state().plateNo, 1);
        EXPECT_EQ(state().stageNo, spa::Stage::Food);
        EXPECT_TRUE(parts().topLight->isVisible());
        EXPECT_EQ(parts().topLight->getImageFile(), "usedTopDecoLight2.png");
        EXPECT_EQ(parts().bottomDeco->getImageFile(), "usedBottomDeco3.png");
        EXPECT_TRUE(parts().plate->isVisible());
        // doneCount is 0 after the face wipe, 2 here and 3 after the food. The star effect and the
        // pulsing level button must wait for the third, so both are checked as absent here.
        EXPECT_EQ(state().doneCount, 2);
        EXPECT_FALSE(levelButtonPulses());
        EXPECT_EQ(effectCount("ViewCmplt_StarParticle.mp3"), 0u);
    };
    check["food"] = [&] {
        EXPECT_TRUE(state().foodDone);
        EXPECT_EQ(state().doneCount, 3);
        EXPECT_EQ(effectCount("ViewCmplt_StarParticle.mp3"), 1u);
        EXPECT_TRUE(levelButtonPulses());
        EXPECT_EQ(effectCount("eat.mp3"), 1u);
        // Plate 1's comments.
        EXPECT_EQ(effectCount("wow it was tasty and yummy.mp3") + effectCount("the food is delicious.mp3"), 1u);
    };

    // From here on the local vector hides the fixture's parts() in this scope. The lambdas above
    // were written before it and still call the fixture.
    const std::vector<Section> parts = sections(GameHarness::readText(SPA_VISIT_SCRIPT));
    // There are ten checks, so the script needs ten sections. A new section needs a check under
    // the same name, or the test stops here or at the lookup below.
    ASSERT_EQ(parts.size(), check.size());
    for (const Section& s : parts) {
        SCOPED_TRACE("stage: " + s.name);
        ASSERT_TRUE(check.count(s.name)) << s.name;
        play(s.text);
        // Without this the remaining stages would play on from a broken state after a fatal
        // failure inside play().
        if (HasFatalFailure()) return;
        check[s.name]();
        EXPECT_EQ(h.screen<Princess_Phase3>(), spa);
    }
    EXPECT_EQ(shots, (std::vector<std::string>{"30_spa", "31_spa_decorated", "32_spa_done"}));
    EXPECT_TRUE(h.has("dump"));

    // Playing on changes nothing that counted: a second light, a second bite.
    const std::size_t stars = effectCount("ViewCmplt_StarParticle.mp3");
    // The top light changes from 2 to 1 and the eating sound is heard a second time, while
    // doneCount stays at 3 and the star count keeps the value saved above.
    play("tap 836.8 352\nwait 1\ndrag 427.2 190 533.6 420 0.6\nwait 3\n");
    EXPECT_EQ(topLightNo, 1);
    EXPECT_EQ(state().stageNo, spa::Stage::Food) << "the stage never goes back";
    EXPECT_EQ(state().doneCount, 3);
    EXPECT_EQ(effectCount("eat.mp3"), 2u);
    EXPECT_EQ(effectCount("ViewCmplt_StarParticle.mp3"), stars);
}

TEST_F(SpaVisit, TheWholeScriptInOneGoLeavesTheChoicesInTheGlobals) {
    startSpa();
    // The section headings are passed to the parser here, whereas sections() removes them in the
    // test above, so they have to parse as part of a script too.
    play(GameHarness::readText(SPA_VISIT_SCRIPT));
    EXPECT_EQ(topLightNo, 2);
    EXPECT_EQ(tableLightNo, 3);
    EXPECT_EQ(state().doneCount, 3);
    EXPECT_EQ(effectCount("ViewCmplt_StarParticle.mp3"), 1u);
    EXPECT_TRUE(levelButtonPulses());
}
