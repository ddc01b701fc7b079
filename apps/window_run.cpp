#include <cstdio>

#include "apps/frontends.h"

int runWindowed(Session& s) {
    std::fprintf(stderr, "lagoonetta: this build has no window support; running headless\n");
    return runHeadless(s);
}
