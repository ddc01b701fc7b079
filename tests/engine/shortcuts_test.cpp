// REEF_DISABLE's list: names, "all", spaces and empty names, and an
// unknown name refused whole.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/shortcuts.h"

namespace {
using reef::bitOf;
using reef::Shortcut;

// Each list is compared with the exact bit set expected, so a stray extra bit fails as well as a
// missing one.
TEST(Shortcuts, ParsesTheListREEF_DISABLETakes) {
    struct Case {
        const char* list;
        reef::ShortcutSet off;
    } cases[] = {
        {"", 0},
        {"damage", bitOf(Shortcut::Damage)},
        {"scaled-copies, kept-places", bitOf(Shortcut::ScaledCopies) | bitOf(Shortcut::KeptPlaces)},
        {",steady-plans,,", bitOf(Shortcut::SteadyPlans)},
        {"stacked-blends,images-ahead", bitOf(Shortcut::StackedBlends) | bitOf(Shortcut::ImagesAhead)},
        {"all", reef::kAllShortcuts},
        {"occlusion,all", reef::kAllShortcuts},
    };
    for (const Case& c : cases) {
        // Names the list in the failure message, since all cases share one check.
        SCOPED_TRACE(c.list);
        EXPECT_EQ(reef::parseShortcuts(c.list), c.off);
    }
    std::string bad;
    // The valid name in front does not rescue the list: no partial set is returned, and the out
    // parameter receives the name that was refused.
    EXPECT_FALSE(reef::parseShortcuts("damage,damge", &bad));
    EXPECT_EQ(bad, "damge");
}

// The loop runs up to Count, so a shortcut added before it is checked without editing this test.
TEST(Shortcuts, EveryShortcutHasTheNameItIsParsedBy) {
    for (unsigned i = 0; i < unsigned(Shortcut::Count); ++i) {
        const auto s = Shortcut(i);
        EXPECT_EQ(reef::parseShortcuts(reef::shortcutName(s)), bitOf(s)) << reef::shortcutName(s);
    }
}
}  // namespace
