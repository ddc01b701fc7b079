/*
 * A handler stores the number of the latest SIGINT or SIGTERM in a flag, which ordinary code polls
 * through stopSignal().
 */
#include "apps/stop_signal.h"

#include <csignal>

namespace {
volatile std::sig_atomic_t g_signal = 0;

extern "C" void onStopSignal(int sig) { g_signal = sig; }
}  // namespace

void catchStopSignals() {
    struct sigaction sa{};
    sa.sa_handler = onStopSignal;
    sigemptyset(&sa.sa_mask);
    sigaction(SIGINT, &sa, nullptr);
    sigaction(SIGTERM, &sa, nullptr);
}

int stopSignal() { return g_signal; }
