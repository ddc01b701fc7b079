// The desktop program: a window where there is a display, or a headless
// run on the virtual clock.
#include <cstdio>

#include "apps/frontends.h"
#include "apps/options.h"
#include "apps/session.h"
#include "apps/stop_signal.h"
#include "apps/version.h"
#include "engine/platform/log.h"
#include "game/frame/screen_table.h"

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
    if (opt.version) {
        const char* commit = lagoonettaCommit();
        std::printf("lagoonetta %s%s%s%s\n", lagoonettaVersion(), *commit ? " (commit " : "", commit, *commit ? ")" : "");
        return 0;
    }
    if (opt.checkDisplay) return checkDisplay();
    catchStopSignals();
    Session session(opt);
    if (!session.ok()) return session.exitCode;
    int status = opt.monkey               ? runMonkey(session)
                 : !opt.frameTimes.empty() ? runFrameTimes(session)
                 : opt.headless            ? runHeadless(session)
                                           : runWindowed(session);
    if (const int sig = stopSignal()) {
        reef::log::printf("engine", "stopped by signal %d", sig);
        status = 128 + sig;
    }
    return session.finish(status);
}
