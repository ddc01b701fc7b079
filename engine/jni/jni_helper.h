#pragma once
// Calling static Java methods from native code: the process's Java VM, a
// JNIEnv for the calling thread, method lookup and string conversion. Every
// failure path clears the pending Java exception, so one bad lookup never
// poisons the next JNI call.
#include <jni.h>

#include <string>
#include <string_view>

#include "engine/jni/local_ref.h"

namespace reef::jni {

// The VM of this process (nullptr: no Java side, every lookup fails).
void setJavaVM(JavaVM* vm);
JavaVM* javaVM();

// The JNIEnv of the calling thread, attaching the thread when needed (it
// is detached again when the thread ends). nullptr without a VM.
JNIEnv* env();

// A looked-up static method. Owns the local reference of its class.
struct MethodInfo {
    JNIEnv* env = nullptr;
    jclass classID = nullptr;
    jmethodID methodID = nullptr;

    MethodInfo() = default;
    MethodInfo(const MethodInfo&) = delete;
    MethodInfo& operator=(const MethodInfo&) = delete;
    MethodInfo(MethodInfo&& o) noexcept;
    MethodInfo& operator=(MethodInfo&& o) noexcept;
    ~MethodInfo() { reset(); }
    void reset();
};

// classPath in slash form ("org/example/Host"). False, with no Java
// exception left pending, when the VM, the class or the method is missing.
bool getStaticMethodInfo(MethodInfo& info, const char* classPath, const char* method,
                         const char* signature);

// Calls a static void method; false when it threw (the exception is cleared).
bool callStaticVoidMethod(const MethodInfo& info, const jvalue* args);

// A new Java string from UTF-8 text. Bytes that are not valid UTF-8 become
// U+FFFD and a NUL byte stays a character, so no input can upset the VM.
jstring newStringUTF(JNIEnv* env, std::string_view text);
// The UTF-8 text of a Java string; null gives an empty string.
std::string fromJString(JNIEnv* env, jstring s);

// Clears a pending Java exception; true when there was one.
bool clearException(JNIEnv* env);

}  // namespace reef::jni
