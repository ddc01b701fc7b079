// The scripted visit: the four scenes played once each, the completion
// once, 1.0 s after the fourth; and every file the party names is there.
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "engine/automation/dump.h"
#include "engine/automation/script.h"
#include "engine/automation/script_player.h"
#include "game/menus/panel/panel_internal.h"
#include "game/menus/panel/setting_panel.h"
#include "tests/activities/party/party_fixture.h"

using namespace reef;

namespace {

// Every name the manifest lists (first column of each row).
std::set<std::string> manifestNames() {
    std::set<std::string> names;
    for (const auto& f : std::filesystem::directory_iterator(PARTY_MANIFEST_DIR)) {
        if (f.path().extension() != ".tsv") continue;
        std::ifstream in(f.path());
        std::string line;
        while (std::getline(in, line)) {
            if (line.empty() || line[0] == '#') continue;
            names.insert(line.substr(0, line.find('\t')));
        }
    }
    return names;
}

}  // namespace

using PartyVisit = PartyTest;

TEST_F(PartyVisit, ScriptPlaysAllFourScenesAndCompletesOnce) {
    startParty();
    script::ParseResult parsed = script::parse(GameHarness::readText(PARTY_VISIT_SCRIPT));
    ASSERT_TRUE(parsed.ok) << parsed.error;
    std::vector<std::string> shots;
    script::Hooks hooks;
    hooks.dump = [] { traceDump(); };
    hooks.screenshot = [&shots](const std::string& name) { shots.push_back(name); };
    script::Player player(parsed.commands, hooks, kFrame);
    for (int guard = 0; !player.finished() && guard < 60 * 120; ++guard) {
        player.beforeFrame();
        h.frames(1);
    }
    ASSERT_TRUE(player.finished());

    // Each button once; the tap inside the balloons' lock was ignored.
    for (const char* voice :
         {"ahha balloons.mp3", "let's drink something.mp3", "wow i love this bugal.mp3", "wonderful music.mp3"})
        EXPECT_EQ(effectCount(voice), 1u) << voice;
    EXPECT_EQ(effectCount("Other button.mp3"), 4u);
    EXPECT_TRUE(state().drinkTapped && state().hornTapped && state().balloonTapped && state().danceTapped);
    EXPECT_EQ(state().doneCount, 4);

    // The dance's end step comes 5.0 s after its tap, the reward 1.0 s after that.
    double danceTap = -1, star = -1;
    std::size_t stars = 0;
    for (const TraceEvent& e : h.parsed("effect")) {
        if (e.field("file") == "wonderful music.mp3") danceTap = e.t - kFrame;
        if (e.field("file") == "ViewCmplt_StarParticle.mp3") {
            star = e.t;
            ++stars;
        }
    }
    ASSERT_EQ(stars, 1u);
    EXPECT_NEAR(star - danceTap, 5.0 + 1.0, kFrame + 1e-3);
    EXPECT_GE(PanelInternals::parts(*parts().settingPanel()).levelButton->getNumberOfRunningActions(), 1);
    EXPECT_EQ(h.count("dump"), 1u);
    EXPECT_EQ(shots, (std::vector<std::string>{"40_party", "41_party_dance", "42_party_done"}));

    // Nothing the party asked for was missing from the pack.
    for (const std::string& l : h.events("log")) {
        EXPECT_EQ(l.find("image not found"), std::string::npos) << l;
        EXPECT_EQ(l.find("particle file not found"), std::string::npos) << l;
    }
    // And every sound it played is in the manifest (sounds are not drawn into the test pack).
    const std::set<std::string> names = manifestNames();
    for (const TraceEvent& e : h.parsed("effect")) {
        const std::string file = e.field("file");
        EXPECT_TRUE(names.count(file)) << file << " is not in the manifest";
    }
}
