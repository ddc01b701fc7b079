/*
 * Loads the VM library, adopts a VM that already runs in the process or else creates one, and
 * hands either to setJavaVM for the lookups in the JNI helper.
 */
#include "engine/jni/embedded_vm.h"

#include "engine/jni/jni_helper.h"
#include "engine/jni/jvm_library.h"

namespace reef::jni {
namespace {

JavaVM* existingVM(const JvmLibrary& lib) {
    JavaVM* vm = nullptr;
    jsize count = 0;
    if (lib.getCreatedJavaVMs(&vm, 1, &count) != JNI_OK || count < 1) return nullptr;
    return vm;
}

}  // namespace

JavaVM* startEmbeddedVM(const std::string& classPath, const std::vector<std::string>& extraOptions,
                        std::string* error) {
    const JvmLibrary* lib = jvmLibrary(error);
    if (!lib) return nullptr;
    if (JavaVM* vm = existingVM(*lib)) {
        setJavaVM(vm);
        return vm;
    }
    // The options only point into these strings, so the list must be complete before the pointers
    // are taken and must live until the VM is created.
    std::vector<std::string> texts{"-Djava.class.path=" + classPath};
    texts.insert(texts.end(), extraOptions.begin(), extraOptions.end());
    std::vector<JavaVMOption> options(texts.size());
    for (std::size_t i = 0; i < texts.size(); ++i) {
        options[i].optionString = texts[i].data();
        options[i].extraInfo = nullptr;
    }
    JavaVMInitArgs args{};
    args.version = JNI_VERSION_1_8;
    args.nOptions = static_cast<jint>(options.size());
    args.options = options.data();
    // An option the VM does not know makes creation fail instead of being skipped.
    args.ignoreUnrecognized = JNI_FALSE;

    JavaVM* vm = nullptr;
    void* env = nullptr;
    const jint rc = lib->createJavaVM(&vm, &env, &args);
    if (rc != JNI_OK) {
        if (error) *error = "JNI_CreateJavaVM (" + lib->path + ") failed with code " + std::to_string(rc);
        return nullptr;
    }
    setJavaVM(vm);
    return vm;
}

}  // namespace reef::jni
