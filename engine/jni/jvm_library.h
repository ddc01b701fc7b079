#pragma once
// The Java VM's library, opened at run time: the program starts and plays
// without a Java runtime installed, and only a Java host needs one.
#include <jni.h>

#include <string>
#include <vector>

namespace reef::jni {

struct JvmLibrary {
    jint (*createJavaVM)(JavaVM**, void**, void*) = nullptr;
    jint (*getCreatedJavaVMs)(JavaVM**, jsize, jsize*) = nullptr;
    std::string path;  // the library that was opened
};

// Where libjvm may be, best first: $JAVA_HOME, the `java` on PATH (through
// its links, as Debian's alternatives point it), the system's default Java.
std::vector<std::string> jvmLibraryCandidates();

// The process's libjvm, opened once. nullptr, with the places tried in
// *error when given, when none opens.
const JvmLibrary* jvmLibrary(std::string* error = nullptr);

}  // namespace reef::jni
