/*
 * Fills the pattern's %d slots through a 256-byte stack buffer; snprintf cuts a longer name to 255
 * characters.
 */
#include "game/common/file_names.h"

#include <cstdio>

std::string numberedFile(const char* pattern, int n) {
    char buf[256];
    std::snprintf(buf, sizeof buf, pattern, n);
    return buf;
}

std::string numberedFile(const char* pattern, int a, int b) {
    char buf[256];
    std::snprintf(buf, sizeof buf, pattern, a, b);
    return buf;
}
