/*
 * Gives native code access to Java: an environment for the calling thread, static method lookup
 * and calls, and string conversion. One process-wide VM pointer must be set first; until then
 * env() returns null and lookups fail. Java exceptions raised by these lookups, calls and
 * conversions are cleared here and reported as false, null or an empty string, so they do not stay
 * pending for the next JNI call.
 */
#include "engine/jni/jni_helper.h"

#include <atomic>
#include <limits>
#include <utility>

#include "engine/jni/utf.h"

namespace reef::jni {
namespace {

// Atomic because one thread sets it while others may be reading it through env().
std::atomic<JavaVM*> g_vm{nullptr};

// Detaches a thread that env() attached, when that thread ends.
struct AttachedThread {
    // Stays null on threads that were attached elsewhere, so those are not detached here.
    JavaVM* vm = nullptr;
    ~AttachedThread() {
        if (vm) vm->DetachCurrentThread();
    }
};
thread_local AttachedThread t_attached;

}  // namespace

void setJavaVM(JavaVM* vm) { g_vm.store(vm); }
JavaVM* javaVM() { return g_vm.load(); }

// Asks the VM for this thread's environment and attaches the thread only if it has none. The
// result belongs to the calling thread and must not be handed to another.
JNIEnv* env() {
    JavaVM* vm = g_vm.load();
    if (!vm) return nullptr;
    void* found = nullptr;
    const jint state = vm->GetEnv(&found, JNI_VERSION_1_6);
    if (state == JNI_OK) return static_cast<JNIEnv*>(found);
    if (state != JNI_EDETACHED) return nullptr;
    JNIEnv* attached = nullptr;
#ifdef __ANDROID__
    const jint rc = vm->AttachCurrentThread(&attached, nullptr);
#else
    const jint rc = vm->AttachCurrentThread(reinterpret_cast<void**>(&attached), nullptr);
#endif
    if (rc != JNI_OK) return nullptr;
    // Arms the detach at thread end; a thread that exits while still attached breaks the VM's
    // rules.
    t_attached.vm = vm;
    return attached;
}

// The source is emptied so that only one object owns the local class reference and it is deleted
// once.
MethodInfo::MethodInfo(MethodInfo&& o) noexcept
    : env(std::exchange(o.env, nullptr)),
      classID(std::exchange(o.classID, nullptr)),
      methodID(std::exchange(o.methodID, nullptr)) {}

MethodInfo& MethodInfo::operator=(MethodInfo&& o) noexcept {
    if (this != &o) {
        reset();
        env = std::exchange(o.env, nullptr);
        classID = std::exchange(o.classID, nullptr);
        methodID = std::exchange(o.methodID, nullptr);
    }
    return *this;
}

void MethodInfo::reset() {
    // A local reference is valid only on the thread that made it, so an info must be reset on the
    // thread that filled it.
    if (env && classID) env->DeleteLocalRef(classID);
    env = nullptr;
    classID = nullptr;
    methodID = nullptr;
}

// Returns true if an exception was pending. Most JNI calls are not allowed while one is, so it is
// cleared before going on.
bool clearException(JNIEnv* e) {
    if (!e || !e->ExceptionCheck()) return false;
    e->ExceptionClear();
    return true;
}

bool getStaticMethodInfo(MethodInfo& info, const char* classPath, const char* method,
                         const char* signature) {
    // Emptied before the checks, so a failed lookup never leaves an earlier method behind in the
    // info.
    info.reset();
    JNIEnv* e = env();
    if (!e || !classPath || !method || !signature) return false;
    LocalRef<jclass> cls(e, e->FindClass(classPath));
    if (!cls) {
        clearException(e);  // NoClassDefFoundError
        return false;
    }
    const jmethodID id = e->GetStaticMethodID(cls.get(), method, signature);
    if (!id) {
        clearException(e);  // NoSuchMethodError
        return false;
    }
    info.env = e;
    // Ownership of the class reference passes to the info here, after the last step that can fail.
    info.classID = cls.release();
    info.methodID = id;
    return true;
}

bool callStaticVoidMethod(const MethodInfo& info, const jvalue* args) {
    if (!info.env || !info.classID || !info.methodID) return false;
    // The arguments must match the signature used in the lookup in number and type; JNI does not
    // check this by itself.
    info.env->CallStaticVoidMethodA(info.classID, info.methodID, args);
    return !clearException(info.env);
}

jstring newStringUTF(JNIEnv* e, std::string_view text) {
    if (!e) return nullptr;
    // Through UTF-16: NewStringUTF would read past a string_view and
    // trusts its input to be well-formed modified UTF-8.
    const std::u16string units = utf8ToUtf16(text);
    // The length goes to Java as a signed 32-bit jsize, so a longer text would overflow in the
    // cast below.
    if (units.size() > static_cast<std::size_t>(std::numeric_limits<jsize>::max())) return nullptr;
    static_assert(sizeof(jchar) == sizeof(char16_t));
    jstring s = e->NewString(reinterpret_cast<const jchar*>(units.data()),
                             static_cast<jsize>(units.size()));
    if (!s) clearException(e);  // OutOfMemoryError
    return s;
}

std::string fromJString(JNIEnv* e, jstring s) {
    if (!e || !s) return {};
    // This counts bytes, not characters. Modified UTF-8 writes a zero character as two bytes and
    // characters beyond the 16-bit range as two surrogates of three bytes each, hence the
    // conversion below.
    const jsize bytes = e->GetStringUTFLength(s);
    const char* chars = e->GetStringUTFChars(s, nullptr);
    if (!chars) {
        clearException(e);  // OutOfMemoryError
        return {};
    }
    // The text is copied out before the release, after which the characters may no longer be read.
    std::string text = modifiedUtf8ToUtf8(std::string_view(chars, static_cast<std::size_t>(bytes)));
    e->ReleaseStringUTFChars(s, chars);
    return text;
}

}  // namespace reef::jni
