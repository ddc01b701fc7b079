#pragma once
// The one random source of the game; seed it and a run repeats. Every draw
// names its use (`why`, e.g. "idle voice"); with the trace on each one
// writes a "random" event with min, max, value and why, so a run can be
// explained.
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace reef::random {

void seed(std::uint64_t s);
std::uint32_t next(std::string_view why);             // uniform 32-bit value
std::size_t pick(std::size_t n, std::string_view why);  // 0..n-1, same as next() % n (0 for n = 0)
int range(int lo, int hi, std::string_view why);      // lo..hi inclusive (swapped if reversed)
float real(float lo, float hi, std::string_view why);  // lo..hi
float unit(std::string_view why);                      // [0, 1)

}  // namespace reef::random
