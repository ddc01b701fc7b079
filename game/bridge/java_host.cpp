/*
 * Starts the embedded VM and then binds the native callbacks, in that order because binding needs
 * the VM's JNIEnv.
 */
#include "game/bridge/java_host.h"

#include "engine/jni/embedded_vm.h"
#include "engine/jni/jni_helper.h"
#include "engine/platform/log.h"
#include "game/bridge/host_natives.h"

bool startJavaHost(const std::string& classPath, const std::vector<std::string>& vmOptions) {
    std::string error;
    if (!reef::jni::startEmbeddedVM(classPath, vmOptions, &error)) {
        reef::log::printf("host", "no Java host: %s", error.c_str());
        return false;
    }
    // False from here means that the VM runs but the callbacks were not bound.
    return registerHostNatives(reef::jni::env());
}
