/*
 * Tests the JNI helper against the running VM: looking up static methods, converting strings both
 * ways and getting an environment on a thread that Java did not start. Lookups are checked for
 * what they leave behind as well as for their result, since a pending exception would disturb
 * later JNI calls on the same thread. The VM pointer is shared by all tests, so the one that
 * clears it has to put it back.
 */
#include <gtest/gtest.h>

#include <string>
#include <thread>

#include "engine/jni/jni_helper.h"
#include "game/bridge/host_classes.h"

namespace {

using reef::jni::MethodInfo;

struct LookupCase {
    const char* what;
    std::string classPath;
    const char* method;
    const char* signature;
    bool found;
};

TEST(JniHelper, LookupFindsOnlyExactMethodsAndLeavesNoExceptionBehind) {
    const std::string recorder = bridge::hostClassPath("HostRecorder");
    // Each failing entry gets one thing wrong: the class, the method name, the return type, or
    // dots where JNI expects slashes.
    const LookupCase cases[] = {
        {"present", recorder, "drain", "()[Ljava/lang/String;", true},
        {"class missing", bridge::hostClassPath("NoSuchClass"), "drain", "()[Ljava/lang/String;", false},
        {"method missing", recorder, "noSuchMethod", "()V", false},
        {"signature differs", recorder, "drain", "()V", false},
        {"dotted class path", "java.lang.String", "valueOf", "(I)Ljava/lang/String;", false},
    };
    for (const LookupCase& c : cases) {
        SCOPED_TRACE(c.what);
        MethodInfo info;
        EXPECT_EQ(reef::jni::getStaticMethodInfo(info, c.classPath.c_str(), c.method, c.signature), c.found);
        EXPECT_EQ(info.methodID != nullptr, c.found);
        EXPECT_EQ(info.classID != nullptr, c.found);
        EXPECT_FALSE(reef::jni::env()->ExceptionCheck());
    }
}

TEST(JniHelper, WithoutVmEveryLookupFails) {
    JavaVM* vm = reef::jni::javaVM();
    reef::jni::setJavaVM(nullptr);
    MethodInfo info;
    const bool found = reef::jni::getStaticMethodInfo(info, "java/lang/String", "valueOf", "(I)Ljava/lang/String;");
    JNIEnv* env = reef::jni::env();
    // Restored before the checks, so the pointer is back however they turn out.
    reef::jni::setJavaVM(vm);
    EXPECT_FALSE(found);
    EXPECT_EQ(env, nullptr);
}

TEST(JniHelper, StringsSurviveTheRoundTripThroughJava) {
    JNIEnv* env = reef::jni::env();
    // The split literals end a hex escape before letters that are hex digits themselves, such as
    // the "de" of "der". The explicit length 3 keeps the text after the embedded NUL.
    const std::string texts[] = {"", "Bath", "B\xC3\xA4" "der \xF0\x9F\x9B\x81", std::string("a\0b", 3), "%s%n"};
    for (const std::string& text : texts) {
        SCOPED_TRACE(testing::PrintToString(text));
        reef::jni::LocalRef<jstring> s(env, reef::jni::newStringUTF(env, text));
        ASSERT_TRUE(s);
        EXPECT_EQ(reef::jni::fromJString(env, s.get()), text);
    }
}

TEST(JniHelper, MalformedUtf8BecomesReplacementCharacters) {
    JNIEnv* env = reef::jni::env();
    reef::jni::LocalRef<jstring> s(env, reef::jni::newStringUTF(env, "\xFF" "ok\xC0"));
    // Each bad byte turns into one U+FFFD, so the units are U+FFFD, o, k, U+FFFD.
    EXPECT_EQ(env->GetStringLength(s.get()), 4);
    EXPECT_EQ(reef::jni::fromJString(env, s.get()), "\xEF\xBF\xBD" "ok\xEF\xBF\xBD");
}

TEST(JniHelper, NullStringReadsAsEmpty) {
    EXPECT_EQ(reef::jni::fromJString(reef::jni::env(), nullptr), "");
    // With a null string the environment is not needed and may be null too.
    EXPECT_EQ(reef::jni::fromJString(nullptr, nullptr), "");
}

TEST(JniHelper, NativeThreadIsAttachedOnDemand) {
    JNIEnv* mainEnv = reef::jni::env();
    bool found = false;
    JNIEnv* first = nullptr;
    JNIEnv* second = nullptr;
    std::thread worker([&] {
        first = reef::jni::env();
        second = reef::jni::env();
        MethodInfo info;
        // A native thread has no Java caller whose class loader could be used, so finding a host
        // class from here is worth its own check.
        found = reef::jni::getStaticMethodInfo(info, bridge::hostClassPath("HostRecorder").c_str(), "drain",
                                               "()[Ljava/lang/String;");
    });
    // The results are captured by reference and may be read only after the join.
    worker.join();
    EXPECT_NE(first, nullptr);
    // Asking again on the same thread gives the same environment, but another thread has its own,
    // as a JNIEnv is valid on one thread only.
    EXPECT_EQ(first, second);
    EXPECT_NE(first, mainEnv);
    EXPECT_TRUE(found);
}

}  // namespace
