#include "engine/jni/jvm_library.h"

#include <cstdlib>
#include <dlfcn.h>
#include <filesystem>
#include <mutex>
#include <sstream>

namespace reef::jni {
namespace {

namespace fs = std::filesystem;

// A Java home holds its VM here (9 and later), or under jre/ (8).
void addHome(std::vector<std::string>& out, const fs::path& home) {
    for (const char* rel : {"lib/server/libjvm.so", "jre/lib/server/libjvm.so", "jre/lib/amd64/server/libjvm.so"})
        out.push_back((home / rel).string());
}

// The home of the first `java` on PATH: bin/java's grandparent, links followed.
std::string javaOnPath() {
    const char* path = std::getenv("PATH");
    if (!path) return {};
    std::istringstream dirs(path);
    std::string dir;
    while (std::getline(dirs, dir, ':')) {
        if (dir.empty() || dir[0] != '/') continue;  // a relative PATH entry depends on the folder we run in
        std::error_code ec;
        const fs::path real = fs::canonical(fs::path(dir) / "java", ec);
        if (!ec && fs::is_regular_file(real, ec)) return real.parent_path().parent_path().string();
    }
    return {};
}

}  // namespace

std::vector<std::string> jvmLibraryCandidates() {
    std::vector<std::string> out;
    if (const char* home = std::getenv("JAVA_HOME"); home && *home == '/') addHome(out, home);
    if (const std::string home = javaOnPath(); !home.empty()) addHome(out, home);
    addHome(out, "/usr/lib/jvm/default-java");
    return out;
}

const JvmLibrary* jvmLibrary(std::string* error) {
    static std::mutex mutex;
    static JvmLibrary lib;
    static std::string tried;
    std::lock_guard lock(mutex);
    if (lib.createJavaVM) return &lib;
    // A VM library already in the process (a host that embeds the game, or
    // a program linked against it) is the one to use.
    auto loadedCreate = reinterpret_cast<decltype(lib.createJavaVM)>(::dlsym(RTLD_DEFAULT, "JNI_CreateJavaVM"));
    auto loadedCreated = reinterpret_cast<decltype(lib.getCreatedJavaVMs)>(::dlsym(RTLD_DEFAULT, "JNI_GetCreatedJavaVMs"));
    if (loadedCreate && loadedCreated) {
        lib = {loadedCreate, loadedCreated, "(already loaded)"};
        return &lib;
    }
    tried.clear();
    std::error_code ec;
    for (const std::string& candidate : jvmLibraryCandidates()) {
        if (!fs::is_regular_file(candidate, ec)) continue;
        void* handle = ::dlopen(candidate.c_str(), RTLD_NOW | RTLD_GLOBAL);
        if (!handle) {
            tried += std::string(tried.empty() ? "" : "; ") + ::dlerror();
            continue;
        }
        auto create = reinterpret_cast<decltype(lib.createJavaVM)>(::dlsym(handle, "JNI_CreateJavaVM"));
        auto created = reinterpret_cast<decltype(lib.getCreatedJavaVMs)>(::dlsym(handle, "JNI_GetCreatedJavaVMs"));
        if (!create || !created) {
            tried += std::string(tried.empty() ? "" : "; ") + candidate + ": not a Java VM library";
            ::dlclose(handle);
            continue;
        }
        // Kept open for the life of the process: a VM cannot be unloaded.
        lib = {create, created, candidate};
        return &lib;
    }
    if (error)
        *error = "no Java runtime found (set JAVA_HOME or install one)" + (tried.empty() ? "" : ": " + tried);
    return nullptr;
}

}  // namespace reef::jni
