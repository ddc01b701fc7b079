#include "apps/stop_signal.h"

#include <csignal>
#include <initializer_list>

namespace {
volatile std::sig_atomic_t g_signal = 0;

extern "C" void onStopSignal(int sig) { g_signal = sig; }
}  // namespace

void catchStopSignals() {
    struct sigaction sa{};
    sa.sa_handler = onStopSignal;
    sigemptyset(&sa.sa_mask);
    // A closed terminal stops the run as a polite kill does.
    for (int sig : {SIGINT, SIGTERM, SIGHUP}) sigaction(sig, &sa, nullptr);
    // A trace reader that went away is a failed write, said as such.
    struct sigaction ignore{};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    sigaction(SIGPIPE, &ignore, nullptr);
}

int stopSignal() { return g_signal; }
