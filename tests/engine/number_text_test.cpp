// Numbers read and print as the C++ library's reference does, on every
// platform (the browser build has no floating from_chars / to_chars).
#include <gtest/gtest.h>

#include <charconv>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "engine/core/number_text.h"

namespace {

// Parses the text with both readers and compares where they stopped, the error code and, on
// success, the value. After an error the values aren't compared.
template <class T>
void expectSameParse(const std::string& text) {
    T ours = T(-7), theirs = T(-7);
    const char* b = text.data();
    const char* e = text.data() + text.size();
    const auto a = reef::fromChars(b, e, ours);
    const auto r = std::from_chars(b, e, theirs);
    EXPECT_EQ(a.ptr - b, r.ptr - b) << '"' << text << '"';
    EXPECT_EQ(int(a.ec), int(r.ec)) << '"' << text << '"';
    // Only a NaN differs from itself. It gets its own check, as comparing bytes would also compare
    // the payload.
    if (r.ec == std::errc() && theirs != theirs) {
        EXPECT_NE(ours, ours) << '"' << text << '"';  // a NaN (its payload may differ)
    } else if (r.ec == std::errc()) {
        // Bytes instead of ==, so that -0 and 0 count as different.
        EXPECT_EQ(std::memcmp(&ours, &theirs, sizeof(T)), 0) << '"' << text << '"';
    }
}

// Compares the characters written. Neither function adds a terminating zero, so the strings are
// built from the returned end pointers.
template <class T>
void expectSamePrint(T v) {
    char ours[64], theirs[64];
    const auto a = reef::toChars(ours, ours + sizeof ours, v);
    const auto r = std::to_chars(theirs, theirs + sizeof theirs, v);
    EXPECT_EQ(std::string(ours, a.ptr), std::string(theirs, r.ptr));
}

TEST(NumberText, ReadsWhatFromCharsReads) {
    const std::vector<std::string> cases = {
        "0", "-0", "1", "1.5", "-2.25", ".5", "5.", "1e3", "1E-3", "2e", "2e+", "3e+2x", "  1", "+1", "0x10",
        "inf", "-Infinity", "nan", "nan(123)", "in", "", "-", ".", "1.2.3", "0.1", "0.30000000000000004",
        "123456789012345678901234567890", "1e400", "1e-400", "4.9e-324", "3.4028236e38", "1.17549435e-38",
        "0.333333333333333314829616256247390992939472198486328125", "12abc", "7 8"};
    // Each text is read as both types because the limits differ: 3.4028236e38 is an ordinary
    // double but too large for a float. Texts such as "12abc" check that reading stops after the
    // number, and "+1" and "  1" that a leading plus or space is refused.
    for (const std::string& c : cases) {
        expectSameParse<double>(c);
        expectSameParse<float>(c);
    }
}

// The fixed cases sit where the notation may change or rounding matters. For example,
// 9007199254740993 is 2^53 + 1, which no double can hold, so it is stored as an even neighbour.
TEST(NumberText, PrintsTheShortestRoundTripAsToChars) {
    const std::vector<double> cases = {0.0, -0.0, 1.0, -1.0, 0.1, 0.5, 100.0, 1e20, 1e21, 1e22, 123456.0, 1e-5,
                                       0.0001, 1.5e-7, 3.0e300, 4.9e-324, 1.0 / 3.0, 2.0 / 3.0, 1e16, 9007199254740993.0,
                                       std::numeric_limits<double>::max(), std::numeric_limits<double>::infinity(),
                                       -std::numeric_limits<double>::infinity()};
    for (double v : cases) {
        expectSamePrint(v);
        expectSamePrint(float(v));
    }
    // Seeded, so a failure repeats.
    std::mt19937_64 rng(20);
    for (int i = 0; i < 20000; ++i) {
        // Random bits taken as a number reach every size from the tiniest to the largest, which
        // evenly spread values would hardly do. The float uses the upper half of the same draw.
        const std::uint64_t bits = rng();
        double d;
        std::memcpy(&d, &bits, sizeof d);
        float f;
        const std::uint32_t fbits = std::uint32_t(bits >> 32);
        std::memcpy(&f, &fbits, sizeof f);
        // A NaN fails this comparison with itself and is left out.
        if (d == d) expectSamePrint(d);
        if (f == f) expectSamePrint(f);
        // Everyday sizes too: settings and layout numbers.
        expectSamePrint(double(std::int64_t(bits % 2000001) - 1000000) / 1000.0);
        // Gives 0 to 1000 in steps of 0.01.
        expectSamePrint(float(bits % 100001) / 100.0f);
    }
}

TEST(NumberText, PrintedNumbersReadBack) {
    std::mt19937_64 rng(7);
    for (int i = 0; i < 5000; ++i) {
        const std::uint64_t bits = rng();
        double d;
        std::memcpy(&d, &bits, sizeof d);
        if (d != d) continue;
        char buf[64];
        const auto w = reef::toChars(buf, buf + sizeof buf, d);
        double back = 0;
        const auto r = reef::fromChars(buf, w.ptr, back);
        // The reader must use up all the printed text; stopping early could still give a plausible
        // value.
        ASSERT_EQ(r.ptr, w.ptr);
        // The bits must match exactly, so the printed digits have to be enough to identify the
        // double, sign of zero included.
        EXPECT_EQ(std::memcmp(&d, &back, sizeof d), 0) << std::string(buf, w.ptr);
    }
}

// 0.125 can't be written in three characters, and the writer must report that instead of cutting
// the number short.
TEST(NumberText, SmallBufferIsTooSmall) {
    char buf[3];
    EXPECT_EQ(reef::toChars(buf, buf + sizeof buf, 0.125).ec, std::errc::value_too_large);
}

}  // namespace
