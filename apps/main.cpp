// The desktop program: a window where there is a display, or a headless
// run on the virtual clock.
#include <cstdio>

#include "apps/frontends.h"
#include "apps/options.h"
#include "apps/session.h"
#include "game/app/screen_table.h"

int main(int argc, char** argv) {
    Options opt;
    if (auto err = parseOptions(argc, argv, opt)) {
        std::fprintf(stderr, "lagoonetta: %s\n", err->c_str());
        return 2;
    }
    if (opt.help) {
        std::fputs(helpText(), stdout);
        std::fputs("\nScreens for --start:", stdout);
        for (const ScreenInfo& s : allScreens()) std::printf(" %s", s.name);
        std::fputs("\n", stdout);
        return 0;
    }
    Session session(opt);
    if (!session.ok()) return session.exitCode;
    if (opt.monkey) return runMonkey(session);
    if (opt.headless) return runHeadless(session);
    return runWindowed(session);
}
