#pragma once
// Intrusive reference counting for engine objects. Nodes and actions are
// shared by the tree, the action runner and game code, and are released
// the moment the last owner lets go.
#include <cstdint>
#include <utility>

namespace reef {

class RefCounted {
public:
    RefCounted() = default;
    RefCounted(const RefCounted&) = delete;
    RefCounted& operator=(const RefCounted&) = delete;
    virtual ~RefCounted() = default;

    void retain() { ++refs_; }
    void release() {
        if (--refs_ == 0) delete this;
    }
    std::int32_t referenceCount() const { return refs_; }

private:
    std::int32_t refs_ = 0;
};

// Owning pointer for RefCounted objects.
template <class T>
class Ptr {
public:
    Ptr() = default;
    Ptr(std::nullptr_t) {}
    Ptr(T* p) : p_(p) { if (p_) p_->retain(); }
    Ptr(const Ptr& o) : p_(o.p_) { if (p_) p_->retain(); }
    Ptr(Ptr&& o) noexcept : p_(std::exchange(o.p_, nullptr)) {}
    template <class U>
    Ptr(const Ptr<U>& o) : p_(o.get()) { if (p_) p_->retain(); }
    ~Ptr() { if (p_) p_->release(); }

    Ptr& operator=(Ptr o) noexcept { std::swap(p_, o.p_); return *this; }

    T* get() const { return p_; }
    T* operator->() const { return p_; }
    T& operator*() const { return *p_; }
    explicit operator bool() const { return p_ != nullptr; }
    operator T*() const { return p_; }

private:
    T* p_ = nullptr;
};

template <class T, class... Args>
Ptr<T> make(Args&&... args) { return Ptr<T>(new T(std::forward<Args>(args)...)); }

}  // namespace reef
