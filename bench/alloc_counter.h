#pragma once
// Counts heap allocations made through operator new in this program.
#include <cstdint>

namespace alloc_counter {
std::uint64_t count();
}
