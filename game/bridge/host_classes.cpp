/*
 * Supplies the host's class names from two build macros and stops the build when either is
 * undefined.
 */
#include "game/bridge/host_classes.h"

#if !defined(LAGOONETTA_HOST_PACKAGE) || !defined(LAGOONETTA_ANALYTICS_CLASS)
#error "build settings LAGOONETTA_HOST_PACKAGE and LAGOONETTA_ANALYTICS_CLASS are missing"
#endif

namespace bridge {

std::string_view hostPackage() { return LAGOONETTA_HOST_PACKAGE; }
std::string_view analyticsClassName() { return LAGOONETTA_ANALYTICS_CLASS; }

// Package a/b and AppActivity give a/b/AppActivity, the slash form that JNI's FindClass takes.
std::string hostClassPath(std::string_view simpleName) {
    std::string path(hostPackage());
    path += '/';
    path += simpleName;
    return path;
}

}  // namespace bridge
