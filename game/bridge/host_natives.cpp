/*
 * Connects the native methods of the host's AndroidJNI class to the functions in host_callbacks.
 * registerHostNatives finds the class and binds a table of names, signatures and function pointers
 * in one RegisterNatives call. From then on the VM enters the small adapters here on the thread
 * that made the Java call; they convert the JNI types and pass the values on.
 */
#include "game/bridge/host_natives.h"

#include <iterator>
#include <string>

#include "engine/jni/jni_helper.h"
#include "engine/platform/log.h"
#include "game/bridge/host_callbacks.h"
#include "game/bridge/host_classes.h"

namespace {

// Strings are read here, on the calling thread, while the reference is
// valid; a null string reads as empty.
void getMorePath(JNIEnv* env, jclass, jstring path) {
    bridge::onMorePath(reef::jni::fromJString(env, path));
}
void isMoreAppShowFromService(JNIEnv*, jclass, jboolean show) {
    bridge::onMoreAppShowFromService(show != JNI_FALSE);
}
void isshowFullAdAtLevelScreenFromService(JNIEnv*, jclass, jboolean show) {
    bridge::onFullAdAtLevelScreenFromService(show != JNI_FALSE);
}
void PauseView(JNIEnv*, jclass) { bridge::onPauseView(); }
void ResumeView(JNIEnv*, jclass) { bridge::onResumeView(); }
void ScaleMyView(JNIEnv* env, jclass, jstring percent) {
    bridge::onScaleMyView(reef::jni::fromJString(env, percent));
}
// The host reports these; the game has nothing to do with them.
void Ignored(JNIEnv*, jclass) {}

template <class Fn>
JNINativeMethod native(const char* name, const char* signature, Fn* fn) {
    // The casts erase the function's type, so the compiler cannot check that the signature text
    // fits its parameters. A mismatch would only show when Java makes the call.
    return {const_cast<char*>(name), const_cast<char*>(signature), reinterpret_cast<void*>(fn)};
}

}  // namespace

bool registerHostNatives(JNIEnv* env) {
    if (!env) return false;
    const std::string path = bridge::hostClassPath("AndroidJNI");
    reef::jni::LocalRef<jclass> cls(env, env->FindClass(path.c_str()));
    if (!cls) {
        // A failed FindClass leaves a Java exception pending, and most JNI calls are not allowed
        // until it is cleared.
        reef::jni::clearException(env);
        reef::log::printf("host", "no class %s for the native callbacks", path.c_str());
        return false;
    }
    // The ignored callbacks are bound too, since Java throws UnsatisfiedLinkError when it calls a
    // native method that has no binding.
    const JNINativeMethod methods[] = {
        native("getMorePath", "(Ljava/lang/String;)V", &getMorePath),
        native("isMoreAppShowFromService", "(Z)V", &isMoreAppShowFromService),
        native("isshowFullAdAtLevelScreenFromService", "(Z)V", &isshowFullAdAtLevelScreenFromService),
        native("PauseView", "()V", &PauseView),
        native("ResumeView", "()V", &ResumeView),
        native("ScaleMyView", "(Ljava/lang/String;)V", &ScaleMyView),
        native("InternetTrueCallback", "()V", &Ignored),
        native("InternetFalseCallback", "()V", &Ignored),
        native("SignInSuccessfully", "()V", &Ignored),
        native("SignOutSuccessfully", "()V", &Ignored),
    };
    // The class must declare all ten methods as native with these signatures; one that is missing
    // makes the whole registration fail.
    if (env->RegisterNatives(cls.get(), methods, static_cast<jint>(std::size(methods))) != JNI_OK) {
        reef::jni::clearException(env);
        reef::log::printf("host", "could not bind the native callbacks of %s", path.c_str());
        return false;
    }
    return true;
}

// Called by the VM when it loads the game as a library.
extern "C" JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void*) {
    reef::jni::setJavaVM(vm);
    // The result is not used: the library still loads when the callbacks could not be bound.
    registerHostNatives(reef::jni::env());
    return JNI_VERSION_1_6;
}
