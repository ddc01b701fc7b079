// Starts one Java VM with the test host for the whole binary (a process
// can hold only one). --host-classes=DIR picks another build of the host.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <string_view>

#include "engine/platform/log.h"
#include "game/bridge/java_host.h"
#include "game/bridge/main_thread.h"

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    std::string classes = LAGOONETTA_TEST_HOST_CLASSES;
    constexpr std::string_view kFlag = "--host-classes=";
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg.substr(0, kFlag.size()) == kFlag) classes = arg.substr(kFlag.size());
    }
    // Listing the tests (at build time, without the sanitizer settings the
    // VM needs) must not start the VM.
    if (!GTEST_FLAG_GET(list_tests)) {
        reef::log::setEcho(false);
        bridgeSetMainThread();
        if (!startJavaHost(classes, {"-Xcheck:jni"})) {
            std::fprintf(stderr, "could not start the Java test host from %s\n", classes.c_str());
            return 1;
        }
    }
    return RUN_ALL_TESTS();
}
