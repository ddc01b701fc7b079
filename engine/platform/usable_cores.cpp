/*
 * Counts the processors in the calling thread's affinity mask on Linux; elsewhere, or when that
 * fails, takes the standard library's figure.
 */
#include "engine/platform/usable_cores.h"

#include <thread>

#if defined(__linux__)
#include <sched.h>
#endif

namespace reef {

unsigned usableCores() {
#if defined(__linux__)
    cpu_set_t set;
    CPU_ZERO(&set);
    if (sched_getaffinity(0, sizeof set, &set) == 0) {
        const int n = CPU_COUNT(&set);
        if (n > 0) return unsigned(n);
    }
#endif
    // The library may answer 0 when it cannot tell.
    const unsigned n = std::thread::hardware_concurrency();
    return n > 0 ? n : 1;
}

}  // namespace reef
