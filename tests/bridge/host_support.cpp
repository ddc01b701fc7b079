/*
 * Talks to the Java test host through static methods found over JNI. Draining and firing share one
 * pattern: look the method up, call it through the environment that the lookup returned, then turn
 * a pending Java exception into a test failure. A method that is not found fails the test as well,
 * except in the analytics query, where its absence is a valid answer.
 */
#include "tests/bridge/host_support.h"

#include <gtest/gtest.h>

#include "engine/jni/jni_helper.h"
#include "game/bridge/host_classes.h"

namespace bridge_test {
namespace {

using reef::jni::LocalRef;
using reef::jni::MethodInfo;

bool lookUp(MethodInfo& info, const char* simpleClass, const char* method, const char* signature) {
    const std::string path = bridge::hostClassPath(simpleClass);
    if (reef::jni::getStaticMethodInfo(info, path.c_str(), method, signature)) return true;
    ADD_FAILURE() << "the test host has no " << path << '.' << method << signature;
    return false;
}

// Has to follow directly after a call into Java, because most JNI functions must not be used while
// an exception is pending.
void failOnJavaException(JNIEnv* env, const char* what) {
    if (!env->ExceptionCheck()) return;
    env->ExceptionDescribe();  // prints and clears
    ADD_FAILURE() << what << " threw in Java";
}

}  // namespace

std::vector<std::string> drainHost() {
    MethodInfo m;
    if (!lookUp(m, "HostRecorder", "drain", "()[Ljava/lang/String;")) return {};
    JNIEnv* env = m.env;
    LocalRef<jobjectArray> calls(env, static_cast<jobjectArray>(env->CallStaticObjectMethod(m.classID, m.methodID)));
    failOnJavaException(env, "HostRecorder.drain");
    std::vector<std::string> out;
    // The array is null if Java threw, and GetArrayLength must not be given null.
    if (!calls) return out;
    const jsize n = env->GetArrayLength(calls.get());
    for (jsize i = 0; i < n; ++i) {
        LocalRef<jstring> call(env, static_cast<jstring>(env->GetObjectArrayElement(calls.get(), i)));
        out.push_back(reef::jni::fromJString(env, call.get()));
    }
    return out;
}

void fireCallback(const char* callback, const char* arg, From from) {
    const char* driver = from == From::MainThread ? "invoke" : "invokeOnOtherThread";
    MethodInfo m;
    if (!lookUp(m, "CallbackDriver", driver, "(Ljava/lang/String;Ljava/lang/String;)V")) return;
    JNIEnv* env = m.env;
    LocalRef<jstring> name(env, reef::jni::newStringUTF(env, callback));
    // A null arg stays a null reference, which Java sees as different from an empty string.
    LocalRef<jstring> text(env, arg ? reef::jni::newStringUTF(env, arg) : nullptr);
    // The order has to match the signature in the lookup: callback name first, then its argument.
    jvalue args[2];
    args[0].l = name.get();
    args[1].l = text.get();
    env->CallStaticVoidMethodA(m.classID, m.methodID, args);
    failOnJavaException(env, callback);
}

bool hostHasAnalytics() {
    const std::string path = bridge::hostClassPath(bridge::analyticsClassName());
    reef::jni::MethodInfo m;
    // Probes a single method, so a class without sendScreen counts as absent.
    return reef::jni::getStaticMethodInfo(m, path.c_str(), "sendScreen", "(Ljava/lang/String;)V");
}

}  // namespace bridge_test
