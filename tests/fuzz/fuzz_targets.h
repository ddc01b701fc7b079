#pragma once
// Entry points that take outside input; the fuzzers and the corpus
// regression test call the same functions (listed in fuzz_targets.def).
#include <cstddef>
#include <cstdint>

namespace fuzz {
#define FUZZ_TARGET(entry, corpus) void entry(const std::uint8_t* data, std::size_t size);
#include "tests/fuzz/fuzz_targets.def"
#undef FUZZ_TARGET
}  // namespace fuzz
