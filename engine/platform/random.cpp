/*
 * Produces the game's random numbers from one 64-bit state that all the functions here share. Each
 * public draw steps that state exactly once through draw(), shapes the 32 bits into its own range,
 * and reports the range, the result and the reason to the trace before returning. seed() replaces
 * the state, so the same seed followed by the same calls in the same order gives the same numbers;
 * an added or dropped call shifts all that follow.
 */
#include "engine/platform/random.h"

#include "engine/platform/trace.h"

namespace reef::random {

namespace {
// splitmix64 seeding a xorshift-style generator: same numbers on every
// machine, unlike the library distributions.
std::uint64_t g_state = 0x853c49e6748fea9bull;

std::uint32_t draw() {
    std::uint64_t z = (g_state += 0x9e3779b97f4a7c15ull);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
    return std::uint32_t((z ^ (z >> 31)) >> 32);
}

// Keeps the top 24 bits, as many as a float holds exactly, so the largest result is
// 16777215/16777216 and does not round up to 1.
float unitOf(std::uint32_t v) { return float(v >> 8) * (1.0f / 16777216.0f); }

void report(double lo, double hi, double value, std::string_view why) {
    if (trace::enabled()) trace::Event("random").num("min", lo).num("max", hi).num("value", value).str("why", why);
}
}  // namespace

// The seed mixed once (splitmix64's finaliser): nearby seeds start at
// unrelated places of the stream, not one draw apart.
void seed(std::uint64_t s) {
    std::uint64_t z = s + 0x632be59bd9b4e019ull;
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
    g_state = z ^ (z >> 31);
}

std::uint32_t next(std::string_view why) {
    const std::uint32_t v = draw();
    report(0, 4294967295.0, v, why);
    return v;
}

std::size_t pick(std::size_t n, std::string_view why) {
    const std::uint32_t v = draw();
    // An empty choice still uses up a draw; the test on n keeps the modulo from dividing by zero.
    const std::size_t out = n ? std::size_t(v % n) : 0;
    report(0, n ? double(n - 1) : 0, double(out), why);
    return out;
}

int range(int lo, int hi, std::string_view why) {
    if (lo > hi) { int t = lo; lo = hi; hi = t; }
    // Widened to 64 bits because the full int range has 4294967296 values; -2..3 gives a span of
    // 6.
    const std::uint64_t span = std::uint64_t(std::int64_t(hi) - lo) + 1;
    const int out = int(std::int64_t(lo) + std::int64_t(draw() % span));
    report(lo, hi, out, why);
    return out;
}

float unit(std::string_view why) {
    const float out = unitOf(draw());
    report(0, 1, out, why);
    return out;
}

float real(float lo, float hi, std::string_view why) {
    const float out = lo + (hi - lo) * unitOf(draw());
    report(lo, hi, out, why);
    return out;
}

}  // namespace reef::random
