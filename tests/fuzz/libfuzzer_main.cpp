// One libFuzzer binary per entry point; FUZZ_ENTRY picks which.
#include "tests/fuzz/fuzz_targets.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::FUZZ_ENTRY(data, size);
    return 0;
}
