#pragma once
// Owner of one JNI local reference. Threads attached from native code never
// return to Java, so their local references are only freed when deleted by
// hand; this makes that automatic.
#include <jni.h>

#include <utility>

namespace reef::jni {

template <class T>
class LocalRef {
public:
    LocalRef() = default;
    LocalRef(JNIEnv* env, T ref) : env_(env), ref_(ref) {}
    LocalRef(const LocalRef&) = delete;
    LocalRef& operator=(const LocalRef&) = delete;
    LocalRef(LocalRef&& o) noexcept
        : env_(std::exchange(o.env_, nullptr)), ref_(std::exchange(o.ref_, nullptr)) {}
    LocalRef& operator=(LocalRef&& o) noexcept {
        if (this != &o) {
            reset();
            env_ = std::exchange(o.env_, nullptr);
            ref_ = std::exchange(o.ref_, nullptr);
        }
        return *this;
    }
    ~LocalRef() { reset(); }

    T get() const { return ref_; }
    explicit operator bool() const { return ref_ != nullptr; }
    // Gives up ownership without deleting.
    T release() {
        env_ = nullptr;
        return std::exchange(ref_, nullptr);
    }
    void reset() {
        if (env_ && ref_) env_->DeleteLocalRef(ref_);
        env_ = nullptr;
        ref_ = nullptr;
    }

private:
    JNIEnv* env_ = nullptr;
    T ref_ = nullptr;
};

}  // namespace reef::jni
