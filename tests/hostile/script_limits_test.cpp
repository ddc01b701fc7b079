// Scripts: a long drag is made as it plays, not queued up front; a
// byte-order mark is no command; a bad word is echoed short and escaped.
#include <gtest/gtest.h>

#include "engine/automation/script_player.h"
#include "engine/input/event_dispatcher.h"
#include "tests/engine/engine_fixture.h"

using namespace reef;

class ScriptLimits : public EngineTest {};

TEST_F(ScriptLimits, ADayLongDragQueuesNothingAndMovesFrameByFrame) {
    std::vector<Vec2> seen;
    Ptr<TouchListener> l = TouchListener::create();
    l->onTouchBegan = [&](Touch* t, Event*) { seen.push_back(t->getLocation()); return true; };
    l->onTouchMoved = [&](Touch* t, Event*) { seen.push_back(t->getLocation()); };
    Director::getInstance()->dispatcher().addEventListenerWithSceneGraphPriority(l.get(), node().get());
    auto parsed = script::parse("drag 0 0 86400 0 86400\n");
    ASSERT_TRUE(parsed.ok) << parsed.error;
    script::Player p(std::move(parsed.commands), {});
    for (int f = 0; f < 4; ++f) {
        p.beforeFrame();
        frames(1);
        EXPECT_LE(p.queuedInputs(), 1u);
    }
    // One point a frame: 86400 points over 86400 s is one a second, 1/60 a frame.
    ASSERT_EQ(seen.size(), 4u);
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(seen[std::size_t(i)].x, float(i) / 60.0f, 1e-3) << i;
    EXPECT_FALSE(p.finished());
    auto shortDrag = script::parse("drag 0 0 10 0 0.05\n");
    script::Player q(std::move(shortDrag.commands), {});
    int framesToEnd = 0;
    while (!q.finished() && framesToEnd < 100) {
        q.beforeFrame();
        frames(1);
        ++framesToEnd;
    }
    EXPECT_EQ(framesToEnd, 5);  // down, three moves, up
}

TEST(ScriptText, AByteOrderMarkIsSkippedAndBadWordsAreEchoedShortAndEscaped) {
    auto bom = script::parse("\xEF\xBB\xBFwait 1\ntap 1 2\n");
    ASSERT_TRUE(bom.ok) << bom.error;
    EXPECT_EQ(bom.commands.size(), 2u);
    struct Case { std::string text, error; };
    const Case cases[] = {
        {"\x1b[31mred\n", "line 1: unknown command '\\x1b[31mred'"},
        {std::string(1 << 20, 'z') + "\n", "line 1: unknown command '" + std::string(40, 'z') + "'... (1048576 bytes)"},
        {"wait 1\n\xEF\xBB\xBFwait 1\n", "line 2: unknown command '\xEF\xBB\xBFwait'"},
    };
    for (const Case& c : cases) {
        auto r = script::parse(c.text);
        EXPECT_FALSE(r.ok);
        EXPECT_EQ(r.error, c.error);
    }
}
