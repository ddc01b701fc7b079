/*
 * Replaces the program's operator new and delete with malloc and free, and adds one to a shared
 * counter on each new. Frees are not subtracted, so count() is a running total: compare two
 * readings.
 */
#include "bench/alloc_counter.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {
std::atomic<std::uint64_t> g_count{0};
}

namespace alloc_counter {
std::uint64_t count() { return g_count.load(std::memory_order_relaxed); }
}  // namespace alloc_counter

void* operator new(std::size_t n) {
    g_count.fetch_add(1, std::memory_order_relaxed);
    // malloc(0) may return null, which would look like a failure.
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}
// Counted once, by the call it forwards to.
void* operator new[](std::size_t n) { return operator new(n); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
