#pragma once
// Room inside an object for a member whose type its header only names. The
// member stays where it was in the layout (no pointer to follow, no block
// of its own) while its type's header stays out of every includer. Only
// the owner's .cpp, where T is whole, makes and ends the box; it fails to
// compile there when T no longer fits the room exactly.
#include <cstddef>
#include <new>

namespace reef {

template <class T, std::size_t Bytes, std::size_t Align>
class InlineBox {
public:
    InlineBox() {
        static_assert(sizeof(T) == Bytes && alignof(T) == Align, "the box's room no longer matches its type");
        new (bytes_) T();
    }
    ~InlineBox() { get().~T(); }
    InlineBox(const InlineBox&) = delete;
    InlineBox& operator=(const InlineBox&) = delete;

    T& get() { return *std::launder(reinterpret_cast<T*>(bytes_)); }
    const T& get() const { return *std::launder(reinterpret_cast<const T*>(bytes_)); }

private:
    alignas(Align) std::byte bytes_[Bytes];
};

}  // namespace reef
