#pragma once
// The native methods of the host's AndroidJNI class. They are bound with
// RegisterNatives, so no Java package is baked into symbol names: when the
// game is loaded as a library, JNI_OnLoad binds them; a program that starts
// its own VM calls registerHostNatives once the VM runs.
#include <jni.h>

// False (with a log line and no pending Java exception) when the class or
// one of its native methods is missing.
bool registerHostNatives(JNIEnv* env);
