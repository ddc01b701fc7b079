// The desktop program: a window where there is a display, or a headless
// run on the virtual clock.
#include <cstdio>
#include <filesystem>
#ifdef _WIN32
#include <SDL_main.h>  // SDL's main passes the arguments on in UTF-8
#endif

#include "apps/frontends.h"
#include "apps/options.h"
#include "apps/session.h"
#include "apps/stop_signal.h"
#include "apps/version.h"
#include "engine/platform/interrupt.h"
#include "engine/platform/log.h"
#include "engine/platform/utf8.h"
#include "game/frame/screen_table.h"

namespace {
int playRun(const Options& opt) {
    catchStopSignals();
    reef::setInterruptCheck([] { return stopSignal() != 0; });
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
}  // namespace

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
    try {
        return playRun(opt);
    } catch (const std::filesystem::filesystem_error& e) {
        // Each file call says its own error; this is the net under them.
        std::fprintf(stderr, "lagoonetta: %s: %s\n", reef::utf8::quotedPath(e.path1().string()).c_str(),
                     e.code().message().c_str());
        return 2;
    }
}
