/*
 * Starts a Java VM in this process, or adopts the one already there, and registers it for the rest
 * of the JNI code.
 */
#include "engine/jni/embedded_vm.h"

#include "engine/jni/jni_helper.h"

namespace reef::jni {
namespace {

JavaVM* existingVM() {
    JavaVM* vm = nullptr;
    jsize count = 0;
    // The call also succeeds when there is no VM, with a count of 0, so the count needs its own
    // test.
    if (JNI_GetCreatedJavaVMs(&vm, 1, &count) != JNI_OK || count < 1) return nullptr;
    return vm;
}

}  // namespace

JavaVM* startEmbeddedVM(const std::string& classPath, const std::vector<std::string>& extraOptions,
                        std::string* error) {
    if (JavaVM* vm = existingVM()) {
        setJavaVM(vm);
        return vm;
    }
    std::vector<std::string> texts{"-Djava.class.path=" + classPath};
    texts.insert(texts.end(), extraOptions.begin(), extraOptions.end());
    // The options point into the strings' own buffers, so the list of texts must be complete
    // before this and must outlive the create call.
    std::vector<JavaVMOption> options(texts.size());
    for (std::size_t i = 0; i < texts.size(); ++i) {
        options[i].optionString = texts[i].data();
        options[i].extraInfo = nullptr;
    }
    JavaVMInitArgs args{};
    args.version = JNI_VERSION_1_8;
    args.nOptions = static_cast<jint>(options.size());
    args.options = options.data();
    // An option the VM does not know makes creation fail instead of being skipped silently.
    args.ignoreUnrecognized = JNI_FALSE;

    JavaVM* vm = nullptr;
    void* env = nullptr;
    // The creating thread comes out attached, so env() finds its environment there without
    // attaching it.
    const jint rc = JNI_CreateJavaVM(&vm, &env, &args);
    if (rc != JNI_OK) {
        if (error) *error = "JNI_CreateJavaVM failed with code " + std::to_string(rc);
        return nullptr;
    }
    setJavaVM(vm);
    return vm;
}

}  // namespace reef::jni
