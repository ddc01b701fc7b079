// Ctrl+C, Ctrl+Break and the console closing end a run between two frames,
// as SIGINT and SIGTERM do elsewhere (the same numbers, for the same exit
// statuses).
#include "apps/stop_signal.h"

#include <windows.h>

#include <atomic>
#include <csignal>

namespace {
std::atomic<int> g_signal{0};

BOOL WINAPI onConsoleEvent(DWORD event) {
    switch (event) {
    case CTRL_C_EVENT: g_signal = SIGINT; return TRUE;
    case CTRL_BREAK_EVENT:
    case CTRL_CLOSE_EVENT: g_signal = SIGTERM; return TRUE;
    default: return FALSE;
    }
}
}  // namespace

void catchStopSignals() { SetConsoleCtrlHandler(onConsoleEvent, TRUE); }

int stopSignal() { return g_signal; }
