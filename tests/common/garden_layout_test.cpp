// The title and the dance party stand in the same garden: every picture both
// show stands at the same place, dressed the same and moving at the same
// pace, apart from the few places where one screen moves it on purpose.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include "game/activities/party/party_tables.h"
#include "game/menus/title/title_layout.h"

namespace {

using namespace layout::words;

// What the player sees of a row, from either screen's table.
struct Seen {
    std::string file;
    Kind kind;
    float x, y;
    Pos pos;
    Inset inset;
    Scale scale;
    float k, ky;
    int opacity;
    Loop loop;
    double d;
};

template <class Table>
std::vector<Seen> seen(const Table& table) {
    std::vector<Seen> out;
    for (const auto& r : table)
        if (r.file && r.kind != Kind::Particles)  // each screen's radio plays where its radio is
            out.push_back({r.file, r.kind, r.x, r.y, r.pos, r.inset, r.scale, r.k, r.ky, r.opacity,
                           r.idle.loop, r.idle.d});
    return out;
}

// Where the party shows the garden otherwise than the title does, on purpose.
struct Difference {
    const char* file;
    const char* what;
};
constexpr Difference kDifferences[] = {
    {"phase3_Eyebrow_L.png", "x"},    // the title's brow 3 points right
    {"P4B_boy_eye_ani_1_03.png", "x"},  // the party's boy blinks from his own place
    {"P4B_boy_eye_ani_1_03.png", "y"},
    {"L-chair.png", "inset"},
    {"water-fill.png", "opacity"},
    {"top_tree_right.png", "inset"},
};

bool expected(const std::string& file, std::string_view what) {
    for (const Difference& d : kDifferences)
        if (file == d.file && what == d.what) return true;
    return false;
}

TEST(Garden, TitleAndPartyShowTheSameGardenApartFromTheirOwnPlaces) {
    const std::vector<Seen> title = seen(title::kRows), party = seen(party::kScenery);
    std::vector<std::string> found;  // file/field of each difference met
    int shared = 0;
    std::vector<bool> used(party.size());
    for (const Seen& t : title) {
        // The next unused party row with that picture (the clouds share one).
        size_t i = 0;
        while (i < party.size() && (used[i] || party[i].file != t.file)) ++i;
        if (i == party.size()) continue;
        used[i] = true;
        ++shared;
        const Seen& p = party[i];
        SCOPED_TRACE(t.file);
        EXPECT_EQ(t.kind, p.kind);
        EXPECT_EQ(t.pos, p.pos);
        EXPECT_EQ(t.scale, p.scale);
        EXPECT_EQ(t.k, p.k);
        EXPECT_EQ(t.ky, p.ky);
        EXPECT_EQ(t.loop, p.loop);
        // The title's water steps 0.7 s as a double, the party's as a float:
        // the same pace to the eye.
        EXPECT_NEAR(t.d, p.d, 1e-6);
        const struct {
            const char* what;
            bool same;
        } fields[] = {{"x", t.x == p.x},
                      {"y", t.y == p.y},
                      {"inset", t.inset == p.inset},
                      {"opacity", t.opacity == p.opacity}};
        for (const auto& f : fields) {
            EXPECT_EQ(f.same, !expected(t.file, f.what)) << f.what;
            if (!f.same) found.push_back(t.file + "/" + f.what);
        }
    }
    EXPECT_GE(shared, 40) << "the garden's pictures found on both screens";
    EXPECT_EQ(found.size(), std::size(kDifferences)) << "each listed difference met once";
}

}  // namespace
