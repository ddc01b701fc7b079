// Where a row hangs: the parent its table names, or the screen (with a line
// in the log) when that parent was not built before it.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "engine/platform/log.h"
#include "engine/scene/node.h"
#include "game/activities/party/party_tables.h"
#include "game/common/layout.h"
#include "game/menus/title/title_layout.h"

namespace {

using namespace layout::words;
using reef::Node;

// Runs layout rows against a list of possible parents and checks which node each lands on and what
// gets logged. Logged silences the console and collects log lines for as long as it lives, so a
// test counts what was said inside its own scope. The first two tests use hand-made rows and
// parent lists with gaps. The last walks the game's own tables in row order and proves that their
// faces come early enough.
struct Logged {
    std::vector<std::string> lines;
    Logged() {
        reef::log::setEcho(false);
        reef::log::setObserver([this](std::string_view, std::string_view text) { lines.emplace_back(text); });
    }
    ~Logged() {
        // The observer captured this, so it has to go before lines does; a later log call would
        // otherwise write into a dead object.
        reef::log::setObserver(nullptr);
        reef::log::setEcho(true);
    }
};

TEST(LayoutParents, ARowHangsOnItsParentOrOnTheScreenWithALogLine) {
    reef::Ptr<Node> screen = Node::create(), girl = Node::create();
    // The slots stand for the layer, the girl's face and the boy's face; null marks a face not
    // built yet.
    const std::array<Node*, 3> parents{screen.get(), girl.get(), nullptr};
    using Row = layout::Row<layout::NoHandle>;
    struct Case {
        Row row;
        Node* expected;
        bool logged;
    };
    const Case cases[] = {
        {{.row = 5, .file = "tree.png", .parent = In::Layer}, screen.get(), false},
        {{.row = 6, .file = "lids.png", .parent = In::GirlFace}, girl.get(), false},
        {{.row = 7, .file = "P4B_face_of_boy.png", .parent = In::BoyFace}, screen.get(), true},
    };
    for (const Case& c : cases) {
        Logged log;
        EXPECT_EQ(layout::parentOf(c.row, parents), c.expected) << c.row.row;
        // An ASSERT, because lines[0] is read just below and must exist.
        ASSERT_EQ(log.lines.size(), c.logged ? 1u : 0u) << c.row.row;
        if (c.logged) {
            EXPECT_NE(log.lines[0].find("row 7 (P4B_face_of_boy.png)"), std::string::npos) << log.lines[0];
            EXPECT_NE(log.lines[0].find("not built yet"), std::string::npos) << log.lines[0];
        }
    }
}

TEST(LayoutParents, AMissingParentStillShowsTheRowOnTheScreen) {
    reef::Ptr<Node> screen = Node::create();
    const std::array<Node*, 3> parents{screen.get(), nullptr, nullptr};
    Logged log;
    reef::Sprite* s = layout::addSprite(layout::Row<layout::NoHandle>{.row = 9, .parent = In::GirlFace}, parents);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->getParent(), screen.get());
    EXPECT_EQ(log.lines.size(), 1u);
}

// The real tables build every face before the rows that hang on it, so no
// screen ever takes the fallback.
template <class Table, class Handle>
void facesComeFirst(const Table& table, Handle girlFace, Handle boyFace, const char* screen) {
    bool girlBuilt = false, boyBuilt = false;
    for (const auto& r : table) {
        EXPECT_TRUE(r.parent != In::GirlFace || girlBuilt) << screen << " row " << r.row;
        EXPECT_TRUE(r.parent != In::BoyFace || boyBuilt) << screen << " row " << r.row;
        // The flags change after the checks above, so a face row that names itself as parent
        // fails.
        if (r.handle == girlFace) girlBuilt = r.kind == Kind::FaceLayer;
        if (r.handle == boyFace) boyBuilt = r.kind == Kind::FaceLayer;
    }
    // Without this, a table with no face rows and nothing hanging on them would pass.
    EXPECT_TRUE(girlBuilt && boyBuilt) << screen;
}

TEST(LayoutParents, TheTitleAndThePartyBuildEachFaceBeforeWhatHangsOnIt) {
    facesComeFirst(title::kRows, title::Part::GirlFace, title::Part::BoyFace, "title");
    facesComeFirst(party::kScenery, party::Handle::GirlFace, party::Handle::BoyFace, "party");
}

}  // namespace
