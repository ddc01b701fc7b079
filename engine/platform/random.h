#pragma once
// The one random source of the game; seed it and a run repeats.
#include <cstdint>

namespace reef::random {

void seed(std::uint64_t s);
std::uint32_t next();                 // uniform 32-bit value
int range(int lo, int hi);            // lo..hi inclusive (swapped if reversed)
float real(float lo, float hi);       // lo..hi
float unit();                         // [0, 1)

}  // namespace reef::random
