/*
 * Runs saturatingAtoi over a table of texts and, where the number fits an int, also holds it
 * against std::atoi.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cstdlib>

#include "game/bridge/saturating_atoi.h"

namespace {

struct AtoiCase {
    const char* text;
    int value;
    bool inRange;  // atoi itself is defined for it
};

TEST(SaturatingAtoi, ReadsLikeAtoiAndClampsWhereAtoiWouldOverflow) {
    // Reading stops at the first character that does not fit: "- 5" gives 0 because no digit
    // follows the sign, and "0x10" stops at the x. 2147483647 is the last value kept, 2147483648
    // the first one clamped.
    const AtoiCase cases[] = {
        {"89", 89, true},
        {"99", 99, true},
        {"", 0, true},
        {"abc", 0, true},
        {"  \t\n\v\f\r42", 42, true},
        {"+7", 7, true},
        {"-12abc", -12, true},
        {"4 2", 4, true},
        {"- 5", 0, true},
        {"0x10", 0, true},
        {"007", 7, true},
        {"2147483647", INT_MAX, true},
        {"-2147483648", INT_MIN, true},
        {"2147483648", INT_MAX, false},
        {"-2147483649", INT_MIN, false},
        {"99999999999999999999999", INT_MAX, false},
        {"-99999999999999999999999", INT_MIN, false},
    };
    for (const AtoiCase& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(bridge::saturatingAtoi(c.text), c.value);
        // std::atoi has undefined behaviour on overflow, so it must not see the other rows.
        if (c.inRange) {
            EXPECT_EQ(bridge::saturatingAtoi(c.text), std::atoi(c.text));
        }
    }
}

}  // namespace
