// The screen table: every row builds its screen, under its own name, and the
// names --start takes find their rows.
#include <gtest/gtest.h>

#include "game/frame/globals.h"
#include "game/frame/screen_table.h"
#include "tests/support/game_harness.h"

TEST(ScreenTable, EveryRowBuildsItsScreenUnderItsName) {
    for (const ScreenInfo& row : allScreens()) {
        SCOPED_TRACE(row.name);
        GameHarness h;
        ASSERT_NE(row.create, nullptr);
        h.start(row.id);
        h.frames(1);
        ASSERT_NE(h.scene(), nullptr);
        EXPECT_EQ(h.scene()->getName(), row.name);
        EXPECT_EQ(h.count("screen", std::string("\"name\":\"") + row.name + "\""), 1u);
        if (row.viewNo != kKeepsViewNo) {
            EXPECT_EQ(View_No, row.viewNo);
        }
        ScreenId found{};
        ASSERT_TRUE(screenByName(row.name, found));
        EXPECT_EQ(found, row.id);
    }
}
