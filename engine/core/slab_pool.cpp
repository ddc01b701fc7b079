#include "engine/core/slab_pool.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <mutex>
#if __has_include(<sys/mman.h>)
#include <sys/mman.h>
#endif
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
#define REEF_POOL_PASSTHROUGH 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define REEF_POOL_PASSTHROUGH 1
#endif
#endif

namespace reef::slab {

#ifndef REEF_POOL_PASSTHROUGH
namespace {
constexpr std::size_t kGrain = 16;
constexpr std::size_t kLargest = 1024;  // bigger blocks go to the heap
constexpr std::size_t kClasses = kLargest / kGrain;
// One slab feeds every class of a region, so what is made together lies
// together.
// Slabs double from 64 KB to 2 MB: small screens stay small, and 100,000
// sprites need few page-table entries.
constexpr std::size_t kFirstSlab = std::size_t(64) << 10;
constexpr std::size_t kLargestSlab = std::size_t(2) << 20;
constexpr std::size_t kLine = 64;

struct FreeBlock {
    FreeBlock* next;
};

struct Slab {
    char* begin;
    std::size_t size;
};

// When the last block of an arena comes back (a whole scene torn down), it
// starts again from its first slab, so the next scene is laid out in order
// rather than along free lists in the order the last one was freed.
struct Arena {
    std::array<FreeBlock*, kClasses> free{};
    char* bump = nullptr;
    char* end = nullptr;
    std::size_t live = 0;
    std::size_t current = 0;  // slab the bump pointer is in
    std::vector<Slab> slabs;
};

struct State {
    std::mutex lock;  // host callbacks may build nodes off the main thread
    std::array<Arena, kRegions> arenas;
};

State& state() {
    static State* s = new State;  // never destroyed: blocks outlive statics
    return *s;
}

void enterSlab(Arena& s, std::size_t i) {
    s.current = i;
    s.bump = s.slabs[i].begin;
    s.end = s.bump + s.slabs[i].size;
}

void nextSlab(Arena& s) {
    if (!s.slabs.empty() && s.current + 1 < s.slabs.size()) return enterSlab(s, s.current + 1);
    const std::size_t size = s.slabs.empty() ? kFirstSlab : std::min(kLargestSlab, 2 * s.slabs.back().size);
    s.slabs.reserve(s.slabs.size() + 1);
    // Through operator new, so the allocation counters see a pool that grows.
    // Slabs start on a cache line: blocks of whole lines then stay on lines.
    char* raw = static_cast<char*>(::operator new(size + kLine));
    char* p = raw + (kLine - std::uintptr_t(raw) % kLine) % kLine;
#ifdef MADV_HUGEPAGE
    if (size == kLargestSlab) {
        const auto page = std::uintptr_t(4096);
        const auto from = (std::uintptr_t(p) + page - 1) & ~(page - 1);
        madvise(reinterpret_cast<void*>(from), (std::uintptr_t(p) + size - from) & ~(page - 1), MADV_HUGEPAGE);
    }
#endif
    s.slabs.push_back({p, size});
    enterSlab(s, s.slabs.size() - 1);
}
}  // namespace
#endif

bool reuses() {
#ifdef REEF_POOL_PASSTHROUGH
    return false;
#else
    return true;
#endif
}

std::size_t liveBlocks([[maybe_unused]] Region r) {
#ifdef REEF_POOL_PASSTHROUGH
    return 0;
#else
    State& st = state();
    std::lock_guard<std::mutex> guard(st.lock);
    return st.arenas[std::size_t(r)].live;
#endif
}

void* allocate(std::size_t bytes, [[maybe_unused]] Region r) {
#ifdef REEF_POOL_PASSTHROUGH
    return ::operator new(bytes);
#else
    if (bytes == 0) bytes = 1;
    if (bytes > kLargest) return ::operator new(bytes);
    const std::size_t c = (bytes - 1) / kGrain;
    const std::size_t size = (c + 1) * kGrain;
    State& st = state();
    std::lock_guard<std::mutex> guard(st.lock);
    Arena& s = st.arenas[std::size_t(r)];
    if (FreeBlock* b = s.free[c]) {
        s.free[c] = b->next;
        ++s.live;
        return b;
    }
    // The rest of a slab too small for this block is left unused.
    while (s.bump == nullptr || std::size_t(s.end - s.bump) < size) nextSlab(s);
    void* p = s.bump;
    s.bump += size;
    ++s.live;
    return p;
#endif
}

void release(void* p, [[maybe_unused]] std::size_t bytes, [[maybe_unused]] Region r) noexcept {
    if (!p) return;
#ifdef REEF_POOL_PASSTHROUGH
    ::operator delete(p);
#else
    if (bytes == 0) bytes = 1;
    if (bytes > kLargest) {
        ::operator delete(p);
        return;
    }
    State& st = state();
    std::lock_guard<std::mutex> guard(st.lock);
    Arena& s = st.arenas[std::size_t(r)];
    if (--s.live == 0) {
        s.free.fill(nullptr);
        enterSlab(s, 0);
        return;
    }
    auto* b = static_cast<FreeBlock*>(p);
    FreeBlock*& head = s.free[(bytes - 1) / kGrain];
    b->next = head;
    head = b;
#endif
}

}  // namespace reef::slab
