// The desktop program: a window where there is a display, or a headless
// run on the virtual clock.
#include <cstdio>

#include "apps/frontends.h"
#include "apps/options.h"
#include "apps/session.h"
#include "apps/version.h"

int main(int argc, char** argv) {
    Options opt;
    if (auto err = parseOptions(argc, argv, opt)) {
        std::fprintf(stderr, "lagoonetta: %s\n", err->c_str());
        return 2;
    }
    if (opt.help) {
        std::fputs(helpText(), stdout);
        return 0;
    }
    if (opt.version) {
        const char* commit = lagoonettaCommit();
        std::printf("lagoonetta %s%s%s%s\n", lagoonettaVersion(), *commit ? " (commit " : "", commit, *commit ? ")" : "");
        return 0;
    }
    if (opt.checkDisplay) return checkDisplay();
    Session session(opt);
    if (!session.ok()) return session.exitCode;
    if (opt.monkey) return runMonkey(session);
    if (opt.headless) return runHeadless(session);
    return runWindowed(session);
}
