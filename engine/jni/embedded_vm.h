#pragma once
// A Java VM inside this process, for the desktop program's Java host and
// for tests. On a phone the VM already exists and hands itself over in
// JNI_OnLoad instead.
#include <jni.h>

#include <string>
#include <vector>

namespace reef::jni {

// Creates the VM with the given class path (and extra VM options such as
// "-Xcheck:jni") and makes it the process's VM (setJavaVM). A process can
// hold one VM only, so a second call returns the first VM and ignores its
// arguments. nullptr on failure, with the reason in *error when given.
JavaVM* startEmbeddedVM(const std::string& classPath,
                        const std::vector<std::string>& extraOptions = {},
                        std::string* error = nullptr);

}  // namespace reef::jni
