#include <cstdio>

#include "apps/frontends.h"

int runMonkey(Session&) {
    std::fprintf(stderr, "lagoonetta: --monkey is not available in this build\n");
    return 2;
}
