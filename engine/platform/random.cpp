#include "engine/platform/random.h"

namespace reef::random {

namespace {
// splitmix64 seeding a xorshift-style generator: same numbers on every
// machine, unlike the library distributions.
std::uint64_t g_state = 0x853c49e6748fea9bull;
}

void seed(std::uint64_t s) { g_state = s * 0x9e3779b97f4a7c15ull + 0x632be59bd9b4e019ull; }

std::uint32_t next() {
    std::uint64_t z = (g_state += 0x9e3779b97f4a7c15ull);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
    return std::uint32_t((z ^ (z >> 31)) >> 32);
}

int range(int lo, int hi) {
    if (lo > hi) { int t = lo; lo = hi; hi = t; }
    const std::uint64_t span = std::uint64_t(std::int64_t(hi) - lo) + 1;
    return int(std::int64_t(lo) + std::int64_t(next() % span));
}

float unit() { return float(next() >> 8) * (1.0f / 16777216.0f); }

float real(float lo, float hi) { return lo + (hi - lo) * unit(); }

}  // namespace reef::random
