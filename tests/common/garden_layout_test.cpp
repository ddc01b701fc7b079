// The garden's rows as the title and the party take them: a taken row is the
// garden's row with the screen's number and exactly the changes it names, and
// the water keeps each screen's own step (0.7 on the title, 0.7f elsewhere),
// which the traces depend on.
#include <gtest/gtest.h>

#include <string_view>

#include "game/activities/party/party_tables.h"
#include "game/common/garden_layout.h"
#include "game/menus/title/title_layout.h"

namespace {

using namespace layout::words;
enum class H : unsigned char { None, Face };
using Garden = garden::Rows<H>;
using Row = layout::Row<H>;

// The fields a change may touch, compared one by one so a failure names it.
void expectSameApartFromChanges(const Row& got, const Row& from) {
    EXPECT_EQ(got.kind, from.kind);
    EXPECT_EQ(std::string_view(got.file ? got.file : ""), std::string_view(from.file ? from.file : ""));
    EXPECT_EQ(got.parent, from.parent);
    EXPECT_EQ(got.z, from.z);
    EXPECT_EQ(got.pos, from.pos);
    EXPECT_EQ(got.anchored, from.anchored);
    EXPECT_EQ(got.ax, from.ax);
    EXPECT_EQ(got.ay, from.ay);
    EXPECT_EQ(got.scale, from.scale);
    EXPECT_EQ(got.k, from.k);
    EXPECT_EQ(got.ky, from.ky);
    EXPECT_EQ(got.chosen, from.chosen);
}

TEST(GardenTake, ChangesTheNamedFieldsAndKeepsTheRest) {
    const Row& lids = Garden::kBoyLids;
    struct Case {
        const char* what;
        garden::Change<H> change;
        float x, y;
        Inset inset;
        int opacity;
        Loop loop;
        H handle;
    };
    const Case cases[] = {
        {"nothing", {}, lids.x, lids.y, lids.inset, lids.opacity, lids.idle.loop, H::None},
        {"a place", {.x = 404, .y = 492}, 404, 492, lids.inset, lids.opacity, lids.idle.loop, H::None},
        {"only y", {.y = 1}, lids.x, 1, lids.inset, lids.opacity, lids.idle.loop, H::None},
        {"inset", {.inset = Inset::PlusI5Height}, lids.x, lids.y, Inset::PlusI5Height, lids.opacity,
         lids.idle.loop, H::None},
        {"opacity", {.opacity = 200}, lids.x, lids.y, lids.inset, 200, lids.idle.loop, H::None},
        {"idle", {.idle = IdleLoop{Loop::ScaleTo, 1, 2, 3}}, lids.x, lids.y, lids.inset, lids.opacity,
         Loop::ScaleTo, H::None},
        {"handle", {.handle = H::Face}, lids.x, lids.y, lids.inset, lids.opacity, lids.idle.loop, H::Face},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Row r = garden::take(38, lids, c.change);
        EXPECT_EQ(r.row, 38);
        EXPECT_EQ(r.x, c.x);
        EXPECT_EQ(r.y, c.y);
        EXPECT_EQ(r.inset, c.inset);
        EXPECT_EQ(r.opacity, c.opacity);
        EXPECT_EQ(r.idle.loop, c.loop);
        EXPECT_EQ(r.handle, c.handle);
        expectSameApartFromChanges(r, lids);
    }
}

// The step of a table's water frames; -1 when it shows no water.
template <class Table>
double waterStep(const Table& table) {
    for (const auto& r : table)
        if (r.file && std::string_view(r.file) == Garden::kWater.file) return r.idle.d;
    return -1;
}

TEST(GardenTake, WaterKeepsEachScreensStep) {
    EXPECT_EQ(waterStep(title::kRows), 0.7);
    EXPECT_EQ(waterStep(party::kScenery), double(0.7f));
    EXPECT_NE(0.7, double(0.7f));
}

}  // namespace
