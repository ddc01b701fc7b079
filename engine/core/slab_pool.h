#pragma once
// Small-object pool for the scene graph and actions. Blocks come in size
// classes of 16 bytes from large slabs and go back to a free list of their
// class: after the first few seconds of a screen, the actions of a blink or
// a hint reuse the memory of the last one and a frame touches no heap.
// Nodes and actions have slabs of their own, and objects made one after
// another lie side by side, so stepping thousands of sprites walks memory in
// order. What a frame does not read has slabs of its own too (the nodes'
// tree and looks, sequences and spawns), and so have endless loops, which a
// steady frame reads without their leaves: what it reads lies close. Under
// AddressSanitizer every block is its own heap allocation, so
// use-after-free is still caught.
#include <cstddef>
#include <new>

namespace reef::slab {

enum class Region { Nodes, NodeDetails, Actions, Containers, Loops };
inline constexpr std::size_t kRegions = 5;

void* allocate(std::size_t bytes, Region r = Region::Actions);
void release(void* p, std::size_t bytes, Region r = Region::Actions) noexcept;
// False under AddressSanitizer, where every block is a heap allocation.
bool reuses();
// Blocks of a region in use now (0 under AddressSanitizer).
std::size_t liveBlocks(Region r);

// For classes: operator new and delete from the pool.
template <Region R>
struct Pooled {
    static void* operator new(std::size_t n) { return allocate(n, R); }
    static void* operator new(std::size_t n, const std::nothrow_t&) noexcept {
        try {
            return allocate(n, R);
        } catch (...) {
            return nullptr;
        }
    }
    static void* operator new(std::size_t, void* at) noexcept { return at; }
    static void operator delete(void* p, std::size_t n) noexcept { release(p, n, R); }
    // Only reached when a constructor throws after a nothrow new; without
    // the size the block cannot go back to its class, so it stays unused.
    static void operator delete(void*, const std::nothrow_t&) noexcept {}
    static void operator delete(void*, void*) noexcept {}
};

// For containers inside pooled objects.
template <class T, Region R = Region::Actions>
struct Allocator {
    using value_type = T;
    template <class U>
    struct rebind {
        using other = Allocator<U, R>;
    };
    Allocator() noexcept = default;
    template <class U>
    Allocator(const Allocator<U, R>&) noexcept {}
    T* allocate(std::size_t n) { return static_cast<T*>(slab::allocate(n * sizeof(T), R)); }
    void deallocate(T* p, std::size_t n) noexcept { slab::release(p, n * sizeof(T), R); }
    template <class U>
    bool operator==(const Allocator<U, R>&) const noexcept { return true; }
};

}  // namespace reef::slab
