#include "engine/platform/memory_policy.h"

#include <cstdint>
#include <cstdlib>  // defines __GLIBC__ where it is glibc

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace reef {

void returnLargeBlocksToSystem() {
#if defined(__GLIBC__)
    // A fixed threshold: glibc would otherwise raise it after each large
    // free, keeping the next image's pixels in the heap for good.
    constexpr int kLargeBlock = 256 * 1024;
    mallopt(M_MMAP_THRESHOLD, kLargeBlock);
    // The image worker's arena gives back what it frees too.
    mallopt(M_TRIM_THRESHOLD, kLargeBlock);
#endif
}

bool returnsMemoryAt(int width, int height) {
    return std::int64_t(width) * std::int64_t(height) <= std::int64_t(1920) * 1200;
}

void returnFreedPages() {
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

}  // namespace reef
