#pragma once
// The monkey's own generator, so its choices do not disturb the game's.
#include <cstdint>

struct Dice {
    std::uint64_t s;
    std::uint32_t next() {
        std::uint64_t z = (s += 0x9e3779b97f4a7c15ull);
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
        return std::uint32_t((z ^ (z >> 31)) >> 32);
    }
    int below(int n) { return n <= 0 ? 0 : int(next() % std::uint32_t(n)); }
    float real(float lo, float hi) { return lo + (hi - lo) * float(next() >> 8) / 16777216.0f; }
};
